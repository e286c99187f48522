#include "prefs/modRegistry.h"

#include <vector>

#include "prefs/core/PreferenceNames.h"
#include "win/Handles.h"
#include "win/SystemColours.h"

namespace {

UniqueKey OpenKey(HKEY root, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
  return UniqueKey(key);
}

UniqueKey CreateKey(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return {};
  return UniqueKey(key);
}

// A REG_SZ value's text, or nothing when it is missing or of another type; `status` is the query's result.
// Most values fit the first buffer, so that most reads are one query.
Setting QueryText(HKEY key, const wchar_t* name, LONG& status) {
  constexpr DWORD kFirstTryChars = 256;
  // Room for an odd byte count and for data stored without its terminating NUL.
  std::vector<wchar_t> buffer(kFirstTryChars + 2, L'\0');
  DWORD type = 0, size = kFirstTryChars * sizeof(wchar_t);
  status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  if (status == ERROR_MORE_DATA) {
    buffer.assign(size / sizeof(wchar_t) + 2, L'\0');
    status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  }
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  std::wstring text(buffer.data(), size / sizeof(wchar_t));
  const size_t nul = text.find(L'\0');
  if (nul != std::wstring::npos) text.resize(nul);
  return text;
}

}  // namespace

Setting ReadSetting(HKEY root, const std::wstring& path, const std::wstring& name) {
  const UniqueKey key = OpenKey(root, path, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  LONG status = ERROR_SUCCESS;
  return QueryText(key.get(), name.c_str(), status);
}

void WriteSetting(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  const UniqueKey key = CreateKey(root, path);
  if (!key) return;
  // The stored length counts the terminating NUL, as REG_SZ data should.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
}

void CreateSettingsKey(HKEY root, const std::wstring& path) { CreateKey(root, path); }

void DeleteSettingValue(HKEY root, const std::wstring& path, const std::wstring& name) {
  const UniqueKey key = OpenKey(root, path, KEY_SET_VALUE);
  if (key) RegDeleteValueW(key.get(), name.c_str());
}

void DeleteSettingsKey(HKEY root, const std::wstring& path) { RegDeleteKeyW(root, path.c_str()); }

namespace {
// The preferences key stays open between reads, since every selection reads several values and each
// registry call is a round trip to the system. A key deleted meanwhile, and perhaps made again, is opened
// afresh, so that a read always sees what is stored now.
class PreferenceReader {
 public:
  Setting Read(const wchar_t* name) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!key_) key_ = OpenKey(HKEY_CURRENT_USER, PreferencesKey, KEY_QUERY_VALUE);
      if (!key_) return std::nullopt;
      LONG status = ERROR_SUCCESS;
      Setting value = QueryText(key_.get(), name, status);
      if (status != ERROR_KEY_DELETED) return value;
      key_.reset();
    }
    return std::nullopt;
  }

 private:
  UniqueKey key_;
};
}  // namespace

Setting ReadPreference(const wchar_t* name) {
  static PreferenceReader reader;
  return reader.Read(name);
}

void WritePreference(const wchar_t* name, const std::wstring& value) {
  WriteSetting(HKEY_CURRENT_USER, PreferencesKey, name, value);
}

COLORREF ReadColourPreference(const Preference& preference) {
  return ToColour(preference, ReadPreference(preference), CurrentScheme());
}
