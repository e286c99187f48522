// A real font collection (scripts/bench.sh gives Wine Debian's Noto families and a few dozen other font
// packages): start-up with the fonts read, against the start-up floors that read the same faces, and a
// selection until the preview is painted, against the selection floor, each in the same run. Then every 7th
// face in turn, each selection timed until the side has painted it itself, five rounds in fresh processes.
#include <cstdio>

#include "Bench.h"
#include "Driven.h"

namespace {
constexpr int kStartRuns = 11;
constexpr int kFacesPerPass = 60;
constexpr int kPasses = 3;
// Rounds of every 7th face, each in fresh processes of both sides.
constexpr int kEverySeventhRounds = 5;
constexpr double kGoal = 1.10;
}  // namespace

std::vector<VerdictRow> RunCollectionBench(const std::vector<VerdictRow>&) {
  std::printf("\n== The installed collection: start-up with the fonts read, and selections, against the floor\n");
  const std::optional<CollectionFigures> figures =
      MeasureCollection(Repetitions(kStartRuns), kPasses, Repetitions(kFacesPerPass), Repetitions(kEverySeventhRounds));
  if (!figures) return {FailedRow("Collection: start-up, fonts read")};
  const Figures &start = figures->start, &memory = figures->memory;
  std::vector<VerdictRow> rows = StartWithReadRows("Collection: start-up, fonts read, first face painted", start);
  rows.push_back({"  peak working set there (information)", Median(memory.program), Median(memory.floor), "MB", {}});
  for (const VerdictRow& row : SelectionRows("Collection: ", figures->select, kGoal)) rows.push_back(row);
  for (const VerdictRow& row : RoundSelectionRows("Collection, every 7th face: ", figures->everySeventh, kGoal))
    rows.push_back(row);
  return rows;
}
