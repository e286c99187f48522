#include "fonts/FaceNameComparison.h"

#include <windows.h>

namespace {
// Ignoring the diacritic is what lets "е" find "ё"; the locale is the user's, since Russian and English
// readers fold the same way in theirs.
constexpr DWORD kFindFlags = FIND_FROMSTART | LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC;
}  // namespace

bool NameContains(const std::wstring& name, const std::wstring& part) {
  if (part.empty()) return true;
  return FindNLSStringEx(LOCALE_NAME_USER_DEFAULT, kFindFlags, name.c_str(), static_cast<int>(name.size()),
                         part.c_str(), static_cast<int>(part.size()), nullptr, nullptr, nullptr, 0) >= 0;
}

bool IsSameFaceName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}
