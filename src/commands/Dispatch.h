#pragma once
#include <windows.h>

#include <string>
#include <vector>

// What the commands act on: the operations of the main window and its parts.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // The check mark of a menu item, by its full key.
  virtual bool IsMenuItemChecked(const std::wstring& key) const = 0;
  virtual void LoadFontsWithoutOwner() = 0;
  virtual void Exit() = 0;
  virtual void ApplyTopMost(bool on) = 0;
  virtual void ApplyToolbarVisibility(bool on) = 0;
  virtual void ComposeViewerText() = 0;
  virtual void ApplyViewerFontSize() = 0;
  // The colour dialog, opened on `colour`; false when the user cancels.
  virtual bool ChooseColour(COLORREF& colour) = 0;
  virtual void SaveFontColor(COLORREF colour) = 0;
  virtual void SaveBackColor(COLORREF colour) = 0;
  virtual void ShowAboutWindow() = 0;
  virtual void OpenLicenseDocument() = 0;
  virtual void OpenHomePage() = 0;
  virtual void ComposeMailToAuthor() = 0;
};

// The click of any menu item or toolbar button, by the button's key. A key that matches no command
// does nothing.
void HandleButtonClick(const std::wstring& key, CommandTarget& target);
void HandleMenuCommand(const std::vector<std::wstring>& segments, CommandTarget& target);
void HandleToolbarCommand(const std::vector<std::wstring>& segments, CommandTarget& target);
