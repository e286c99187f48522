#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ProgramIdentity.h"
#include "support/WindowSearch.h"
#include "win/Handles.h"

// The real program (or another program built beside it, the test program itself included) in a process
// of its own, started from the folder of the calling program, or from `folder`. Whatever is still running
// when the object goes is terminated, so a failed test never leaves a copy behind. The one way the tests
// start a process.
class RunningProgram {
 public:
  explicit RunningProgram(const wchar_t* fileName = FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME),
                          const std::wstring& arguments = L"", const std::wstring& folder = L"");
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  DWORD processId() const { return processId_; }
  HANDLE process() const { return process_.get(); }
  // The first visible top-level window of this process with that class ("#32770" for a message box),
  // looked for every `pollMs`; null once the process has ended without one.
  HWND WaitForWindow(const wchar_t* className, int timeoutMs = 10000, int pollMs = 5) const;
  bool WaitForExit(int timeoutMs = 10000) const;
  DWORD ExitCode() const;

 private:
  UniqueKernelHandle process_;
  UniqueKernelHandle thread_;  // the main thread's: not needed, but owned as the process's is
  DWORD processId_ = 0;
};

// A list box's entry, and all its entries in order (the W messages: they also work across processes).
std::wstring ListBoxEntry(HWND list, int index);
std::vector<std::wstring> ListBoxEntries(HWND list);

// Every value under the preferences key, as name, type and raw bytes, to compare before and after.
struct RawValue {
  std::wstring name;
  DWORD type;
  std::vector<BYTE> data;
  bool operator==(const RawValue& other) const {
    return name == other.name && type == other.type && data == other.data;
  }
};
void PrintTo(const RawValue& value, std::ostream* out);
std::vector<RawValue> SnapshotPreferences();
