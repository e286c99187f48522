// A real font collection (scripts/bench.sh gives Wine Debian's Noto families and a few dozen other font
// packages): start-up with the fonts read, and a selection until the preview is painted, each against the
// selection floor in the same run.
#include <cstdio>
#include <stdexcept>

#include "Bench.h"
#include "Driven.h"

namespace {
constexpr int kStartRuns = 11;
constexpr int kFacesPerPass = 60;
constexpr int kPasses = 3;
constexpr double kGoal = 1.10;
}  // namespace

std::vector<VerdictRow> RunCollectionBench(const std::vector<VerdictRow>&) {
  std::printf("\n== The installed collection: start-up with the fonts read, and selections, against the floor\n");
  Figures start, memory, select;
  try {
    const ProgramAgainstFloor sides;
    std::printf("%d faces\n", sides.faces());
    sides.MeasureStartups(Repetitions(kStartRuns), start, memory);
    select = sides.MeasureSelections(kPasses, Repetitions(kFacesPerPass));
  } catch (const std::exception& failure) {
    std::printf("Collection bench failed: %s\n", failure.what());
    return {FailedRow("Collection: start-up, fonts read")};
  }
  PrintFigures("Start-up, fonts read, first preview painted", start, "ms");
  PrintFigures("Peak working set there", memory, "MB");
  PrintFigures("Selection to the painted preview", select, "ms");
  std::vector<VerdictRow> rows{
      {"Collection: start-up, fonts read, first face painted", Median(start.program), Median(start.floor), "ms",
       {GoalKind::Ratio, kGoal}},
      {"  peak working set there (information)", Median(memory.program), Median(memory.floor), "MB", {}}};
  for (const VerdictRow& row : SelectionRows("Collection: ", select, kGoal)) rows.push_back(row);
  return rows;
}
