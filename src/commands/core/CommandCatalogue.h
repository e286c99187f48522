#pragma once
#include <array>
#include <string>

#include "commands/core/CommandModel.h"
#include "commands/core/VirtualKeys.h"
#include "core/Geometry.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"

// What a click on a command does; titles and separators do nothing.
enum class CommandAction {
  None,
  OpenFiles,
  LoadFonts,
  FontProperties,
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
  OwnText,
  EditOwnText,
  FindFont,
  CyrillicOnly,
};

// One row of the command table: every menu item and toolbar button, in the order of definition,
// which is also their order on their bars. A row carries all its command needs.
struct CommandRow {
  const wchar_t* key;
  const wchar_t* caption;
  const wchar_t* toolTip;
  int icon;
  ButtonStyle style;
  Shortcut shortcut;
  bool captionOnBar;  // ShowCaptionInToolbar
  CommandAction action;
  // The preference the command writes: a check item's mark, or a size item's size.
  const wchar_t* setting = nullptr;
  // A size item: the size it stores, as the preference keeps it.
  const wchar_t* fontSize = nullptr;
  // A sample item: the characters its mark adds to the sample.
  const TextSet* textSet = nullptr;
};

// The table, in the row types it is made of; -1 is no icon.
namespace command_rows {
inline constexpr Shortcut kNone{};
inline constexpr wchar_t kNoText[] = L"";
constexpr CommandRow Title(const wchar_t* key, const wchar_t* caption, bool captionOnBar = false) {
  return {key, caption, kNoText, -1, ButtonStyle::Normal, kNone, captionOnBar, CommandAction::None};
}
constexpr CommandRow Separator(const wchar_t* key) {
  return {key, kNoText, kNoText, -1, ButtonStyle::Separator, kNone, false, CommandAction::None};
}
constexpr CommandRow Item(const wchar_t* key, const wchar_t* caption, const wchar_t* toolTip, int icon,
                          CommandAction action, Shortcut shortcut = kNone, bool captionOnBar = false) {
  return {key, caption, toolTip, icon, ButtonStyle::Normal, shortcut, captionOnBar, action};
}
constexpr CommandRow Check(const wchar_t* key, const wchar_t* caption, const wchar_t* toolTip, CommandAction action,
                           const wchar_t* setting) {
  return {key, caption, toolTip, -1, ButtonStyle::Check, kNone, false, action, setting};
}
constexpr CommandRow Sample(const wchar_t* key, const wchar_t* caption, const wchar_t* setting, const TextSet& set) {
  return {key, caption, kNoText, -1, ButtonStyle::Check, kNone, false, CommandAction::TextSet, setting, nullptr, &set};
}
constexpr CommandRow Size(const wchar_t* key, const wchar_t* size, int shortcutKey) {
  return {key,
          size,
          kNoText,
          -1,
          ButtonStyle::Option,
          {shortcutKey, kCtrlKey},
          false,
          CommandAction::FontSize,
          pref::FontSize,
          size};
}
}  // namespace command_rows

