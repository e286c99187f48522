// Start-up and memory: the real program against the minimal window program built beside it, started
// the same way in the same run, in turn, so that both see the same load of a shared machine.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "Bench.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"

namespace {
constexpr int kRuns = 11;
constexpr int kPollMs = 1;
constexpr int kTimeoutMs = 30000;

struct Candidate {
  const wchar_t* file;
  const wchar_t* windowClass;
  bool loadFontsAtStart;
};
constexpr Candidate kMinimal{L"fv_minimal_window.exe", L"MinimalWindow", false};
constexpr Candidate kMinimalWithCommonControls{L"fv_minimal_window_cc6.exe", L"MinimalWindow", false};
constexpr Candidate kProgram{L"FontViewer.exe", L"FontViewerMain", false};
constexpr Candidate kProgramReadingFonts{L"FontViewer.exe", L"FontViewerMain", true};

struct Launch {
  double visibleMs = 0;
  double firstFontMs = 0;  // only when the fonts are read at start
  double peakWorkingSetMb = 0;
};

BOOL CALLBACK FindListBox(HWND child, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (lstrcmpiW(name, L"ListBox") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

// Until the list of another process has a selection, or the time is up.
bool WaitForSelection(HWND mainWindow) {
  HWND list = nullptr;
  EnumChildWindows(mainWindow, &FindListBox, reinterpret_cast<LPARAM>(&list));
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  while (list && GetTickCount64() < end) {
    DWORD_PTR selected = static_cast<DWORD_PTR>(LB_ERR);
    SendMessageTimeoutW(list, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &selected);
    if (static_cast<LRESULT>(selected) >= 0) return true;
    Sleep(kPollMs);
  }
  return false;
}

double PeakWorkingSetMb(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
  GetProcessMemoryInfo(process, &counters, sizeof(counters));
  return counters.PeakWorkingSetSize / 1048576.0;
}

// From CreateProcess to a visible top-level window of that class; then closed as a user closes it.
Launch Start(const Candidate& candidate) {
  PreferencesSandbox::Clear();
  if (candidate.loadFontsAtStart) WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  Launch launch;
  const auto start = std::chrono::steady_clock::now();
  const auto since = [&start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const RunningProgram program(candidate.file);
  const HWND window = program.WaitForWindow(candidate.windowClass, kTimeoutMs, kPollMs);
  if (!window) throw std::runtime_error("no window");
  launch.visibleMs = since();
  if (candidate.loadFontsAtStart) {
    if (!WaitForSelection(window)) throw std::runtime_error("no font selected");
    launch.firstFontMs = since();
  }
  launch.peakWorkingSetMb = PeakWorkingSetMb(program.process());
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (!program.WaitForExit(kTimeoutMs)) throw std::runtime_error("did not end after WM_CLOSE");
  return launch;
}

struct Series {
  std::vector<double> visible, firstFont, memory;
  void Add(const Launch& launch) {
    visible.push_back(launch.visibleMs);
    firstFont.push_back(launch.firstFontMs);
    memory.push_back(launch.peakWorkingSetMb);
  }
};
}  // namespace

std::vector<SummaryRow> RunStartupBench() {
  std::printf("\n== Start-up, %d runs of each in turn after one unmeasured run (process start to window visible)\n",
              kRuns);
  const Candidate* const candidates[] = {&kMinimal, &kProgram, &kProgramReadingFonts, &kMinimalWithCommonControls};
  Series series[std::size(candidates)];
  try {
    for (const Candidate* candidate : candidates) Start(*candidate);
    for (int run = 0; run < kRuns; ++run)
      for (size_t i = 0; i < std::size(candidates); ++i) series[i].Add(Start(*candidates[i]));
  } catch (const std::exception& failure) {
    std::printf("Start-up bench failed: %s\n", failure.what());
    return {{"Start-up", "failed", "", "", ""}};
  }
  PreferencesSandbox::Clear();

  const double minimal = Median(series[0].visible), plain = Median(series[1].visible);
  const double reading = Median(series[2].visible), firstFont = Median(series[2].firstFont);
  const double withCommonControls = Median(series[3].visible);
  const double minimalMemory = Median(series[0].memory), readMemory = Median(series[2].memory);
  std::printf("Minimal window program: visible after %.1f ms, peak working set %.1f MB\n", minimal, minimalMemory);
  std::printf("Minimal window program with common controls 6: visible after %.1f ms\n", withCommonControls);
  std::printf("FontViewer: visible after %.1f ms, peak working set %.1f MB\n", plain, Median(series[1].memory));
  std::printf("FontViewer, fonts read at start: visible after %.1f ms, first font selected after %.1f ms, "
              "peak working set %.1f MB\n", reading, firstFont, readMemory);
  std::fflush(stdout);
  return {
      {"Start-up to window visible", Format("%.1f ms", plain), Format("%.1f ms minimal", minimal),
       Format("%.2f", plain / minimal), "1.2 or less"},
      {"Start-up, fonts read at start", Format("%.1f ms", reading), Format("%.1f ms minimal", minimal),
       Format("%.2f", reading / minimal), "1.2 or less"},
      {"  common controls 6 alone (information)", Format("%.1f ms", withCommonControls),
       Format("%.1f ms minimal", minimal), Format("%.2f", withCommonControls / minimal), "-"},
      {"  first font selected (information)", Format("%.1f ms", firstFont), Format("%.1f ms minimal", minimal),
       Format("%.2f", firstFont / minimal), "-"},
      {"Peak working set after a full font read", Format("%.1f MB", readMemory),
       Format("%.1f MB minimal", minimalMemory), Format("%.2f", readMemory / minimalMemory), "2 or less"},
  };
}
