/*
 * Supplies registry values of wrong type, length or content, stores one under a setting's name and
 * checks what is left there afterwards. The check compares a snapshot taken before the program ran
 * with a fresh one, and sets the two window-edge values aside only when the position is meant to
 * be saved.
 */
#include "support/HostilePreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"

namespace {
// `count` is in bytes, so a character can be cut in half: "12" with 3 gives 31 00 32.
std::vector<BYTE> Bytes(const std::wstring& text, size_t count) {
  const BYTE* first = reinterpret_cast<const BYTE*>(text.data());
  return std::vector<BYTE>(first, first + count);
}

// The text with its terminating NUL, as REG_SZ data should be.
HostileForm Text(const char* label, const std::wstring& text, DWORD type = REG_SZ) {
  return {label, true, type, Bytes(text + L'\0', (text.size() + 1) * sizeof(wchar_t))};
}

bool IsWrittenPosition(const std::wstring& name) { return name == pref::MainLeft.name || name == pref::MainTop.name; }

// REG_SZ, NUL-terminated, an optional minus and digits without leading zeros, within a screen's reach.
void ExpectWholeNumberText(const RawValue& value) {
  SCOPED_TRACE(testing::PrintToString(value.name));
  ASSERT_EQ(value.type, static_cast<DWORD>(REG_SZ));
  // One digit and the NUL take 4 bytes. Stopping here also keeps the reads below within the data.
  ASSERT_TRUE(value.data.size() >= 4 && value.data.size() % 2 == 0) << value.data.size() << " bytes";
  // Leaves out the final NUL: the 8 bytes of "-12" give 8 / 2 - 1 = 3 characters.
  const std::wstring text(reinterpret_cast<const wchar_t*>(value.data.data()), value.data.size() / 2 - 1);
  EXPECT_EQ(value.data[value.data.size() - 2] | value.data.back(), 0) << "terminated";
  const std::wstring digits = text.substr(!text.empty() && text[0] == L'-' ? 1 : 0);
  ASSERT_FALSE(digits.empty()) << testing::PrintToString(text);
  EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return std::iswdigit(c); }))
      << testing::PrintToString(text);
  EXPECT_TRUE(digits == L"0" || digits[0] != L'0') << testing::PrintToString(text);
  // At 15 twips to the pixel, seven digits reach past 600000 pixels.
  EXPECT_LE(digits.size(), 7u) << "a place in twips on some screen";
}
}  // namespace

const std::vector<HostileForm>& HostileForms() {
  // Texts with a NUL inside are given with their length, or they would end at the first NUL. Their
  // literals are split so that the escape does not swallow a following 0. Text adds one more NUL,
  // which completes the double ending of the MultiSz form.
  static const std::vector<HostileForm> forms = {
      {"Missing", false, REG_NONE, {}},
      Text("Empty", L""),
      {"ZeroLength", true, REG_SZ, {}},
      {"Dword", true, REG_DWORD, {1, 0, 0, 0}},
      Text("ExpandSz", L"1", REG_EXPAND_SZ),
      {"Binary", true, REG_BINARY, {'1', 0, 0xFF, 0xFE, 0x00}},
      Text("MultiSz",
           std::wstring(L"1\0"
                        L"0\0",
                        4),
           REG_MULTI_SZ),
      // 64 KiB with the NUL: digits, so it is also a number far beyond any range.
      Text("SixtyFourKiB", std::wstring(32767, L'9')),
      Text("NotANumber", L"1 abc"),
      Text("Cyrillic", L"один"),
      Text("Huge", L"99999999999999999999"),
      Text("BelowInt32", L"-2147483649"),
      Text("Exponent", L"1e308"),
      Text("MinusOne", L"-1"),
      Text("NulInside", std::wstring(L"1\0"
                                     L"99",
                                     4)),
      {"OddLength", true, REG_SZ, Bytes(L"12", 3)},
      {"OneByte", true, REG_SZ, {'1'}},
  };
  return forms;
}

void StoreHostile(const std::wstring& name, const HostileForm& form) {
  if (!form.present) {
    // Deleted, so that a value stored by an earlier form does not stay behind.
    DeleteSettingValue(HKEY_CURRENT_USER, PreferencesKey, name);
    return;
  }
  SetRawValue(name, form.type, form.data.data(), static_cast<DWORD>(form.data.size()));
}

void ExpectOnlyThePositionRewritten(const std::vector<RawValue>& stored, bool savesPosition) {
  std::vector<RawValue> expected = stored;
  std::vector<RawValue> written = SnapshotPreferences();
  if (savesPosition) {
    for (const RawValue& value : written)
      if (IsWrittenPosition(value.name)) ExpectWholeNumberText(value);
    const auto isPosition = [](const RawValue& value) { return IsWrittenPosition(value.name); };
    EXPECT_EQ(std::count_if(written.begin(), written.end(), isPosition), 2) << "both edges saved";
    // Taken out of both lists, since the stored edges may be hostile forms that the program has
    // rightly replaced.
    expected.erase(std::remove_if(expected.begin(), expected.end(), isPosition), expected.end());
    written.erase(std::remove_if(written.begin(), written.end(), isPosition), written.end());
  }
  // Compares element by element, so an added, missing or reordered value fails too.
  EXPECT_TRUE(written == expected) << "values the program does not write are left byte for byte";
}
