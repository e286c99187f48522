// One step of the growing collection (scripts/bench.sh scale gives Wine 1,000, 3,000 and then 10,000 faces
// made for it, each step in a process of its own): start-up with the read, selections and the peak working
// set against the selection floor, and what the font list's read costs a face, against its floor. Each
// process of Wine loads every face before the program runs, which start-up figures bear on both sides
// alike; the cost per face is taken from the read alone, in this process, and held against the step
// before, whose rows the step is given.
#include <cstdio>
#include <string>

#include "Bench.h"
#include "Driven.h"
#include "fonts/FontSource.h"

namespace {
constexpr int kStartRuns = 7;
constexpr int kReadRuns = 5;
constexpr int kFacesPerPass = 60;
constexpr int kPasses = 1;
constexpr double kGoal = 1.10, kMemoryGoal = 1.30, kGrowthGoal = 1.2;
constexpr char kCostPerFace[] = "read cost per face";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The cost per face of the step before, if one ran.
const VerdictRow* CostOfStepBefore(const std::vector<VerdictRow>& earlier) {
  const VerdictRow* found = nullptr;
  for (const VerdictRow& row : earlier)
    if (row.figure.rfind("Scale, ", 0) == 0 && EndsWith(row.figure, kCostPerFace) && row.measured) found = &row;
  return found;
}
}  // namespace

std::vector<VerdictRow> RunScaleBench(const std::vector<VerdictRow>& earlier) {
  std::printf("\n== A growing collection: start-up with the read, selections, memory, cost per face\n");
  const std::optional<CollectionFigures> figures =
      MeasureCollection(Repetitions(kStartRuns), kPasses, Repetitions(kFacesPerPass));
  if (!figures) return {FailedRow("Scale: start-up, fonts read")};
  const Figures &start = figures->start, &memory = figures->memory;
  SystemFontSource system;
  const ReadCost read = MeasureRead(system, Repetitions(kReadRuns));
  const auto perFace = [&read](double ms) { return ms * 1000 / read.count; };
  const double costUs = perFace(read.program), floorUs = perFace(read.floor);
  std::printf(
      "The font list's read of %d faces: %.1f ms, %.1f us a face; floor %.1f ms, %.1f us a face; without "
      "progress %.1f ms; of which asking the system for the names %.1f ms, %.1f us a face\n",
      read.count, read.program, costUs, read.floor, floorUs, read.bareFloor, read.names, perFace(read.names));
  std::fflush(stdout);

  const std::string step = ScaleStep(figures->faces);
  std::vector<VerdictRow> rows = StartWithReadRows(step + "start-up, fonts read", start);
  rows.push_back(
      {step + "peak working set", Median(memory.program), Median(memory.floor), "MB", {GoalKind::Ratio, kMemoryGoal}});
  for (const VerdictRow& row : SelectionRows(step, figures->select, kGoal)) rows.push_back(row);
  rows.push_back({step + kCostPerFace, costUs, floorUs, "us", {}});
  if (const VerdictRow* before = CostOfStepBefore(earlier))
    rows.push_back({step + "cost per face against the step before",
                    costUs,
                    before->program,
                    "us",
                    {GoalKind::Ratio, kGrowthGoal}});
  return rows;
}
