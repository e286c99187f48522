/*
 * Reduces samples to medians and percentiles, judges each row against its goal, and turns rows
 * into a printed table or into tab-separated text. IsShort holds the judgement, and both AnyShort
 * and the table's verdict column go through it, so the two cannot disagree. SerializeRows and
 * ParseRows are a pair: a change to the order of the fields or to a separator has to be made in
 * both.
 */
#include "bench/Verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double Percentile(std::vector<double> values, double share) {
  // No values give 0, not an error, so a caller can't tell an empty sample from a true zero.
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank, without interpolation: four values at 0.5 give ceil(2.0) = 2, the second
  // smallest, so the median of an even count is the lower middle value. The clamp below lifts the
  // rank 0 of a share of 0 to 1, the smallest value.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

double Ratio(const VerdictRow& row) {
  return row.floor > 0 ? row.program / row.floor : std::numeric_limits<double>::infinity();
}

bool IsShort(const VerdictRow& row) {
  if (!row.measured) return true;
  switch (row.goal.kind) {
    case GoalKind::Ratio:
      // Negated rather than written as >, so that a NaN falls short too. A row without a floor has
      // an infinite ratio and misses a finite limit.
      return !(Ratio(row) <= row.goal.limit);
    case GoalKind::AtMost:
      return !(row.program <= row.goal.limit);
    case GoalKind::None:
      break;
  }
  return false;
}

bool AnyShort(const std::vector<VerdictRow>& rows) { return std::any_of(rows.begin(), rows.end(), IsShort); }

namespace {
std::string Printed(const char* format, double value, const std::string& unit = "") {
  char text[64];
  std::snprintf(text, sizeof(text), format, value);
  return unit.empty() ? text : std::string(text) + " " + unit;
}

std::string GoalText(const VerdictRow& row) {
  switch (row.goal.kind) {
    case GoalKind::Ratio:
      return Printed("ratio <= %.2f", row.goal.limit);
    case GoalKind::AtMost:
      return Printed("<= %g", row.goal.limit, row.unit);
    case GoalKind::None:
      break;
  }
  return "-";
}

std::string VerdictText(const VerdictRow& row) {
  if (IsShort(row)) return "SHORT";
  return row.goal.kind == GoalKind::None ? "-" : "PASS";
}

// The figures' column is as wide as the longest figure, so that the other columns line up.
std::string Line(int figureWidth, const std::string& figure, const std::string& program, const std::string& floor,
                 const std::string& ratio, const std::string& goal, const std::string& verdict) {
  char text[512];
  std::snprintf(text, sizeof(text), "%-*s %14s %14s %7s %-16s %s\n", figureWidth, figure.c_str(), program.c_str(),
                floor.c_str(), ratio.c_str(), goal.c_str(), verdict.c_str());
  return text;
}

int FigureWidth(const std::vector<VerdictRow>& rows) {
  size_t widest = 0;
  for (const VerdictRow& row : rows) widest = std::max(widest, row.figure.size());
  // The format pads to this width but does not cut, so a longer figure pushes only its own columns
  // to the right.
  return static_cast<int>(std::min<size_t>(widest, 200));
}
}  // namespace

std::string FormatTable(const std::vector<VerdictRow>& rows) {
  const int width = FigureWidth(rows);
  std::string table = Line(width, "Figure", "Program", "Floor", "Ratio", "Goal", "Verdict");
  for (const VerdictRow& row : rows) {
    if (!row.measured) {
      table += Line(width, row.figure, "failed", "-", "-", GoalText(row), VerdictText(row));
      continue;
    }
    // Without a floor the ratio would print as infinity; both columns show "-" instead.
    const bool hasFloor = row.floor > 0;
    table += Line(width, row.figure, Printed("%.1f", row.program, row.unit),
                  hasFloor ? Printed("%.1f", row.floor, row.unit) : "-", hasFloor ? Printed("%.2f", Ratio(row)) : "-",
                  GoalText(row), VerdictText(row));
  }
  return table;
}

std::string SerializeRows(const std::vector<VerdictRow>& rows) {
  std::ostringstream text;
  // 17 significant digits bring a double back exactly; the stream's default of 6 could move a
  // figure across its limit.
  text.precision(17);
  for (const VerdictRow& row : rows)
    text << row.figure << '\t' << row.program << '\t' << row.floor << '\t' << row.unit << '\t'
         << static_cast<int>(row.goal.kind) << '\t' << row.goal.limit << '\t' << (row.measured ? 1 : 0) << '\n';
  return text.str();
}

std::vector<VerdictRow> ParseRows(const std::string& text) {
  std::vector<VerdictRow> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    VerdictRow row;
    std::string program, floor, kind, limit, measured;
    // Reading stops at the first field that is missing. A line that ends right after its sixth tab
    // is dropped as well, since getline fails when nothing is left to read.
    if (!std::getline(fields, row.figure, '\t') || !std::getline(fields, program, '\t') ||
        !std::getline(fields, floor, '\t') || !std::getline(fields, row.unit, '\t') ||
        !std::getline(fields, kind, '\t') || !std::getline(fields, limit, '\t') || !std::getline(fields, measured))
      continue;  // not a row: a torn last line of a run that was ended
    row.program = std::stod(program);
    row.floor = std::stod(floor);
    row.goal = {static_cast<GoalKind>(std::stoi(kind)), std::stod(limit)};
    row.measured = measured == "1";
    rows.push_back(row);
  }
  return rows;
}
