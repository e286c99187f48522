#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "win/Accessible.h"
#include "win/Controls.h"

// A single-line edit box that searches something beside it: its name, for screen readers and as the
// grey text of the empty box, and the keys that act on what it searches (the arrows, Enter, Esc).
class SearchBox : public Edit {
 public:
  SearchBox() = default;
  ~SearchBox() override;

  // Creates the box, hidden, with `name` as its accessible name and its cue.
  void Create(HWND parent, const std::wstring& name);

  // Runs for a key press in the box; true when it acted on the key, which then goes no further. Enter
  // and Esc reach it even where the dialog manager would take them.
  using KeyHandler = std::function<bool(UINT virtualKey)>;
  void SetKeyHandler(KeyHandler handler) { onKey_ = std::move(handler); }

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  std::wstring name_;
  KeyHandler onKey_;
  AccessibleSlot accessible_;
};
