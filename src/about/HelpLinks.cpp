#include "about/HelpLinks.h"

#include "about/core/AboutTexts.h"
#include "win/DesktopServices.h"
#include "win/ProgramFolder.h"

namespace {
// SW_SHOWNORMAL, so that the program the shell starts comes up where the user can see it.
void OpenFromProgramFolder(HWND mainWindow, const std::wstring& file) {
  Desktop().ShellOpen(mainWindow, file, ProgramFolder(), SW_SHOWNORMAL);
}

}  // namespace

void OpenLicenseDocument(HWND mainWindow) { OpenFromProgramFolder(mainWindow, LicenseDocumentPath(ProgramFolder())); }

void OpenHomePage(HWND mainWindow) { OpenFromProgramFolder(mainWindow, about::kHomePage); }

void ComposeMailToAuthor(HWND mainWindow) { OpenFromProgramFolder(mainWindow, MailToAuthorText()); }

void OpenWebAddress(HWND owner, const std::wstring& address) { OpenFromProgramFolder(owner, address); }
