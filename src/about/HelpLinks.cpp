#include "about/HelpLinks.h"

#include <string>

#include "about/core/AboutTexts.h"
#include "win/DesktopServices.h"

namespace {
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // truncated: a long path
  }
}

std::wstring ProgramFolder() { return FolderOf(ProgramPath()); }

// SW_SHOWNORMAL, so that the program the shell starts comes up where the user can see it.
void OpenFromProgramFolder(HWND mainWindow, const std::wstring& file) {
  Desktop().ShellOpen(mainWindow, file, ProgramFolder(), SW_SHOWNORMAL);
}
}  // namespace

void OpenLicenseDocument(HWND mainWindow) { OpenFromProgramFolder(mainWindow, LicenseDocumentPath(ProgramFolder())); }

void OpenHomePage(HWND mainWindow) { OpenFromProgramFolder(mainWindow, about::kHomePage); }

void ComposeMailToAuthor(HWND mainWindow) { OpenFromProgramFolder(mainWindow, MailToAuthorText()); }
