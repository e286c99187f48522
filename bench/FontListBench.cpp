// Reading 5,000 font names through LoadFontList against the floor: the same names added to a sorted list
// box with its drawing off and no progress window. Also the real system font list.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Bench.h"
#include "fonts/FontList.h"
#include "fonts/FontSource.h"

namespace {
constexpr int kNames = 5000;
constexpr int kRuns = 15;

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

// The floor: the least any read must do to put the names in the list and show them once.
void FillWithDrawingOff(HWND list, const std::vector<std::wstring>& names) {
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (const auto& name : names) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

int EntryCount(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }
}  // namespace

std::vector<VerdictRow> RunFontListBench() {
  std::printf("== Font list read\n");
  // A visible window with a list styled and sized as the main window's font list.
  const HWND host = CreateWindowExW(0, L"STATIC", L"Font list bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 700,
                                    500, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND list = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"LISTBOX", L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
      16, 40, 201, 381, host, nullptr, GetModuleHandleW(nullptr), nullptr);

  ListedFontSource synthetic(SyntheticNames());
  FontList fonts(list, host, synthetic);
  fonts.LoadFontList(host);  // creates the progress window: not measured
  std::vector<double> loads, floors;
  const int runs = Repetitions(kRuns);
  for (int run = 0; run < runs; ++run) {
    floors.push_back(Milliseconds([&] {
      FillWithDrawingOff(list, synthetic.ReadFontNames());
      UpdateWindow(list);
    }));
    loads.push_back(Milliseconds([&] {
      fonts.LoadFontList(host);
      UpdateWindow(list);
    }));
  }
  const double load = Median(loads), floor = Median(floors);
  std::printf("LoadFontList, %d synthetic names: %.1f ms (median of %d runs)\n", EntryCount(list), load, runs);
  std::printf("Floor, same names, sorted list with drawing off, no progress window: %.1f ms\n", floor);

  SystemFontSource system;
  FontList installed(list, host, system);
  const double first = Milliseconds([&] { installed.LoadFontList(host); });
  const double again = Milliseconds([&] { installed.LoadFontList(host); });
  std::printf("System fonts: %d faces; first read %.1f ms, next read %.1f ms\n", EntryCount(list), first, again);
  std::fflush(stdout);
  DestroyWindow(host);
  return {{Format("Font list read, %d names", kNames), load, floor, "ms", {GoalKind::Ratio, 1.3}}};
}
