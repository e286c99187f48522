#pragma once
#include <string>
#include <vector>

// The benchmarks' verdicts: every figure of the program against its floor and its goal, in one table.

double Median(std::vector<double> values);
// The smallest value that `share` (0 to 1) of the values do not exceed: 0.9 gives the 90th percentile.
double Percentile(std::vector<double> values, double share);

enum class GoalKind {
  None,    // shown for information, never short
  Ratio,   // program ÷ floor at most `limit`
  AtMost,  // program at most `limit`, whatever the floor
};

struct Goal {
  GoalKind kind = GoalKind::None;
  double limit = 0;
};

// One row of the table. A benchmark that could not measure its figure leaves `measured` false, and the
// row falls short whatever its goal: a figure that was never taken meets nothing.
struct VerdictRow {
  std::string figure;
  double program = 0;
  double floor = 0;
  std::string unit;
  Goal goal;
  bool measured = true;
};

// Program ÷ floor; infinity when the floor is not above zero.
double Ratio(const VerdictRow& row);
bool IsShort(const VerdictRow& row);
bool AnyShort(const std::vector<VerdictRow>& rows);
// The table, a heading line and one line a row: figure, program, floor, ratio, goal, PASS, SHORT or "-".
std::string FormatTable(const std::vector<VerdictRow>& rows);

// Rows as lines of tab-separated fields, so that runs in different processes end in one table.
std::string SerializeRows(const std::vector<VerdictRow>& rows);
std::vector<VerdictRow> ParseRows(const std::string& text);
