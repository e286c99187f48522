/*
 * Starts a program, finds its windows by process id and waits for its end, and reads list boxes
 * and registry values for comparison. A failed start leaves the handles empty: WaitForWindow then
 * gives null after one look and WaitForExit gives false. Both waits leave the process running, and
 * the destructor ends it if need be.
 */
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include "prefs/core/PreferenceNames.h"
#include "support/TestSupport.h"
#include "win/ProgramFolder.h"

RunningProgram::RunningProgram(const wchar_t* fileName, const std::wstring& arguments, const std::wstring& folder) {
  const std::wstring from = folder.empty() ? ProgramFolder() : folder;
  // The quotes keep a folder with spaces in one piece. The string is not const because
  // CreateProcessW may write into its command line.
  std::wstring command = L"\"" + from + L"\\" + fileName + L"\" " + arguments;
  STARTUPINFOW startup{sizeof(startup)};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, from.c_str(), &startup, &started))
    return;
  process_.reset(started.hProcess);
  thread_.reset(started.hThread);
  processId_ = started.dwProcessId;
}

RunningProgram::~RunningProgram() {
  // A wait of zero only asks whether the process still runs. TerminateProcess returns before the
  // end is complete, hence the second wait, of at most five seconds.
  if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

HWND RunningProgram::WaitForWindow(const wchar_t* className, int timeoutMs, int pollMs) const {
  HWND found = nullptr;
  PumpUntil(
      [&] {
        found = FirstOfClass(ProcessWindows(processId_), className, Visibility::VisibleOnly);
        return found || !process_ || WaitForExit(0);
      },
      timeoutMs, pollMs);
  return found;
}

bool RunningProgram::WaitForExit(int timeoutMs) const {
  return process_ && WaitForSingleObject(process_.get(), static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

DWORD RunningProgram::ExitCode() const {
  // This value also comes back while the process runs, so call WaitForExit first.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

std::wstring ListBoxEntry(HWND list, int index) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  // The terminator that LB_GETTEXT adds falls on the string's own, at text[length].
  std::wstring text(static_cast<size_t>(length), L'\0');
  SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return text;
}

std::vector<std::wstring> ListBoxEntries(HWND list) {
  std::vector<std::wstring> entries;
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) entries.push_back(ListBoxEntry(list, i));
  return entries;
}

std::vector<RawValue> SnapshotPreferences() {
  std::vector<RawValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    DWORD nameLength = 256, type = 0, bytes = 0;
    // Without a data buffer this call gives only the name, type and size; the second call fetches
    // the bytes.
    if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) break;
    RawValue value{std::wstring(name, nameLength), type, std::vector<BYTE>(bytes)};
    // The length goes in as room and comes out without the terminator: after a name of 4
    // characters it is 4, too small for the 5 the next call needs.
    nameLength = 256;
    RegEnumValueW(key, index, name, &nameLength, nullptr, &type, value.data.data(), &bytes);
    values.push_back(std::move(value));
  }
  RegCloseKey(key);
  return values;
}

void PrintTo(const RawValue& value, std::ostream* out) {
  *out << testing::PrintToString(value.name) << " (type " << value.type << "): " << testing::PrintToString(value.data);
}