// Icons of the MENU rows are menu image list positions, those of the TOOLBAR rows toolbar ones.
inline constexpr CommandRow kCommandTable[] = {
    command_rows::Title(L"MENU:FILE", L"Файл", true),
    command_rows::Title(L"MENU:VIEW", L"Вид", true),
    command_rows::Title(L"MENU:TEXT", L"Текст просмотра", true),
    command_rows::Title(L"MENU:FONTSIZE", L"Размер шрифта", true),
    command_rows::Title(L"MENU:SERVICE", L"Сервис", true),
    command_rows::Title(L"MENU:HELP", L"Справка", true),
    command_rows::Item(L"MENU:FILE:OPEN", L"Открыть файл шрифта…", L"", -1, CommandAction::OpenFiles, {'O', kCtrlKey}),
    command_rows::Item(L"MENU:FILE:LOADFONTS", L"Загрузить шрифты", L"", 0, CommandAction::LoadFonts, {'L', kCtrlKey}),
    command_rows::Item(L"MENU:FILE:FIND", L"Найти шрифт", L"", -1, CommandAction::FindFont, {'F', kCtrlKey}),
    command_rows::Item(L"MENU:FILE:PROPERTIES", L"Сведения о шрифте…", L"", -1, CommandAction::FontProperties,
                       {kKeyEnter, kAltKey}),
    command_rows::Separator(L"MENU:FILE:SEP1"),
    command_rows::Item(L"MENU:FILE:EXIT", L"Выход", L"", 1, CommandAction::Exit, {kKeyF4, kAltKey}),
    command_rows::Check(L"MENU:VIEW:ONTOP", L"Поверх всех окон", L"", CommandAction::OnTop, pref::TopMost),
    command_rows::Separator(L"MENU:VIEW:SEP1"),
    command_rows::Check(L"MENU:VIEW:TOOLBAR", L"Панель инструментов", L"", CommandAction::Toolbar, pref::ShowToolBar),
    command_rows::Separator(L"MENU:VIEW:SEP2"),
    command_rows::Check(L"MENU:VIEW:CYRILLIC", L"Только шрифты с кириллицей", L"", CommandAction::CyrillicOnly,
                        pref::CyrillicOnly),
    command_rows::Sample(L"MENU:TEXT:FIGURES", L"Цифры", pref::TextFigures, kFigures),
    command_rows::Sample(L"MENU:TEXT:SYMBOLS", L"Символы", pref::TextSymbols, kSymbols),
    command_rows::Sample(L"MENU:TEXT:RUSSMALL", L"Русский алфавит [строчные]", pref::TextRussianSmall, kRussianSmall),
    command_rows::Sample(L"MENU:TEXT:RUSBIG", L"Русский алфавит [прописные]", pref::TextRussianBig, kRussianBig),
    command_rows::Sample(L"MENU:TEXT:ENGSMALL", L"Английский алфавит [строчные]", pref::TextEnglishSmall,
                         kEnglishSmall),
    command_rows::Sample(L"MENU:TEXT:ENGBIG", L"Английский алфавит [прописные]", pref::TextEnglishBig, kEnglishBig),
    command_rows::Separator(L"MENU:TEXT:SEP1"),
    command_rows::Check(L"MENU:TEXT:OWN", L"Свой текст", L"", CommandAction::OwnText, pref::TextOwn),
    command_rows::Item(L"MENU:TEXT:EDITOWN", L"Изменить свой текст…", L"", -1, CommandAction::EditOwnText,
                       {'T', kCtrlKey}),
    command_rows::Size(L"MENU:FONTSIZE:10", L"10", '1'),
    command_rows::Size(L"MENU:FONTSIZE:12", L"12", '2'),
    command_rows::Size(L"MENU:FONTSIZE:14", L"14", '3'),
    command_rows::Size(L"MENU:FONTSIZE:18", L"18", '4'),
    command_rows::Size(L"MENU:FONTSIZE:20", L"20", '5'),
    command_rows::Size(L"MENU:FONTSIZE:22", L"22", '6'),
    command_rows::Size(L"MENU:FONTSIZE:24", L"24", '7'),
    command_rows::Size(L"MENU:FONTSIZE:26", L"26", '8'),
    command_rows::Title(L"MENU:SERVICE:SETTINGS", L"Общие параметры"),
    command_rows::Check(L"MENU:SERVICE:SETTINGS:SAVESIZE", L"Запоминать положение на экране",
                        L"Запоминать положение программы на экране", CommandAction::Setting, pref::SaveSize),
    command_rows::Check(L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"Разрешить запуск нескольких копий",
                        L"Разрешить одновременный запуск нескольких копий программы", CommandAction::Setting,
                        pref::ManyCopies),
    command_rows::Check(L"MENU:SERVICE:SETTINGS:LOADFONTS", L"Загружать шрифты при старте",
                        L"Автоматически загружать список установленных шрифтов при запуске программы",
                        CommandAction::Setting, pref::LoadFontsAtProgramStartup),
    command_rows::Title(L"MENU:SERVICE:COLOR", L"Цвета"),
    command_rows::Item(L"MENU:SERVICE:COLOR:FONTCOLOR", L"Цвет шрифта по умолчанию", L"Цвет шрифта по умолчанию", -1,
                       CommandAction::FontColour),
    command_rows::Item(L"MENU:SERVICE:COLOR:BACKCOLOR", L"Цвет фона по умолчанию", L"Цвет фона по умолчанию", -1,
                       CommandAction::BackColour),
    command_rows::Item(L"MENU:HELP:LICENSE", L"Лицензионное соглашение", L"", 3, CommandAction::License,
                       {'L', kCtrlKey}),
    command_rows::Separator(L"MENU:HELP:SEP1"),
    command_rows::Item(L"MENU:HELP:HOMEPAGE", L"Посетить домашнюю страничку", L"", 4, CommandAction::HomePage),
    command_rows::Item(L"MENU:HELP:SENDMAIL", L"Написать письмо автору", L"", 5, CommandAction::SendMail),
    command_rows::Separator(L"MENU:HELP:SEP2"),
    command_rows::Item(L"MENU:HELP:ABOUT", L"О программе", L"", 6, CommandAction::About, {kKeyF1, kCtrlKey}),
    command_rows::Separator(L"TOOLBAR:SEP1"),
    command_rows::Item(L"TOOLBAR:LOAD", L"Загрузить", L"Загрузить установленные шрифты", 0, CommandAction::LoadFonts,
                       command_rows::kNone, true),
    command_rows::Separator(L"TOOLBAR:SEP2"),
    command_rows::Item(L"TOOLBAR:LICENSE", L"", L"Лицензионное соглашение", 2, CommandAction::License),
    command_rows::Item(L"TOOLBAR:HOMEPAGE", L"", L"Посетить домашнюю страничку", 3, CommandAction::HomePage),
    command_rows::Item(L"TOOLBAR:SENDMAIL", L"", L"Написать письмо автору", 4, CommandAction::SendMail),
    command_rows::Item(L"TOOLBAR:ABOUT", L"", L"О программе", 5, CommandAction::About),
    command_rows::Separator(L"TOOLBAR:SEP3"),
    command_rows::Item(L"TOOLBAR:EXIT", L"Выход", L"Выход", 6, CommandAction::Exit, command_rows::kNone, true),
    command_rows::Separator(L"TOOLBAR:SEP4"),
};

// The first row that runs `action`: the one menu item of a single-row action.
const CommandRow& FirstRowOf(CommandAction action);
// The sample item that adds `set`.
const CommandRow& RowOf(const TextSet& set);
// The first item that writes `setting`: the one item of a check mark's setting.
const CommandRow& RowOf(const Preference& setting);

// Adds a button for every row of the command table to the list, in table order; each knows its row.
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
