// Start-up and memory: the real program against the floor built beside it (fv_startup_floor: the plainest
// window that shows what the main window shows after a start without the read), started the same way in
// the same run, in turn, so that both see the same load of a shared machine. The empty window programs are
// information. Every side is measured to its painted frame (shown, idle, nothing left to paint) and its
// memory sampled right there.
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "Bench.h"
#include "Driven.h"
#include "core/ProgramIdentity.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"

namespace {
constexpr int kRuns = 21;

struct Candidate {
  const wchar_t* file;
  const wchar_t* windowClass;
  bool loadFontsAtStart;  // and measured until the first face's preview is painted
};
constexpr Candidate kFloor{L"fv_startup_floor.exe", L"StartupFloor", false};
constexpr Candidate kMinimal{L"fv_minimal_window.exe", L"MinimalWindow", false};
constexpr Candidate kMinimalWithCommonControls{L"fv_minimal_window_cc6.exe", L"MinimalWindow", false};
constexpr Candidate kProgram{FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME), window_class::kMain, false};
constexpr Candidate kProgramReadingFonts{FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME), window_class::kMain, true};

Launch Start(const Candidate& candidate) {
  PreferencesSandbox::Clear();
  // The toolbar shown, as the floor shows it.
  WritePreference(pref::ShowToolBar, pref::kOn);
  if (candidate.loadFontsAtStart) WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  return StartAndClose(candidate.file, candidate.windowClass, L"", candidate.loadFontsAtStart);
}

struct Series {
  std::vector<double> painted, memory;
  void Add(const Launch& launch) {
    painted.push_back(launch.paintedMs);
    memory.push_back(launch.peakWorkingSetMb);
  }
};
}  // namespace

std::vector<VerdictRow> RunStartupBench(const std::vector<VerdictRow>&) {
  const int runs = Repetitions(kRuns);
  std::printf("\n== Start-up, %d runs of each in turn after one unmeasured run (process start to painted frame)\n",
              runs);
  const Candidate* const candidates[] = {&kFloor, &kProgram, &kProgramReadingFonts, &kMinimalWithCommonControls,
                                         &kMinimal};
  Series series[std::size(candidates)];
  try {
    for (const Candidate* candidate : candidates) Start(*candidate);
    for (int run = 0; run < runs; ++run)
      for (size_t i = 0; i < std::size(candidates); ++i) series[i].Add(Start(*candidates[i]));
  } catch (const std::exception& failure) {
    std::printf("Start-up bench failed: %s\n", failure.what());
    return {FailedRow("Start-up to the painted frame")};
  }
  PreferencesSandbox::Clear();

  const double floor = Median(series[0].painted), plain = Median(series[1].painted);
  const double reading = Median(series[2].painted), empty = Median(series[3].painted);
  const double minimal = Median(series[4].painted);
  const double floorMemory = Median(series[0].memory), plainMemory = Median(series[1].memory);
  const double readMemory = Median(series[2].memory), emptyMemory = Median(series[3].memory);
  std::printf(
      "Start-up floor (menu bar, toolbar, headings, list and viewer): painted after %.1f ms, peak working set "
      "%.1f MB\n",
      floor, floorMemory);
  std::printf("Empty window program with common controls 6: painted after %.1f ms, peak working set %.1f MB\n", empty,
              emptyMemory);
  std::printf("Empty window program without them: painted after %.1f ms\n", minimal);
  std::printf("FontViewer: painted after %.1f ms, peak working set %.1f MB\n", plain, plainMemory);
  std::printf("FontViewer, fonts read at start: first font shown after %.1f ms, peak working set %.1f MB\n", reading,
              readMemory);
  std::fflush(stdout);
  const Goal information{};
  return {
      {"Start-up to the painted frame", plain, floor, "ms", {GoalKind::Ratio, 1.10}},
      {"  against an empty window with cc6 (information)", plain, empty, "ms", information},
      {"  empty window without cc6 (information)", minimal, empty, "ms", information},
      {"  test fonts read, first shown (information)", reading, floor, "ms", information},
      {"Peak working set at the painted frame", plainMemory, floorMemory, "MB", {GoalKind::Ratio, 1.30}},
      {"  against an empty window with cc6 (information)", plainMemory, emptyMemory, "MB", information},
      {"  with the test fonts read (information)", readMemory, floorMemory, "MB", information},
  };
}
