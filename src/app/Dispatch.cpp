/*
 * Carries out the command behind a clicked menu item or toolbar button. HandleButtonClick takes
 * the button's table row to Run, which picks the work by the row's action. The helpers above Run
 * keep the item's check mark, its stored preference and the window in step. They expect the click
 * to have changed the mark already: StoreCheckMark reads it and does not flip it. For ticked items
 * the preference is written before the window or preview is updated.
 */
#include "app/Dispatch.h"

#include "about/HelpLinks.h"
#include "about/frmAbout.h"
#include "app/frmMain.h"
#include "commands/core/CommandCatalogue.h"
#include "fonts/core/OwnText.h"
#include "fonts/frmOwnText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/DesktopServices.h"
#include "win/TopMost.h"

namespace {

// Stores the item's new check mark as "1" or "0" and gives it back.
bool StoreCheckMark(const frmMain& window, const CommandRow& row) {
  const bool ticked = window.IsMenuItemChecked(row.key);
  WritePreference(row.setting, OnOffText(ticked));
  return ticked;
}

// The dialog opens on the colour being changed; a cancelled dialog changes nothing.
void ChooseColourFor(frmMain& window, const Preference& preference, void (Preview::*save)(COLORREF)) {
  COLORREF colour = ReadColourPreference(preference);
  // The variable goes in as the starting colour and comes back as the picked one, so it is saved
  // only after the dialog reports a choice.
  if (Desktop().ChooseColour(window.hwnd(), colour)) (window.preview().*save)(colour);
}

// The confirmed text is stored, and "Свой текст" ticked when there is one, unticked when it is empty.
void StoreOwnText(frmMain& window, const std::wstring& text) {
  const bool ticked = !text.empty();
  WritePreference(pref::OwnText, text);
  WritePreference(pref::TextOwn, OnOffText(ticked));
  // The item is looked up by its action, since the click may have come from the separate edit
  // command, whose own row is not the one to tick.
  window.SetMenuItemChecked(FirstRowOf(CommandAction::OwnText).key, ticked);
  window.preview().ComposeViewerText();
}

// Ticked with no text stored, the item opens the editor first; a cancel leaves it unticked.
void TickOwnText(frmMain& window, const CommandRow& row) {
  // The stored text is cleaned before the test, so text that cleans down to nothing counts as
  // missing too.
  const bool needsText = CleanOwnText(AsText(ReadPreference(pref::OwnText))).empty();
  if (window.IsMenuItemChecked(row.key) && needsText) {
    if (const auto confirmed = EditOwnText(window.hwnd())) return StoreOwnText(window, *confirmed);
    // Only the mark is taken back; no preference has been written on this path, so the stored
    // values stay as they were.
    return window.SetMenuItemChecked(row.key, false);
  }
  StoreCheckMark(window, row);
  window.preview().ComposeViewerText();
}

void Run(const CommandRow& row, frmMain& window) {
  const HWND owner = window.hwnd();
  switch (row.action) {
    case CommandAction::None:
      return;
    case CommandAction::OpenFiles:
      return window.OpenFontFiles(Desktop().ChooseFontFiles(owner));
    case CommandAction::LoadFonts:
      return window.fontList().LoadFontList(nullptr);
    case CommandAction::FontProperties:
      return window.ShowChosenFaceDetails();
    case CommandAction::Exit:
      // Unload ends the process or destroys the window, so nothing may use the window after it.
      return window.Unload();
    case CommandAction::OnTop:
      // The argument is evaluated first: the mark is stored, then applied.
      return ApplyTopMost(owner, StoreCheckMark(window, row));
    case CommandAction::Toolbar:
      return window.ApplyToolbarVisibility(StoreCheckMark(window, row));
    case CommandAction::TextSet:
      StoreCheckMark(window, row);
      return window.preview().ComposeViewerText();
    case CommandAction::FontSize:
      // Stores the size the row stands for, not a mark; at the next start the row whose size
      // equals the stored one is ticked.
      WritePreference(row.setting, row.fontSize);
      return window.preview().ApplyViewerFontSize();
    case CommandAction::Setting:
      StoreCheckMark(window, row);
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
    case CommandAction::OwnText:
      return TickOwnText(window, row);
    case CommandAction::EditOwnText:
      if (const auto confirmed = EditOwnText(owner)) StoreOwnText(window, *confirmed);
      return;
    case CommandAction::FindFont:
      return window.OpenFindLine();
    case CommandAction::CyrillicOnly:
      return window.fontList().SetCyrillicOnly(StoreCheckMark(window, row), nullptr);
  }
}

}  // namespace

void HandleButtonClick(const Button& button, frmMain& window) {
  if (const CommandRow* row = button.Command()) Run(*row, window);
}
