// Start-up with the read in the Cyrillic view (the faces that draw the whole Russian alphabet alone),
// against the start-up floors that read the same faces and ask each the program's question the same way,
// through GDI, before they list it: without a progress window, with the plainest one paced to frames, and
// the selection floor that reads before it shows. scripts/bench.sh runs it on each step of the scale faces,
// whose cut keeps the Russian alphabet, so that all of them pass and Wine's own faces are the ones left
// out, and on the collection, where many faces lack it.
#include <cstdio>
#include <string>

#include "Bench.h"
#include "Driven.h"
#include "fonts/FontSource.h"

namespace {
constexpr int kStartRuns = 7;
constexpr char kFigure[] = "Cyrillic view: start-up, fonts read";

std::vector<VerdictRow> CyrillicViewRows(const std::string& prefix, int startRuns) {
  std::printf("\n== Start-up with the read in the Cyrillic view, against the floors that ask the same\n");
  Figures time, memory;
  try {
    const ProgramAgainstFloor sides(ListedFaces::CyrillicOnly);
    std::printf("%zu faces, %d of them in the Cyrillic view\n", SystemFontSource().ReadFontNames().size(),
                sides.faces());
    sides.MeasureStartups(startRuns, time, memory);
  } catch (const std::exception& failure) {
    std::printf("Cyrillic view bench failed: %s\n", failure.what());
    return {FailedRow(prefix + kFigure)};
  }
  PrintFigures("Start-up in the Cyrillic view, first preview painted", time, "ms");
  std::printf("The floor without progress: median %.1f ms; the selection floor: median %.1f ms\n",
              Median(time.bareFloor), Median(time.selectionFloor));
  PrintSteps(time);
  return StartWithReadRows(prefix + kFigure, time);
}
}  // namespace

std::vector<VerdictRow> RunCyrillicScaleBench(const std::vector<VerdictRow>&) {
  const int faces = static_cast<int>(SystemFontSource().ReadFontNames().size());
  return CyrillicViewRows(ScaleStep(faces), Repetitions(kStartRuns));
}

std::vector<VerdictRow> RunCyrillicCollectionBench(const std::vector<VerdictRow>&) {
  return CyrillicViewRows("Collection: ", Repetitions(kStartRuns));
}
