#pragma once
#include <array>
#include <string>

#include "commands/core/CommandModel.h"
#include "core/Geometry.h"

// What a click on a command does; titles and separators do nothing.
enum class CommandAction {
  None,
  LoadFonts,
  Exit,
  OnTop,
  Toolbar,
  TextSet,
  FontSize,
  Setting,
  FontColour,
  BackColour,
  License,
  HomePage,
  SendMail,
  About,
};

// One row of the command table: every menu item and toolbar button, in the order of definition,
// which is also their order on their bars.
struct CommandRow {
  const wchar_t* key;
  const wchar_t* caption;
  const wchar_t* toolTip;
  int icon;
  ButtonStyle style;
  Shortcut shortcut;
  bool captionOnBar;  // ShowCaptionInToolbar
  CommandAction action;
};

inline constexpr size_t kCommandCount = 49;
extern const std::array<CommandRow, kCommandCount> kCommandTable;

// Adds the 49 buttons of the command table to the list, in table order.
void DefineCommandButtons(ButtonList& buttons);

// Makes the bar of `parentKey`, hangs the parent's direct children on it in definition order and
// recurses into each child; `parent`, when given, opens the new bar. A key without children gets no bar.
void AttachChildButtons(CommandLists& lists, const std::wstring& parentKey, Button* parent);

// The ten bars, depth first: "MENU" and everything below it, then "TOOLBAR".
void AssembleCommandBars(CommandLists& lists);

inline constexpr wchar_t kMenuBarKey[] = L"MENU";
inline constexpr wchar_t kToolbarBarKey[] = L"TOOLBAR";

// An icon file beside the program and the key it is stored with in its image list.
struct IconFile {
  const wchar_t* relativePath;
  const wchar_t* imageKey;
};

// The icons' sides at 96 DPI; a window at another DPI shows them that many times larger (24 and 48
// pixels at 144 DPI: ScaleToDpi).
inline constexpr int kMenuIconSize = 16;
inline constexpr int kToolbarIconSize = 32;

// Positions in these lists are the icon numbers of the buttons; the settings icons are loaded
// although no button shows them, so they hold their places.
inline constexpr std::array<IconFile, 7> kMenuIconFiles{{
    {L"\\Data\\icons\\menu\\Load_fonts.ico", L"LOAD"},
    {L"\\Data\\icons\\menu\\Exit.ico", L"EXIT"},
    {L"\\Data\\icons\\menu\\Settings.ico", L"SETTINGS"},
    {L"\\Data\\icons\\menu\\License.ico", L"LICENSE"},
    {L"\\Data\\icons\\menu\\Home_page.ico", L"HOMEPAGE"},
    {L"\\Data\\icons\\menu\\Send_mail.ico", L"MAIL"},
    {L"\\Data\\icons\\menu\\About.ico", L"ABOUT"},
}};

inline constexpr std::array<IconFile, 7> kToolbarIconFiles{{
    {L"\\Data\\icons\\toolbar\\Load_fonts.ico", L"LOAD"},
    {L"\\Data\\icons\\toolbar\\Settings.ico", L"SETTINGS"},
    {L"\\Data\\icons\\toolbar\\License.ico", L"LICENSE"},
    {L"\\Data\\icons\\toolbar\\Home_page.ico", L"HOMEPAGE"},
    {L"\\Data\\icons\\toolbar\\Send_mail.ico", L"MAIL"},
    {L"\\Data\\icons\\toolbar\\About.ico", L"ABOUT"},
    {L"\\Data\\icons\\toolbar\\Exit.ico", L"EXIT"},
}};
