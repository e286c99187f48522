/*
 * Joins the texts and the licence path from the constants in the about namespace and the build's
 * version numbers.
 */
#include "about/core/AboutTexts.h"

#include "core/Text.h"

std::wstring VersionText(int major, int minor, int revision) {
  return IntToText(major) + L"." + IntToText(minor) + L".0 сборка " + IntToText(revision);
}

std::wstring ProgramVersionText() { return VersionText(FV_VERSION_MAJOR, FV_VERSION_MINOR, FV_VERSION_BUILD); }

std::wstring MailToAuthorText() {
  return std::wstring(L"mailto:") + about::kAuthorMail + L"?subject=" + about::kMailSubject;
}

std::wstring LicenseDocumentPath(std::wstring_view folder) {
  std::wstring path(folder);
  // The empty test comes first because back() on an empty string is undefined.
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path + about::kLicenseFileName;
}
