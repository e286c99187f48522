#include "about/core/AboutTexts.h"

#include "core/Text.h"

std::wstring VersionText(int major, int minor, int revision) {
  return IntToText(major) + L"." + IntToText(minor) + L".0 сборка " + IntToText(revision);
}

std::wstring ProgramVersionText() { return VersionText(FV_VERSION_MAJOR, FV_VERSION_MINOR, FV_VERSION_BUILD); }

std::wstring MailToAuthorText() {
  return std::wstring(L"mailto:") + about::kAuthorMail + L"?subject=" + about::kMailSubject;
}

std::wstring FolderOf(std::wstring_view programPath) {
  const size_t separator = programPath.find_last_of(L"\\/");
  if (separator == std::wstring_view::npos) return {};
  const bool driveRoot = separator == 2 && programPath[1] == L':';
  return std::wstring(programPath.substr(0, driveRoot ? separator + 1 : separator));
}

std::wstring LicenseDocumentPath(std::wstring_view folder) {
  std::wstring path(folder);
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path + about::kLicenseFileName;
}
