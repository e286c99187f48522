#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Printers.h"
#include "win/DesktopServices.h"

// Clears the program's registry tree before and after a test, so every test starts as a first run.
class PreferencesSandbox {
 public:
  PreferencesSandbox();
  ~PreferencesSandbox();
  static void Clear();
};

// Stands in for the desktop: records message boxes, shell calls and ends of the process, and answers
// the colour dialog and the high-contrast setting as the test says.
class RecordingDesktop : public DesktopServices {
 public:
  struct Message {
    HWND owner;
    std::wstring text, title;
    UINT type;
  };
  struct ShellCall {
    HWND owner;
    std::wstring file, directory;
    int showMode;
  };

  RecordingDesktop();
  ~RecordingDesktop() override;

  int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) override;
  bool ChooseColour(HWND owner, COLORREF& colour) override;
  std::vector<std::wstring> ChooseFontFiles(HWND owner) override;
  void ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode) override;
  void EndProcess(UINT exitCode) override;
  bool HighContrastOn() override { return highContrast; }

  std::vector<Message> messages;
  std::vector<ShellCall> shellCalls;
  std::vector<COLORREF> colourDialogStarts;
  int endProcessCalls = 0;
  // Runs inside each end of the process, after it is counted: what arrives while the program is ending.
  std::function<void()> onEndProcess;
  // The colour dialog's answer: the chosen colour, or cancel.
  bool colourDialogConfirms = true;
  COLORREF colourDialogChoice = RGB(0, 0, 0);
  // The open dialog's answer, and the owners it was shown over.
  std::vector<std::wstring> chosenFontFiles;
  std::vector<HWND> fileDialogOwners;
  // What the high-contrast setting answers.
  bool highContrast = false;
};

void PrintTo(const RecordingDesktop::Message& message, std::ostream* out);
void PrintTo(const RecordingDesktop::ShellCall& call, std::ostream* out);

// How every test waits: lets the test thread's messages run (timers, posted messages, painting) and asks
// `done` every `pollMs`, until it holds or `timeoutMs` have passed; whether it held.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000, int pollMs = 5);
// Lets the test thread's messages run for a while.
void PumpMessagesFor(int milliseconds);
// Posts a key's press and release to `target`, as the keyboard would queue them.
void PostKey(HWND target, WPARAM key);

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child);

// The screen's DPI as this process sees it, read from the screen itself rather than through the program.
int ScreenDpi();
// Screen pixels of a length in twips at that DPI, worked out here as the program should: to the nearest
// pixel. For the tests that drive the program from outside.
int TwipsAtScreenDpi(int twips);

// The DPI of the session a test runs in: FV_EXPECT_DPI where scripts/dpi-session.sh started it in a
// session at another DPI, else 96.
int ExpectedDpi();

// What a folder holds that matches `pattern` ("*.ico"), "." and ".." left out.
struct FolderEntry {
  std::wstring name;
  bool isFolder;
};
std::vector<FolderEntry> FolderEntries(const std::wstring& folder, const std::wstring& pattern = L"*");

// A whole file's bytes (nothing when it cannot be read), and a file written anew with `bytes`.
std::vector<uint8_t> ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);

// Raw registry access for tests, bypassing the store under test.
void SetRawValue(const std::wstring& name, DWORD type, const void* data, DWORD bytes);
void SetRawText(const wchar_t* name, const std::wstring& text);
bool PreferencesKeyExists();
