#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Finding windows and reading them, in this process or in another: the W messages work across processes.

// The top-level windows of `thread`, hidden ones included.
std::vector<HWND> ThreadWindows(DWORD thread = GetCurrentThreadId());
// The top-level windows of process `processId`, hidden ones included.
std::vector<HWND> ProcessWindows(DWORD processId);
// Every child of `window`, at any depth.
std::vector<HWND> ChildWindows(HWND window);

std::wstring ClassName(HWND window);
// Whether `window` is of that window class; Windows compares class names without case.
bool IsOfClass(HWND window, const wchar_t* className);
enum class Visibility { Any, VisibleOnly };
// Those of `windows` of that class, in their order, and the first of them (or null).
std::vector<HWND> OfClass(const std::vector<HWND>& windows, const wchar_t* className,
                          Visibility visibility = Visibility::Any);
HWND FirstOfClass(const std::vector<HWND>& windows, const wchar_t* className, Visibility visibility = Visibility::Any);

// The shown dialog (a message box, the colour dialog) of `thread`, or nullptr. Dialogs exist before they are shown.
HWND ShownDialogOf(DWORD thread);

// A window's whole text: a caption, a control's contents.
std::wstring WindowText(HWND window);
// Texts of the visible static controls of a window (a message box's message, for one).
std::vector<std::wstring> StaticTexts(HWND window);
