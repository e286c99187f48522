// Start-up and memory: the real program against the minimal window programs built beside it, started the
// same way in the same run, in turn, so that both see the same load of a shared machine. Every side is
// measured to its painted frame (shown, idle, nothing left to paint) and its memory sampled right there.
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "Bench.h"
#include "Driven.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"

namespace {
constexpr int kRuns = 11;

struct Candidate {
  const wchar_t* file;
  const wchar_t* windowClass;
  bool loadFontsAtStart;  // and measured until the first face's preview is painted
};
constexpr Candidate kMinimal{L"fv_minimal_window.exe", L"MinimalWindow", false};
constexpr Candidate kMinimalWithCommonControls{L"fv_minimal_window_cc6.exe", L"MinimalWindow", false};
constexpr Candidate kProgram{L"FontViewer.exe", L"FontViewerMain", false};
constexpr Candidate kProgramReadingFonts{L"FontViewer.exe", L"FontViewerMain", true};

Launch Start(const Candidate& candidate) {
  PreferencesSandbox::Clear();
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
  const Candidate* const candidates[] = {&kMinimalWithCommonControls, &kProgram, &kProgramReadingFonts, &kMinimal};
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
  const double reading = Median(series[2].painted), minimal = Median(series[3].painted);
  const double floorMemory = Median(series[0].memory), plainMemory = Median(series[1].memory);
  const double readMemory = Median(series[2].memory);
  std::printf(
      "Minimal window program with common controls 6 (the floor): painted after %.1f ms, peak working set "
      "%.1f MB\n",
      floor, floorMemory);
  std::printf("Minimal window program without them: painted after %.1f ms\n", minimal);
  std::printf("FontViewer: painted after %.1f ms, peak working set %.1f MB\n", plain, plainMemory);
  std::printf("FontViewer, fonts read at start: first font shown after %.1f ms, peak working set %.1f MB\n", reading,
              readMemory);
  std::fflush(stdout);
  const Goal information{};
  return {
      {"Start-up to the painted frame", plain, floor, "ms", {GoalKind::Ratio, 1.10}},
      {"  minimal window without cc6 (information)", minimal, floor, "ms", information},
      {"  test fonts read, first shown (information)", reading, floor, "ms", information},
      {"Peak working set at the painted frame", plainMemory, floorMemory, "MB", {GoalKind::Ratio, 1.30}},
      {"  with the test fonts read (information)", readMemory, floorMemory, "MB", information},
  };
}
