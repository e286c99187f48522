#pragma once
#include <windows.h>

#include <string>

#include "core/Geometry.h"
#include "win/Handles.h"

// The tool tip of the highlighted drop-down item: a standard tool tip that tracks the item, beside it
// and on its monitor's work area. Highlighted by the mouse, the item waits the tool tip's usual initial
// delay; highlighted from the keyboard, it shows its tip at once.
class MenuToolTip {
 public:
  // `owner` gets the delay timer (see OnTimer) and, through its top-level window, owns the tool tip, which
  // is as wide as it may be at `dpi`.
  void SetOwner(HWND owner, int dpi) {
    owner_ = owner;
    dpi_ = dpi;
  }
  // The owner's window has moved to `dpi`.
  void SetDpi(int dpi);

  // The item with command id `item` of `menu` is highlighted; an empty `text` shows no tip.
  void Highlight(HMENU menu, UINT item, const std::wstring& text, bool byKeyboard);
  void Hide();
  // A drop-down or submenu closed, perhaps the one with the highlighted item.
  void MenuClosed(HMENU menu);
  // For the owner's WM_TIMER: true when the timer was the delay's.
  bool OnTimer(UINT_PTR timer);

  HWND Window() const { return window_.get(); }

 private:
  void CreateWindowOnce();
  void SetMaximumWidth();
  TTTOOLINFOW Tool();
  void Show();

  HWND owner_ = nullptr;
  int dpi_ = kDefaultDpi;
  UniqueWindow window_;
  HMENU menu_ = nullptr;
  UINT item_ = 0;
  std::wstring text_;
  bool shown_ = false;
};
