#include "win/DesktopServices.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "win/Failure.h"

namespace {
DesktopServices realDesktop;
DesktopServices* currentDesktop = &realDesktop;

// The colour dialog and the shell are rare requests, and their libraries pull in several more: they are
// loaded on first use rather than at every start. Only the system folder's copy is loaded, and it stays
// loaded for the rest of the run.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) ThrowLastError();
  const HMODULE module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
  if (!module) ThrowLastError();
  const FARPROC function = GetProcAddress(module, name);
  if (!function) ThrowLastError();
  return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}
}  // namespace

int DesktopServices::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  return MessageBoxW(owner, text.c_str(), title.c_str(), type);
}

bool DesktopServices::ChooseColour(HWND owner, COLORREF& colour) {
  static COLORREF customColours[16] = {};
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.rgbResult = colour;
  dialog.lpCustColors = customColours;
  dialog.Flags = CC_RGBINIT;
  static const auto chooseColor = SystemFunction<decltype(&ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor(&dialog)) return false;
  colour = dialog.rgbResult;
  return true;
}

void DesktopServices::ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) {
  static const auto shellExecute = SystemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  shellExecute(owner, L"open", file.c_str(), nullptr, directory.c_str(), showMode);
}

void DesktopServices::EndProcess(UINT exitCode) { ExitProcess(exitCode); }

DesktopServices& Desktop() { return *currentDesktop; }

void SetDesktopForTesting(DesktopServices* replacement) {
  currentDesktop = replacement ? replacement : &realDesktop;
}
