#pragma once
#include <windows.h>

#include <string>
#include <vector>

// What would block a test or end its process: modal message boxes, the colour and open dialogs, the shell
// and ending the process; and the high-contrast setting, which Wine cannot turn on. The program uses the real
// desktop; tests put a recorder in its place.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  virtual int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);
  // Shows the colour dialog starting at `colour`; false when the user cancels.
  virtual bool ChooseColour(HWND owner, COLORREF& colour);
  // The open dialog, several font files allowed; the full paths chosen, none when the user cancels.
  virtual std::vector<std::wstring> ChooseFontFiles(HWND owner);
  virtual void ShellOpen(HWND owner, const std::wstring& file, const std::wstring& directory, int showMode);
  // Ends the process at once. Only a test's replacement returns.
  virtual void EndProcess(UINT exitCode);
  // Whether the user has high contrast on.
  virtual bool HighContrastOn();
};

DesktopServices& Desktop();
// nullptr puts the real desktop back.
void SetDesktopForTesting(DesktopServices* replacement);
