// A selection from the click to the painted preview, the real program driven from outside against the
// selection floor, on the tests' fixed fonts.
//
// Then 70,000 font selections in one main window, each handled as a click on the list is. Wine gives a
// process about 65,000 GDI objects, so a selection that leaked a single one would run out of them here;
// the program's own handle counters show any leak long before that.
//
// First, the work a selection leaves for later: the colour timer's tick and the repaint it asks for, timed
// on its own for a sample of selections, each painted first.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

#include "Bench.h"
#include "Driven.h"
#include "app/frmMain.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"
#include "win/Handles.h"

namespace {
constexpr int kSelections = 70000;
constexpr int kAfterWorkSamples = 100;
constexpr int kTimeoutMs = 10000;
constexpr int kFacesPerPass = 60;
constexpr int kPasses = 3;

constexpr const char* kKindNames[] = {"Font",      "Brush", "Pen",    "Bitmap", "DC",    "Key",
                                      "ImageList", "Icon",  "Window", "Menu",   "Kernel"};
static_assert(std::size(kKindNames) == static_cast<size_t>(HandleKind::Count), "one name for every kind of handle");

struct HandleCounts {
  int live[std::size(kKindNames)];
};

HandleCounts CountHandles() {
  HandleCounts counts{};
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind)
    counts.live[kind] = LiveHandleCount(static_cast<HandleKind>(kind));
  return counts;
}

double WorkingSetMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return counters.WorkingSetSize / 1048576.0;
}

// What a click does: the list changes its selection and tells its parent.
void SelectAsClick(HWND list, int index) {
  SendMessageW(list, LB_SETCURSEL, index, 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(frmMain::kFontListId, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

// Handles this thread's messages, waiting for them without spinning, until the colour timer ticks: the
// tick and its repaint are timed; what comes before them is not.
std::optional<double> ColourTickAndRepaint(HWND main) {
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_TIMER && message.hwnd == main && message.wParam == frmMain::kTimerColor)
        return Milliseconds([&] {
          DispatchMessageW(&message);
          PaintNow(main);
        });
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return std::nullopt;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

// The median cost of the after-work over a sample of selections, or nothing when a tick never came.
std::optional<double> AfterWorkMedian(HWND main, HWND list, int entries) {
  std::vector<double> costs;
  for (int i = 1; i <= Repetitions(kAfterWorkSamples); ++i) {
    SelectAsClick(list, i % entries);
    PaintNow(main);
    const std::optional<double> cost = ColourTickAndRepaint(main);
    if (!cost) return std::nullopt;
    costs.push_back(*cost);
  }
  return Median(costs);
}

std::vector<VerdictRow> SelectionAgainstFloor() {
  std::printf("\n== Selections from outside, the program against the selection floor\n");
  try {
    const Figures selections = ProgramAgainstFloor().MeasureSelections(kPasses, Repetitions(kFacesPerPass));
    PrintFigures("Selection to the painted preview", selections, "ms");
    return SelectionRows("Test fonts: ", selections, 1.10);
  } catch (const std::exception& failure) {
    std::printf("Selection bench failed: %s\n", failure.what());
    return {FailedRow("Selection to the painted preview")};
  }
}
}  // namespace

std::vector<VerdictRow> RunSelectionBench(const std::vector<VerdictRow>&) {
  std::vector<VerdictRow> rows = SelectionAgainstFloor();
  const int selections = Repetitions(kSelections);
  std::printf("\n== %d font selections in one main window\n", selections);
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  const auto window = std::make_unique<frmMain>();
  window->Load();  // reads the installed fonts and selects the first
  const HWND list = window->lstFontName();
  const int entries = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  if (entries == 0) {
    std::printf("No fonts installed: nothing to select\n");
    rows.push_back(FailedRow("Selections: handles leaked"));
    return rows;
  }
  const std::optional<double> afterWork = AfterWorkMedian(window->hwnd(), list, entries);
  if (afterWork) std::printf("After-work of a selection (colour tick and its repaint): %.2f ms\n", *afterWork);

  const HandleCounts before = CountHandles();
  const double memoryBefore = WorkingSetMegabytes();
  const double elapsed = Milliseconds([&] {
    for (int i = 1; i <= selections; ++i) SelectAsClick(list, i % entries);
  });
  const HandleCounts after = CountHandles();
  const double memoryAfter = WorkingSetMegabytes();

  int leaked = 0;
  std::printf("%-10s %8s %8s\n", "Handles", "before", "after");
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind) {
    std::printf("%-10s %8d %8d\n", kKindNames[kind], before.live[kind], after.live[kind]);
    leaked += std::max(0, after.live[kind] - before.live[kind]);
  }
  std::printf("%d selections over %d fonts: %.1f s, %.2f ms each; working set %.1f MB before, %.1f MB after: %s\n",
              selections, entries, elapsed / 1000, elapsed / selections, memoryBefore, memoryAfter,
              leaked > 0 ? "LEAK" : "OK");
  std::fflush(stdout);
  PreferencesSandbox::Clear();
  const VerdictRow afterWorkRow{"Selection after-work: colour tick, repaint", afterWork.value_or(0), 0, "ms", {}};
  rows.push_back(afterWork ? afterWorkRow : FailedRow(afterWorkRow.figure));
  rows.push_back({Format("Handles leaked by %d selections", selections),
                  static_cast<double>(leaked),
                  0,
                  "handles",
                  {GoalKind::AtMost, 0}});
  return rows;
}
