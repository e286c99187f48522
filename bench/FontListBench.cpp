// Reading font names through LoadFontList against its floors: the same names added to a sorted list box
// with its drawing off, with no progress window, and while the plainest progress window (ProgressFloor)
// shows the share read once a display frame. The same with a comctl32 bar changed at every new picture is
// information. 5,000 synthetic names, and the names this Wine has.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Bench.h"
#include "app/MainControls.h"
#include "fonts/FontList.h"
#include "fonts/FontSource.h"
#include "minimal/BareWindow.h"
#include "minimal/ProgressFloor.h"
#include "win/Geometry.h"

namespace {
constexpr int kNames = 5000;
constexpr int kRuns = 15;
// What showing the progress may add to reading the names.
constexpr double kAgainstNoProgress = 1.25;

// Face-like names in no order: two pseudo-random words and a number.
std::vector<std::wstring> SyntheticNames() {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  const auto word = [&next] {
    std::wstring w(1, static_cast<wchar_t>(L'A' + next(26)));
    for (std::uint32_t n = 3 + next(6); n > 0; --n) w += static_cast<wchar_t>(L'a' + next(26));
    return w;
  };
  std::vector<std::wstring> names;
  for (int i = 0; i < kNames; ++i) names.push_back(word() + L" " + word() + L" " + std::to_wstring(i));
  return names;
}

}  // namespace

ReadCost MeasureRead(FontSource& source, int runs) {
  // A visible window with a list styled and sized as the main window's font list.
  const HWND host = CreateWindowExW(0, L"STATIC", L"Font list bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 700,
                                    500, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ListBox listBox;
  listBox.Create(host, kFontListControl);
  const HWND list = listBox.hwnd();
  MoveTo(list, {16, 40, 217, 421});
  FontList fonts(listBox, host, source);
  ProgressFloor paced(ProgressFloor::Pace::Frames), everyChange(ProgressFloor::Pace::EveryChange);
  const auto floorRead = [&](ProgressFloor* shown) {
    FillSortedList(list, source.ReadFontNames(), shown, host);
    UpdateWindow(list);
  };
  // Each side's first read creates its progress window: not measured.
  fonts.LoadFontList(host);
  floorRead(&paced);
  floorRead(&everyChange);
  std::vector<double> loads, floors, bareFloors, everyChangeFloors, names;
  for (int run = 0; run < runs; ++run) {
    names.push_back(Milliseconds([&] { source.ReadFontNames(); }));
    bareFloors.push_back(Milliseconds([&] { floorRead(nullptr); }));
    floors.push_back(Milliseconds([&] { floorRead(&paced); }));
    everyChangeFloors.push_back(Milliseconds([&] { floorRead(&everyChange); }));
    loads.push_back(Milliseconds([&] {
      fonts.LoadFontList(host);
      UpdateWindow(list);
    }));
  }
  const ReadCost cost{Median(loads),      Median(floors),
                      Median(bareFloors), Median(everyChangeFloors),
                      Median(names),      static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0))};
  DestroyWindow(host);
  return cost;
}

std::vector<VerdictRow> RunFontListBench(const std::vector<VerdictRow>&) {
  std::printf("== Font list read\n");
  ListedFontSource synthetic(SyntheticNames());
  const int runs = Repetitions(kRuns);
  const ReadCost read = MeasureRead(synthetic, runs);
  std::printf("LoadFontList, %d synthetic names: %.1f ms (median of %d runs)\n", read.count, read.program, runs);
  std::printf("Floor, same names, sorted list with drawing off, no progress window: %.1f ms\n", read.bareFloor);
  std::printf("The same with the plainest progress window, paced to frames: %.1f ms\n", read.floor);
  std::printf("The same with a comctl32 bar changed at every new picture: %.1f ms\n", read.everyChangeFloor);
  SystemFontSource system;
  const ReadCost installed = MeasureRead(system, runs);
  std::printf(
      "System fonts: %d faces, read in %.1f ms, floor %.1f ms, without progress %.1f ms, asking the system for "
      "them %.1f ms\n",
      installed.count, installed.program, installed.floor, installed.bareFloor, installed.names);
  std::fflush(stdout);
  const std::string figure = Format("Font list read, %d names", kNames);
  return {{figure, read.program, read.bareFloor, "ms", {GoalKind::Ratio, kAgainstNoProgress}},
          {"  against the progress window paced to frames", read.program, read.floor, "ms", {GoalKind::Ratio, 1.10}},
          {"  against a comctl32 bar at every change (information)", read.program, read.everyChangeFloor, "ms", {}}};
}
