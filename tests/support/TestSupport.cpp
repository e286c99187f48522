#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ProgramIdentity.h"
#include "prefs/core/PreferenceNames.h"
#include "win/Handles.h"
#include "win/MessageLoop.h"

namespace {
constexpr wchar_t kMakerKey[] = FV_WIDE_TEXT(FV_COMPANY_KEY);
}

PreferencesSandbox::PreferencesSandbox() { Clear(); }
PreferencesSandbox::~PreferencesSandbox() { Clear(); }
void PreferencesSandbox::Clear() {
  // Results are ignored, because on a first run there is no key to delete and both calls simply
  // fail.
  RegDeleteTreeW(HKEY_CURRENT_USER, kMakerKey);
  RegDeleteKeyW(HKEY_CURRENT_USER, kMakerKey);
}

RecordingDesktop::RecordingDesktop() { SetDesktopForTesting(this); }
// Null is set rather than an earlier recorder, so two recorders with overlapping lifetimes do not
// nest.
RecordingDesktop::~RecordingDesktop() { SetDesktopForTesting(nullptr); }

int RecordingDesktop::ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
  messages.push_back({owner, text, title, type});
  return IDOK;
}

bool RecordingDesktop::ChooseColour(HWND, COLORREF& colour) {
  // The starting colour is recorded before the answer overwrites it; on cancel the caller's colour
  // stays as it was.
  colourDialogStarts.push_back(colour);
  if (colourDialogConfirms) colour = colourDialogChoice;
  return colourDialogConfirms;
}

std::vector<std::wstring> RecordingDesktop::ChooseFontFiles(HWND owner) {
  fileDialogOwners.push_back(owner);
  return chosenFontFiles;
}

void RecordingDesktop::ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) {
  shellCalls.push_back({owner, file, directory, showMode});
}

void RecordingDesktop::EndProcess(UINT) {
  // Counting comes first, so the callback already sees this end included. The call then returns,
  // and the code that asked for the end goes on running.
  ++endProcessCalls;
  if (onEndProcess) onEndProcess();
}

void PrintTo(const RecordingDesktop::Message& message, std::ostream* out) {
  *out << "box " << testing::PrintToString(message.title) << " (type 0x" << std::hex << message.type << std::dec
       << ", owner " << message.owner << "): " << testing::PrintToString(message.text);
}

void PrintTo(const RecordingDesktop::ShellCall& call, std::ostream* out) {
  *out << "open " << testing::PrintToString(call.file) << " in " << testing::PrintToString(call.directory) << " (show "
       << call.showMode << ", owner " << call.owner << ")";
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  // The condition is asked before the clock, so one that comes true during the last sleep still
  // counts as held, and a timeout of 0 asks exactly once.
  while (!done()) {
    if (GetTickCount64() >= end) return false;
    PumpPendingMessages();
    Sleep(static_cast<DWORD>(pollMs));
  }
  return true;
}

void PumpMessagesFor(int milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

void PostKey(HWND target, WPARAM key) {
  // The last argument carries the key's state: 1 is a repeat count of one, and 0xC0000001 adds
  // bits 30 and 31, which mark a key that was down and is now released.
  PostMessageW(target, WM_KEYDOWN, key, 1);
  PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

RECT RectInParent(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // A RECT has the layout of two POINTs, so both corners are mapped in one call.
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void SetRawValue(const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
  HKEY key = nullptr;
  // Creates the key when it is missing, so a test can plant a value before the program has ever
  // stored one.
  RegCreateKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(key);
}

void SetRawText(const wchar_t* name, const std::wstring& text) {
  // The size is in bytes and includes the terminator: "abc" is stored as 8 bytes. A NUL inside the
  // text is kept, since the length comes from the string object.
  SetRawValue(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool PreferencesKeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kMakerKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

int ScreenDpi() {
  const WindowDC screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

// An inch is 1440 twips, so at 96 DPI a pixel is 15 twips; 1000 twips give 66.67, which MulDiv
// rounds to 67.
int TwipsAtScreenDpi(int twips) { return MulDiv(twips, ScreenDpi(), 1440); }

int ExpectedDpi() {
  const char* expected = std::getenv("FV_EXPECT_DPI");
  return expected ? std::atoi(expected) : 96;
}

std::vector<FolderEntry> FolderEntries(const std::wstring& folder, const std::wstring& pattern) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  // The search call has already delivered the first match, so the body runs before the next one is
  // fetched.
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..")
      entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

std::vector<uint8_t> ReadFileBytes(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
  CloseHandle(file);
  // Cut to what was really read, so a failed read gives an empty result, the same as an empty
  // file.
  bytes.resize(read);
  return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}
