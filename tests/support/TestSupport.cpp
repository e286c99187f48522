#include "support/TestSupport.h"

#include "prefs/core/PreferenceNames.h"
#include "win/MessageLoop.h"

namespace {
constexpr wchar_t kMakerKey[] = L"Software\\Dorvalinek Software";
}

PreferencesSandbox::PreferencesSandbox() { Clear(); }
PreferencesSandbox::~PreferencesSandbox() { Clear(); }
void PreferencesSandbox::Clear() { RegDeleteTreeW(HKEY_CURRENT_USER, kMakerKey); RegDeleteKeyW(HKEY_CURRENT_USER, kMakerKey); }

RecordingDesktop::RecordingDesktop() { SetDesktopForTesting(this); }
RecordingDesktop::~RecordingDesktop() { SetDesktopForTesting(nullptr); }

int RecordingDesktop::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  messages.push_back({owner, text, title, type});
  return IDOK;
}

bool RecordingDesktop::ChooseColour(HWND, COLORREF& colour) {
  colourDialogStarts.push_back(colour);
  if (colourDialogConfirms) colour = colourDialogChoice;
  return colourDialogConfirms;
}

void RecordingDesktop::ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) {
  shellCalls.push_back({owner, file, directory, showMode});
}

void RecordingDesktop::EndProcess(UINT) { ++endProcessCalls; }

void PumpMessagesFor(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  do {
    PumpPendingMessages();
    Sleep(1);
  } while (GetTickCount64() < end);
}

namespace {
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}
}  // namespace

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

RECT RectInParent(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void SetRawValue(const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(key);
}

void SetRawText(const std::wstring& name, const std::wstring& text) {
  SetRawValue(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool PreferencesKeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Dorvalinek Software", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}
