/*
 * Turns the key of a clicked button into one call on the CommandTarget. HandleButtonClick splits
 * the key and picks the menu or toolbar table by its first segment; the first row matching the
 * remaining segments runs its function. Rows for on/off choices also name a preference, which is
 * written before the target applies the change. A key that fits no row does nothing.
 */
#include "commands/Dispatch.h"

#include <algorithm>

#include "commands/core/CommandKey.h"
#include "commands/core/MenuPreferences.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"

namespace {

using Segments = std::vector<std::wstring>;

// A command row: the key it answers to and what it does. The key is matched segment by segment from
// the second one on, so a row is found exactly as the nested choice by segments would find it.
struct CommandRow {
  // Also names the item whose check mark StoreCheckMark reads, so it must be the item's full key.
  std::wstring key;
  void (*run)(CommandTarget& target, const CommandRow& row, const Segments& segments);
  // Null in the other rows, so their functions must not call StoreCheckMark, which passes it on
  // untested.
  const wchar_t* preference;  // for the rows that store a choice
};

// A row's key is matched as a prefix: MENU:FILE:EXIT also accepts a key with a fourth segment. The
// size test comes first because std::equal takes its length from the row and would otherwise read
// past a shorter key. The first segment is not compared, as the caller chose the table by it.
bool Matches(const CommandRow& row, const Segments& segments) {
  const Segments rowSegments = SplitCommandKey(row.key);
  return segments.size() >= rowSegments.size() &&
         std::equal(rowSegments.begin() + 1, rowSegments.end(), segments.begin() + 1);
}

// Order matters: a row whose key is the beginning of a later row's key would hide that later row.
void RunFirstMatch(const std::vector<CommandRow>& rows, const Segments& segments, CommandTarget& target) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const CommandRow& r) { return Matches(r, segments); });
  if (row != rows.end()) row->run(target, *row, segments);
}

// Stores the item's new check mark as "1" or "0" and gives it back.
bool StoreCheckMark(CommandTarget& target, const CommandRow& row) {
  // The click has already flipped the mark, so it is read as it stands; inverting it here would
  // store the old state.
  const bool ticked = target.IsMenuItemChecked(row.key);
  WritePreference(row.preference, OnOffText(ticked));
  return ticked;
}

void LoadFonts(CommandTarget& t, const CommandRow&, const Segments&) { t.LoadFontsWithoutOwner(); }
void Exit(CommandTarget& t, const CommandRow&, const Segments&) { t.Exit(); }
void OnTop(CommandTarget& t, const CommandRow& row, const Segments&) { t.ApplyTopMost(StoreCheckMark(t, row)); }
void Toolbar(CommandTarget& t, const CommandRow& row, const Segments&) {
  t.ApplyToolbarVisibility(StoreCheckMark(t, row));
}
// The choice is stored first, so that text composed from the preferences shows it.
void TextSetSwitch(CommandTarget& t, const CommandRow& row, const Segments&) {
  StoreCheckMark(t, row);
  t.ComposeViewerText();
}
void FontSize(CommandTarget& t, const CommandRow&, const Segments& segments) {
  // The size comes from the clicked key and is stored as text, unconverted. Index 2 exists because
  // HandleMenuCommand turns away keys with fewer than three segments.
  WritePreference(pref::FontSize, segments[2]);
  t.ApplyViewerFontSize();
}
void Setting(CommandTarget& t, const CommandRow& row, const Segments&) { StoreCheckMark(t, row); }
// The dialog opens on the colour being changed; a cancelled dialog changes nothing.
void FontColour(CommandTarget& t, const CommandRow&, const Segments&) {
  COLORREF colour = ReadColourPreference(pref::FontColor);
  if (t.ChooseColour(colour)) t.SaveFontColor(colour);
}
void BackColour(CommandTarget& t, const CommandRow&, const Segments&) {
  COLORREF colour = ReadColourPreference(pref::BackColor);
  if (t.ChooseColour(colour)) t.SaveBackColor(colour);
}
void License(CommandTarget& t, const CommandRow&, const Segments&) { t.OpenLicenseDocument(); }
void HomePage(CommandTarget& t, const CommandRow&, const Segments&) { t.OpenHomePage(); }
void SendMail(CommandTarget& t, const CommandRow&, const Segments&) { t.ComposeMailToAuthor(); }
void About(CommandTarget& t, const CommandRow&, const Segments&) { t.ShowAboutWindow(); }

// The text sets, font sizes and settings get their rows from shared tables, so an entry added
// there is handled here without a new line.
std::vector<CommandRow> MenuRows() {
  std::vector<CommandRow> rows = {
      {L"MENU:FILE:LOADFONTS", LoadFonts, nullptr},
      {L"MENU:FILE:EXIT", Exit, nullptr},
      {kOnTopItem.key, OnTop, kOnTopItem.preference},
      {kToolbarItem.key, Toolbar, kToolbarItem.preference},
  };
  for (const auto& set : kTextSets) rows.push_back({set.commandKey, TextSetSwitch, set.preference});
  for (const wchar_t* size : kFontSizes) rows.push_back({kFontSizeKeyPrefix + std::wstring(size), FontSize, nullptr});
  for (const auto& item : kSettingsItems) rows.push_back({item.key, Setting, item.preference});
  rows.insert(rows.end(), {
                              {L"MENU:SERVICE:COLOR:FONTCOLOR", FontColour, nullptr},
                              {L"MENU:SERVICE:COLOR:BACKCOLOR", BackColour, nullptr},
                              {L"MENU:HELP:LICENSE", License, nullptr},
                              {L"MENU:HELP:HOMEPAGE", HomePage, nullptr},
                              {L"MENU:HELP:SENDMAIL", SendMail, nullptr},
                              {L"MENU:HELP:ABOUT", About, nullptr},
                          });
  return rows;
}

// Reuses the menu's functions, so a toolbar button and its menu counterpart act alike. None of
// these rows stores a check mark.
const std::vector<CommandRow>& ToolbarRows() {
  static const std::vector<CommandRow> rows = {
      {L"TOOLBAR:LOAD", LoadFonts, nullptr},       {L"TOOLBAR:LICENSE", License, nullptr},
      {L"TOOLBAR:HOMEPAGE", HomePage, nullptr},    {L"TOOLBAR:SENDMAIL", SendMail, nullptr},
      {L"TOOLBAR:ABOUT", About, nullptr},          {L"TOOLBAR:EXIT", Exit, nullptr},
  };
  return rows;
}

}  // namespace

// Reads the first segment untested, so the split must yield at least one. Other first segments are
// ignored.
void HandleButtonClick(const std::wstring& key, CommandTarget& target) {
  const Segments segments = SplitCommandKey(key);
  if (segments[0] == L"MENU")
    HandleMenuCommand(segments, target);
  else if (segments[0] == L"TOOLBAR")
    HandleToolbarCommand(segments, target);
}

void HandleMenuCommand(const Segments& segments, CommandTarget& target) {
  static const std::vector<CommandRow> rows = MenuRows();
  if (segments.size() < 3) return;
  RunFirstMatch(rows, segments, target);
}

void HandleToolbarCommand(const Segments& segments, CommandTarget& target) {
  // Needs no length test of its own: TOOLBAR alone has one segment against two in each row, so
  // Matches refuses it.
  RunFirstMatch(ToolbarRows(), segments, target);
}
