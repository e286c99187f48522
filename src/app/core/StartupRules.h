#pragma once
#include <string>

#include "commands/core/CommandCatalogue.h"
#include "core/ProgramIdentity.h"
#include "prefs/core/PreferenceRules.h"

inline constexpr wchar_t kProgramTitle[] = FV_WIDE_TEXT(FV_PRODUCT_NAME);
// The refusal names the option by the caption of its item.
inline std::wstring AlreadyRunningText() {
  return L"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию <" +
         std::wstring(RowOf(pref::ManyCopies).caption) + L" программы>.";
}

// A second copy refuses to start only when the user has forbidden copies with exactly "0".
inline bool MustRefuseToStart(const Setting& manyCopies, bool anotherCopyRunning) {
  return anotherCopyRunning && IsText(manyCopies, L"0");
}

// The error report's text; a failure numbered 0 or below shows nothing.
inline bool ShowsErrorReport(long number) { return number > 0; }
inline std::wstring ErrorReportText(long number, const std::wstring& description) {
  return L"Произошла ошибка № " + std::to_wstring(number) + L"\r\n" + description;
}
