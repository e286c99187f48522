#pragma once
#include <windows.h>

#include <string>

#include "prefs/core/PreferenceRules.h"

// The preference store: text values under one registry key, read and written on every use.
// No operation reports failure: a read that cannot find a REG_SZ value gives a missing setting,
// a write that fails leaves the registry as it was. A read never creates the key.
Setting ReadSetting(HKEY root, const std::wstring& path, const std::wstring& name);
void WriteSetting(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value);

// The rest of the store's operations; the program itself keeps to the two above.
void CreateSettingsKey(HKEY root, const std::wstring& path);
void DeleteSettingValue(HKEY root, const std::wstring& path, const std::wstring& name);
void DeleteSettingsKey(HKEY root, const std::wstring& path);

// The program's own values: HKEY_CURRENT_USER and PreferencesKey.
Setting ReadPreference(const wchar_t* name);
void WritePreference(const wchar_t* name, const std::wstring& value);

// A colour stored as the signed decimal text of 0x00BBGGRR, read by the colour rule (ToColour) in the
// current colour scheme.
COLORREF ReadColourPreference(const Preference& preference);
