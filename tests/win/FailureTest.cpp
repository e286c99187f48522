/*
 * Checks how system error codes and thrown values become an AppError with a number and a
 * description. Caught runs a thrower, catches whatever leaves it and converts it with ToAppError,
 * and the expected texts come from Win32Error, so the tests do not depend on the language of
 * Windows.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "win/Failure.h"

namespace {

// The conversion has to stay inside the handler, because std::current_exception is null outside
// one. A thrower that returns normally gives -1, which no test expects, so a missing throw fails.
AppError Caught(void (*thrower)()) {
  try {
    thrower();
  } catch (...) {
    return ToAppError(std::current_exception());
  }
  return AppError(-1, L"nothing was thrown");
}

// The system's text comes without the line break that FormatMessage ends it with.
TEST(FailureReport, ASystemErrorCarriesItsNumberAndTheSystemsTextOnOneLine) {
  for (const DWORD code : {DWORD{2}, DWORD{5}, DWORD{8}, DWORD{1359}}) {
    SCOPED_TRACE(code);
    const AppError error = Win32Error(code);
    EXPECT_EQ(error.number(), static_cast<long>(code));
    const std::wstring& text = error.description();
    ASSERT_GT(text.size(), 1u);
    EXPECT_NE(text.back(), L'\n');
    EXPECT_NE(text.back(), L'\r');
    EXPECT_EQ(text.find(L'\n'), std::wstring::npos) << "one line";
  }
  // 0x20000001 is 536870912 + 1, and the fallback writes it in decimal.
  EXPECT_EQ(Win32Error(0x20000001).description(), L"Error 536870913") << "a number the system has no text for";
}

// Whatever was thrown reaches the report as a numbered failure.
TEST(FailureReport, EachKindOfThrowBecomesANumberedFailure) {
  const AppError own = Caught([] { throw AppError(7, L"Сбой чтения", L"frmMain"); });
  EXPECT_EQ(own.number(), 7);
  EXPECT_EQ(own.description(), L"Сбой чтения");
  EXPECT_EQ(own.source(), L"frmMain");

  const AppError memory = Caught([] { throw std::bad_alloc(); });
  EXPECT_EQ(memory.number(), 8);
  EXPECT_EQ(memory.description(), Win32Error(8).description());

  const std::wstring internal = Win32Error(1359).description();
  const AppError standard = Caught([] { throw std::runtime_error("bad index"); });
  EXPECT_EQ(standard.number(), 1359);
  EXPECT_EQ(standard.description(), internal + L" (bad index)");

  const AppError other = Caught([] { throw 3; });
  EXPECT_EQ(other.number(), 1359);
  EXPECT_EQ(other.description(), internal);
}

}  // namespace
