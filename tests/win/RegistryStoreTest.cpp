/*
 * Checks how preferences are kept in the registry, from both sides. Some tests plant raw bytes of
 * a chosen type and length and see what ReadPreference makes of them; others call WritePreference
 * and inspect the stored bytes through Win32 calls, so a mistake shared by reader and writer
 * cannot cancel itself out. The rest cover round trips and the deleting and remaking of values and
 * keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"

namespace {

class RegistryStore : public ::testing::Test {
 protected:
  PreferencesSandbox sandbox;
};

struct StoredCase {
  const char* label;
  DWORD type;
  std::wstring data;  // written as is, byte length = data.size() * 2 (+ extraBytes)
  // Counts bytes, not characters: -1 cuts the last character in half, so that L"ab" is stored as 2
  // * 2 - 1 = 3 bytes.
  int extraBytes;
  Setting expected;
};

TEST_F(RegistryStore, ReadsTheStoredFormsAsTheContractSays) {
  // Only REG_SZ gives text, up to the first NUL or else to the last whole character. Three bytes
  // of L"ab" hold one whole character, so L"a" comes back; one byte holds none, which reads as
  // empty and not as missing. Lengths around 256 and 257 are tried with and without a NUL, because
  // a slip of one character at a buffer's edge would show there.
  const StoredCase cases[] = {
      {"REG_SZ with NUL", REG_SZ, std::wstring(L"1\0", 2), 0, L"1"},
      {"REG_SZ without NUL", REG_SZ, L"1", 0, L"1"},
      {"NUL inside", REG_SZ,
       std::wstring(L"12\0"
                    L"34\0",
                    6),
       0, L"12"},
      {"empty with NUL", REG_SZ, std::wstring(L"\0", 1), 0, L""},
      {"zero length", REG_SZ, L"", 0, L""},
      {"odd byte count", REG_SZ, L"ab", -1, L"a"},
      {"REG_EXPAND_SZ", REG_EXPAND_SZ, std::wstring(L"1\0", 2), 0, std::nullopt},
      {"REG_MULTI_SZ", REG_MULTI_SZ, std::wstring(L"1\0\0", 3), 0, std::nullopt},
      {"256 characters without NUL", REG_SZ, std::wstring(256, L'x'), 0, std::wstring(256, L'x')},
      {"257 characters with NUL", REG_SZ, std::wstring(257, L'y') + L'\0', 0, std::wstring(257, L'y')},
      {"256 characters with NUL", REG_SZ, std::wstring(256, L'w') + L'\0', 0, std::wstring(256, L'w')},
      {"257 characters without NUL", REG_SZ, std::wstring(257, L'v'), 0, std::wstring(257, L'v')},
      {"odd byte count past the first buffer", REG_SZ, std::wstring(258, L'u'), -1, std::wstring(257, L'u')},
      {"one byte", REG_SZ, L"1", -1, L""},
      {"64 KiB", REG_SZ, std::wstring(32768, L'z'), 0, std::wstring(32768, L'z')},
      {"1 MiB", REG_SZ, std::wstring(524288, L'q'), 0, std::wstring(524288, L'q')},
      {"long REG_EXPAND_SZ", REG_EXPAND_SZ, std::wstring(1000, L'1'), 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetRawValue(L"Probe", c.type, c.data.data(), static_cast<DWORD>(c.data.size() * 2 + c.extraBytes));
    EXPECT_EQ(ReadPreference(L"Probe"), c.expected);
  }
  // Its four bytes, 01 00 00 00, would pass for a one-character text with a NUL, so only the type
  // tells the reader to refuse it.
  const DWORD one = 1;
  SetRawValue(L"Probe", REG_DWORD, &one, sizeof(one));
  EXPECT_EQ(ReadPreference(L"Probe"), std::nullopt) << "REG_DWORD reads as missing";
}

TEST_F(RegistryStore, MissingValueAndMissingKeyReadAsMissingAndCreateNothing) {
  EXPECT_EQ(ReadPreference(pref::SaveSize), std::nullopt);
  EXPECT_FALSE(PreferencesKeyExists());
  // Now the key exists but the wanted value does not, which is the other way to a missing result.
  SetRawText(pref::TopMost, L"1");
  EXPECT_EQ(ReadPreference(pref::SaveSize), std::nullopt);
}

TEST_F(RegistryStore, FirstWriteCreatesTheWholePathWithOneTerminatedValue) {
  WritePreference(pref::SaveSize, L"1");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD values = 0, type = 0, bytes = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  RegQueryValueExW(key, pref::SaveSize, nullptr, &type, nullptr, &bytes);
  RegCloseKey(key);
  EXPECT_EQ(values, 1u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(bytes, 4u) << "\"1\" and its terminating NUL";
}

// The stored length counts the terminating NUL, so that even empty text is two bytes.
TEST_F(RegistryStore, EachWrittenTextIsStoredWithItsTerminatingNul) {
  for (const std::wstring& text : {std::wstring(), std::wstring(L"a"), std::wstring(300, L'ж')}) {
    SCOPED_TRACE(text.size());
    WritePreference(pref::ViewerText, text);
    // One character more than the stored text needs, all filled with x: a missing terminator would
    // leave an x at text.size(). For 300 letters there are 604 bytes of room and 602 expected.
    std::vector<wchar_t> stored(text.size() + 2, L'x');
    DWORD type = 0, bytes = static_cast<DWORD>(stored.size() * sizeof(wchar_t));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(key, pref::ViewerText, nullptr, &type, reinterpret_cast<BYTE*>(stored.data()), &bytes),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(bytes, (text.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(std::wstring(stored.data(), text.size()), text);
    EXPECT_EQ(stored[text.size()], L'\0');
  }
}

TEST_F(RegistryStore, EmptyAndRussianTextRoundTrip) {
  const std::wstring sample = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя !№;%:?*()_=-+@#~^&$<> ";
  WritePreference(pref::ViewerText, sample);
  EXPECT_EQ(ReadPreference(pref::ViewerText), sample);
  WritePreference(pref::ViewerText, L"");
  // Setting(L"") holds an empty string and so differs from std::nullopt: emptying a text must not
  // turn it into a missing value.
  EXPECT_EQ(ReadPreference(pref::ViewerText), Setting(L""));
}

// Opening never creates a key, so asking does not disturb what is being tested. Any failure to
// open counts as absent.
bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

TEST_F(RegistryStore, DeletesOneValueThenTheKeyAndCreatesItEmpty) {
  const std::wstring parent = L"Software\\Dorvalinek Software\\Font Viewer 2.4";
  WritePreference(pref::FontSize, L"12");
  WritePreference(pref::SaveSize, L"1");
  DeleteSettingValue(HKEY_CURRENT_USER, PreferencesKey, pref::FontSize.name);
  EXPECT_EQ(ReadPreference(pref::FontSize), std::nullopt);
  EXPECT_EQ(ReadPreference(pref::SaveSize), Setting(L"1")) << "only the named value goes";

  DeleteSettingsKey(HKEY_CURRENT_USER, PreferencesKey);
  EXPECT_FALSE(KeyExists(PreferencesKey));
  EXPECT_TRUE(KeyExists(parent)) << "only the last key of the path goes";

  CreateSettingsKey(HKEY_CURRENT_USER, PreferencesKey);
  EXPECT_TRUE(KeyExists(PreferencesKey));
  // A handle still open on the deleted key would be of no use here, as Windows refuses work on a
  // key marked for deletion; the write has to reach the new one.
  WritePreference(pref::SaveSize, L"0");
  EXPECT_EQ(ReadPreference(pref::SaveSize), Setting(L"0")) << "the key made again is read at the first read";
  EXPECT_EQ(ReadPreference(pref::FontSize), std::nullopt) << "created empty";
}

}  // namespace
