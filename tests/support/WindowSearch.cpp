/*
 * Finds windows by thread, process or parent, narrows them by class and visibility, and reads
 * their text. The enumerating functions share one callback that fills a vector, and OfClass
 * filters such a vector, so the two kinds combine freely. Text is fetched with a time limit,
 * because the window may belong to another process that has stopped answering.
 */
#include "support/WindowSearch.h"

namespace {
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  // TRUE keeps the enumeration going; FALSE would end it at this window.
  return TRUE;
}

// A reply that never comes (a hung window of another process) gives up after this long.
constexpr UINT kReplyTimeoutMs = 2000;
}  // namespace

std::vector<HWND> ThreadWindows(DWORD thread) {
  std::vector<HWND> windows;
  EnumThreadWindows(thread, &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> ProcessWindows(DWORD processId) {
  std::vector<HWND> all, windows;
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&all));
  for (const HWND window : all) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId) windows.push_back(window);
  }
  return windows;
}

std::vector<HWND> ChildWindows(HWND window) {
  std::vector<HWND> children;
  // Reaches children of children too, not just the direct ones.
  EnumChildWindows(window, &CollectWindow, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// Case is ignored, as Windows does for class names, so "Static" also finds "STATIC".
bool IsOfClass(HWND window, const wchar_t* className) { return lstrcmpiW(ClassName(window).c_str(), className) == 0; }

std::vector<HWND> OfClass(const std::vector<HWND>& windows, const wchar_t* className, Visibility visibility) {
  std::vector<HWND> found;
  for (const HWND window : windows) {
    // IsWindowVisible looks at the parents as well, so a control in a hidden window is left out.
    if (visibility == Visibility::VisibleOnly && !IsWindowVisible(window)) continue;
    if (IsOfClass(window, className)) found.push_back(window);
  }
  return found;
}

HWND FirstOfClass(const std::vector<HWND>& windows, const wchar_t* className, Visibility visibility) {
  const std::vector<HWND> found = OfClass(windows, className, visibility);
  return found.empty() ? nullptr : found.front();
}

HWND ShownDialogOf(DWORD thread) { return FirstOfClass(ThreadWindows(thread), L"#32770", Visibility::VisibleOnly); }

std::wstring WindowText(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeoutMs, &length)) return {};
  // One more for the terminator, which WM_GETTEXT counts as room but not as copied: "OK" has
  // length 2, a buffer of 3 and 2 copied. If the second message fails, `copied` stays 0 and the
  // text is empty.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kReplyTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

std::vector<std::wstring> StaticTexts(HWND window) {
  std::vector<std::wstring> texts;
  for (const HWND label : OfClass(ChildWindows(window), L"Static", Visibility::VisibleOnly)) {
    std::wstring text = WindowText(label);
    // Labels without text add nothing, so positions in the result need not match those of the
    // controls.
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}
