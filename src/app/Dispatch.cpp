#include "app/Dispatch.h"

#include <algorithm>
#include <vector>

#include "about/HelpLinks.h"
#include "about/frmAbout.h"
#include "app/frmMain.h"
#include "commands/core/CommandCatalogue.h"
#include "commands/core/CommandKey.h"
#include "commands/core/MenuPreferences.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/DesktopServices.h"
#include "win/TopMost.h"

namespace {

using Segments = std::vector<std::wstring>;

// The key is matched segment by segment from the second one on, against the rows of the bar the key
// names, in table order; a key longer than a row's still runs it, as the nested choice by segments did.
const CommandRow* FirstMatch(const Segments& segments) {
  for (const CommandRow& row : kCommandTable) {
    if (row.action == CommandAction::None) continue;
    const Segments rowSegments = SplitCommandKey(row.key);
    if (rowSegments[0] == segments[0] && segments.size() >= rowSegments.size() &&
        std::equal(rowSegments.begin() + 1, rowSegments.end(), segments.begin() + 1))
      return &row;
  }
  return nullptr;
}

// The value that remembers a check item's mark.
const wchar_t* PreferenceOf(const std::wstring& key) {
  for (const MenuPreference& item : {kOnTopItem, kToolbarItem})
    if (key == item.key) return item.preference;
  for (const MenuPreference& item : kSettingsItems)
    if (key == item.key) return item.preference;
  for (const TextSet& set : kTextSets)
    if (key == set.commandKey) return set.preference;
  return nullptr;
}

// Stores the item's new check mark as "1" or "0" and gives it back.
bool StoreCheckMark(const frmMain& window, const std::wstring& key) {
  const bool ticked = window.IsMenuItemChecked(key);
  WritePreference(PreferenceOf(key), OnOffText(ticked));
  return ticked;
}

// The dialog opens on the colour being changed; a cancelled dialog changes nothing.
void ChooseColourFor(frmMain& window, const wchar_t* preference, void (Preview::*save)(COLORREF)) {
  COLORREF colour = ReadColourPreference(preference);
  if (Desktop().ChooseColour(window.hwnd(), colour)) (window.preview().*save)(colour);
}

void Run(const CommandRow& row, const Segments& segments, frmMain& window) {
  const HWND owner = window.hwnd();
  switch (row.action) {
    case CommandAction::None:
      return;
    case CommandAction::LoadFonts:
      return window.fontList().LoadFontList(nullptr);
    case CommandAction::Exit:
      return window.Unload();
    case CommandAction::OnTop:
      return ApplyTopMost(owner, StoreCheckMark(window, row.key));
    case CommandAction::Toolbar:
      return window.ApplyToolbarVisibility(StoreCheckMark(window, row.key));
    case CommandAction::TextSet:
      StoreCheckMark(window, row.key);
      return window.preview().ComposeViewerText();
    case CommandAction::FontSize:
      WritePreference(pref::FontSize, segments[2]);
      return window.preview().ApplyViewerFontSize();
    case CommandAction::Setting:
      StoreCheckMark(window, row.key);
      return;
    case CommandAction::FontColour:
      return ChooseColourFor(window, pref::FontColor, &Preview::SaveFontColor);
    case CommandAction::BackColour:
      return ChooseColourFor(window, pref::BackColor, &Preview::SaveBackColor);
    case CommandAction::License:
      return OpenLicenseDocument(owner);
    case CommandAction::HomePage:
      return OpenHomePage(owner);
    case CommandAction::SendMail:
      return ComposeMailToAuthor(owner);
    case CommandAction::About:
      return ShowAboutWindow(owner);
  }
}

}  // namespace

void HandleButtonClick(const std::wstring& key, frmMain& window) {
  const Segments segments = SplitCommandKey(key);
  const bool menu = segments[0] == kMenuBarKey, toolbar = segments[0] == kToolbarBarKey;
  // A menu command names its menu and its item at least.
  if ((menu && segments.size() >= 3) || toolbar) {
    if (const CommandRow* row = FirstMatch(segments)) Run(*row, segments, window);
  }
}
