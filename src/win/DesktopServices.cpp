/*
 * Passes requests for dialogs, the shell and process end on to the system, behind one pointer that
 * decides which object answers. Desktop() follows that pointer; SetDesktopForTesting moves it
 * without a lock and without taking ownership, so a replacement must outlive its use. The dialog
 * and shell functions are looked up at their first call and then kept.
 */
#include "win/DesktopServices.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "win/ComApartment.h"
#include "win/Failure.h"
#include "win/SystemLibrary.h"

namespace {
DesktopServices realDesktop;
DesktopServices* currentDesktop = &realDesktop;

// The program cannot go on without the function it asked for.
template <typename Function>
Function RequiredSystemFunction(const wchar_t* library, const char* name) {
  const auto function = SystemFunction<Function>(library, name);
  if (!function) ThrowLastError();
  return function;
}
}  // namespace

int DesktopServices::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  return MessageBoxW(owner, text.c_str(), title.c_str(), type);
}

bool DesktopServices::ChooseColour(HWND owner, COLORREF& colour) {
  // Static because the dialog writes the user's custom colours back into this array: they last
  // from one call to the next, until the program ends.
  static COLORREF customColours[16] = {};
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.rgbResult = colour;
  dialog.lpCustColors = customColours;
  dialog.Flags = CC_RGBINIT;
  // If the lookup throws, the static stays uninitialised and the next call tries again.
  static const auto chooseColor = RequiredSystemFunction<decltype(&ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  // Leaves `colour` as it was, whether the user cancelled or the dialog failed.
  if (!chooseColor(&dialog)) return false;
  colour = dialog.rgbResult;
  return true;
}

void DesktopServices::ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) {
  static const auto shellExecute = RequiredSystemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  // The shell may hand the request to extensions that are COM objects; the result is not checked, and
  // neither is the apartment's.
  JoinUiApartment();
  shellExecute(owner, L"open", file.c_str(), nullptr, directory.c_str(), showMode);
}

void DesktopServices::EndProcess(UINT exitCode) { ExitProcess(exitCode); }

bool DesktopServices::HighContrastOn() {
  HIGHCONTRASTW setting{sizeof(setting)};
  // Success only means the setting was read; the flag tells whether it is on. A failed query
  // counts as off.
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

DesktopServices& Desktop() { return *currentDesktop; }

void SetDesktopForTesting(DesktopServices* replacement) { currentDesktop = replacement ? replacement : &realDesktop; }
