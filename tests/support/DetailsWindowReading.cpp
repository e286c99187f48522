/*
 * Reads a modal window while the command that opened it is still waiting. A timer polls from
 * inside the window's own message loop, copies the rows into a shared record and closes the
 * window, which lets the command return.
 */
#include "support/DetailsWindowReading.h"

#include <commctrl.h>

#include <iterator>

#include "core/WindowClasses.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"

std::vector<std::pair<std::wstring, std::wstring>> ShownRows(HWND list) {
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    std::wstring cells[2];
    for (int column = 0; column < 2; ++column) {
      wchar_t text[2048] = {};
      ListView_GetItemText(list, row, column, text, static_cast<int>(std::size(text)));
      cells[column] = text;
    }
    rows.emplace_back(cells[0], cells[1]);
  }
  return rows;
}

namespace {
SeenWindow seen;

// Polls until the window is there: a menu may open before it.
void CALLBACK ReadAndCloseDetails(HWND, UINT, UINT_PTR, DWORD) {
  const HWND shown = FirstOfClass(ThreadWindows(), window_class::kFontDetails);
  if (!shown || seen.shown) return;
  // Set before the reading and closing, so a tick that arrives during them returns early.
  seen.shown = true;
  seen.rows = ShownRows(FindWindowExW(shown, nullptr, WC_LISTVIEWW, nullptr));
  SendMessageW(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
}
}  // namespace

SeenWindow WhatTheCommandShows(const std::function<void()>& command) {
  seen = {};
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, &ReadAndCloseDetails);
  command();
  // Leaves time for a window that opens only from a message posted by the command.
  PumpMessagesFor(100);
  KillTimer(nullptr, timer);
  return seen;
}
