/*
 * Gives tests control over what a font read returns and when it pauses. The pauses work by
 * subclassing the list box, so each added name passes through Pause before the list stores it.
 */
#include "support/FedFontSource.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "win/DisplayFrame.h"

std::vector<std::wstring> FedFontSource::ReadFontNames() {
  ++reads;
  // Runs before the names are copied, so the hook can still change what this very read returns.
  if (onRead) onRead();
  return names;
}

std::vector<std::wstring> SyntheticFontNames(int count) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) {
    // For a count of 1000, i = 1 gives k = 919, written in base 26 as "FACE BJJ".
    const int k = (i * 7919) % count;  // 7919 is prime: a permutation for counts it does not divide
    names.push_back(L"FACE " +
                    std::wstring{wchar_t(L'A' + k / 676 % 26), wchar_t(L'A' + k / 26 % 26), wchar_t(L'A' + k % 26)});
  }
  return names;
}

void WaitPastAFrame() { Sleep(static_cast<DWORD>(std::ceil(DisplayFrameMilliseconds(nullptr))) + 5); }

ReadPauses::ReadPauses(HWND list, std::vector<int> counts) : list_(list), counts_(std::move(counts)) {
  SetWindowSubclass(list_, &Pause, 0, reinterpret_cast<DWORD_PTR>(this));
}

ReadPauses::~ReadPauses() { RemoveWindowSubclass(list_, &Pause, 0); }

LRESULT CALLBACK ReadPauses::Pause(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR pauses) {
  const auto& counts = reinterpret_cast<ReadPauses*>(pauses)->counts_;
  // Asked before the name is passed on, so the count excludes it.
  if (message == LB_ADDSTRING &&
      std::count(counts.begin(), counts.end(), static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0))) > 0)
    WaitPastAFrame();
  return DefSubclassProc(list, message, wParam, lParam);
}
