#include "win/DesktopServices.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "fonts/core/OpenedFiles.h"
#include "win/ComApartment.h"
#include "win/Failure.h"
#include "win/SystemLibrary.h"

namespace {
DesktopServices realDesktop;
DesktopServices* currentDesktop = &realDesktop;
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

// Room for many names in one folder; a choice that does not fit opens nothing.
constexpr DWORD kDialogAnswerUnits = 64 * 1024;

std::vector<std::wstring> DesktopServices::ChooseFontFiles(HWND owner) {
  std::wstring answer(kDialogAnswerUnits, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kFontFileFilters;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = kDialogAnswerUnits;
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  static const auto getOpenFileName =
      RequiredSystemFunction<decltype(&GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (!getOpenFileName(&dialog)) return {};
  return PathsOfDialogAnswer(answer);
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
