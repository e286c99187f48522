#include "win/DesktopServices.h"

#include <commdlg.h>
#include <shellapi.h>

namespace {
DesktopServices realDesktop;
DesktopServices* currentDesktop = &realDesktop;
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
  if (!ChooseColorW(&dialog)) return false;
  colour = dialog.rgbResult;
  return true;
}

void DesktopServices::ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) {
  ShellExecuteW(owner, L"open", file.c_str(), nullptr, directory.c_str(), showMode);
}

void DesktopServices::EndProcess(UINT exitCode) { ExitProcess(exitCode); }

DesktopServices& Desktop() { return *currentDesktop; }

void SetDesktopForTesting(DesktopServices* replacement) {
  currentDesktop = replacement ? replacement : &realDesktop;
}
