// 70,000 font selections in one main window, each handled as a click on the list is. Wine gives a
// process about 65,000 GDI objects, so a selection that leaked a single one would run out of them here;
// the program's own handle counters show any leak long before that.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <iterator>
#include <memory>

#include "Bench.h"
#include "app/frmMain.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"
#include "win/Handles.h"

namespace {
constexpr int kSelections = 70000;

constexpr const char* kKindNames[] = {"Font", "Brush", "Pen",  "Bitmap", "DC",    "Key",
                                      "ImageList", "Icon", "Window", "Menu", "Kernel"};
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
}  // namespace

std::vector<SummaryRow> RunSelectionBench() {
  std::printf("\n== %d font selections in one main window\n", kSelections);
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  const auto window = std::make_unique<frmMain>();
  window->Load();  // reads the installed fonts and selects the first
  const HWND list = window->lstFontName();
  const int entries = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  if (entries == 0) {
    std::printf("No fonts installed: nothing to select\n");
    return {{Format("%d font selections", kSelections), "no fonts", "", "", "no handle leaks"}};
  }

  const HandleCounts before = CountHandles();
  const double memoryBefore = WorkingSetMegabytes();
  const double elapsed = Milliseconds([&] {
    for (int i = 1; i <= kSelections; ++i) SelectAsClick(list, i % entries);
  });
  const HandleCounts after = CountHandles();
  const double memoryAfter = WorkingSetMegabytes();

  bool leaked = false;
  std::printf("%-10s %8s %8s\n", "Handles", "before", "after");
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind) {
    std::printf("%-10s %8d %8d\n", kKindNames[kind], before.live[kind], after.live[kind]);
    leaked = leaked || after.live[kind] > before.live[kind];
  }
  std::printf("%d selections over %d fonts: %.1f s, %.2f ms each; working set %.1f MB before, %.1f MB after: %s\n",
              kSelections, entries, elapsed / 1000, elapsed / kSelections, memoryBefore, memoryAfter,
              leaked ? "LEAK" : "OK");
  std::fflush(stdout);
  PreferencesSandbox::Clear();
  return {{Format("%d font selections", kSelections), Format("%.1f s", elapsed / 1000),
           Format("%.2f ms each", elapsed / kSelections), leaked ? "LEAK" : "OK", "no handle leaks"}};
}
