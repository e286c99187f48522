#pragma once
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "commands/core/CommandModel.h"

// Every command as the program's design lists it, in the order of definition: the one table the tests
// check the command table, the marks the load restores and the values the clicks write against.
struct GoldenCommand {
  // A path with colons between its levels. GoldenItemsOf relies on a child's key starting with its
  // parent's key and a colon.
  const wchar_t* key;
  // Empty for separators and for toolbar buttons that show only their icon.
  const wchar_t* caption;
  const wchar_t* toolTip;
  // Counted from 0, with -1 for no icon. Menu and toolbar count separately: the licence command is
  // 3 in the menu and 2 on the toolbar, so an index means nothing without its key.
  int icon;
  ButtonStyle style;
  Shortcut shortcut;
  // True for the six menu titles and for the two toolbar buttons with a caption, load and exit.
  bool captionOnBar;
  // Each check item has a name of its own, while the eight font sizes share "FontSize", so this
  // name alone does not identify a row.
  const wchar_t* setting;  // the value the command writes; nullptr for none
};

// Failures name a command by its key (plain ASCII).
inline void PrintTo(const GoldenCommand& command, std::ostream* out) {
  // Goes character by character because a narrow stream would not print a wide string as text. The
  // cast keeps only ASCII intact, so it would garble the Cyrillic captions.
  for (const wchar_t* c = command.key; *c; ++c) *out << static_cast<char>(*c);
}

namespace golden {
constexpr ButtonStyle N = ButtonStyle::Normal, S = ButtonStyle::Separator, C = ButtonStyle::Check,
                      O = ButtonStyle::Option;
constexpr Shortcut kNone{0, 0};  // spelt out, not the default it is checked against
// The key is a virtual-key code, where digits and letters equal their ASCII codes: Ctrl(49) is
// Ctrl+1 and Ctrl(76) is Ctrl+L.
constexpr Shortcut Ctrl(int key) { return {key, 2}; }
}  // namespace golden

inline constexpr GoldenCommand kGoldenCommands[] = {
    {L"MENU:FILE", L"Файл", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:VIEW", L"Вид", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:TEXT", L"Текст просмотра", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:FONTSIZE", L"Размер шрифта", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:SERVICE", L"Сервис", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:HELP", L"Справка", L"", -1, golden::N, golden::kNone, true, nullptr},
    {L"MENU:FILE:OPEN", L"Открыть файл шрифта…", L"", -1, golden::N, golden::Ctrl(79), false, nullptr},
    {L"MENU:FILE:LOADFONTS", L"Загрузить шрифты", L"", 0, golden::N, golden::Ctrl(76), false, nullptr},
    {L"MENU:FILE:FIND", L"Найти шрифт", L"", -1, golden::N, golden::Ctrl(70), false, nullptr},
    {L"MENU:FILE:PROPERTIES", L"Сведения о шрифте…", L"", -1, golden::N, {13, 4}, false, nullptr},
    {L"MENU:FILE:SEP1", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:FILE:EXIT", L"Выход", L"", 1, golden::N, {115, 4}, false, nullptr},
    {L"MENU:VIEW:ONTOP", L"Поверх всех окон", L"", -1, golden::C, golden::kNone, false, L"TopMost"},
    {L"MENU:VIEW:SEP1", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:VIEW:TOOLBAR", L"Панель инструментов", L"", -1, golden::C, golden::kNone, false, L"ShowToolBar"},
    {L"MENU:VIEW:SEP2", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:VIEW:CYRILLIC", L"Только шрифты с кириллицей", L"", -1, golden::C, golden::kNone, false, L"CyrillicOnly"},
    {L"MENU:TEXT:FIGURES", L"Цифры", L"", -1, golden::C, golden::kNone, false, L"TextFigures"},
    {L"MENU:TEXT:SYMBOLS", L"Символы", L"", -1, golden::C, golden::kNone, false, L"TextSymbols"},
    {L"MENU:TEXT:RUSSMALL", L"Русский алфавит [строчные]", L"", -1, golden::C, golden::kNone, false,
     L"TextRussianSmall"},
    {L"MENU:TEXT:RUSBIG", L"Русский алфавит [прописные]", L"", -1, golden::C, golden::kNone, false, L"TextRussianBig"},
    {L"MENU:TEXT:ENGSMALL", L"Английский алфавит [строчные]", L"", -1, golden::C, golden::kNone, false,
     L"TextEnglishSmall"},
    {L"MENU:TEXT:ENGBIG", L"Английский алфавит [прописные]", L"", -1, golden::C, golden::kNone, false,
     L"TextEnglishBig"},
    {L"MENU:TEXT:SEP1", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:TEXT:OWN", L"Свой текст", L"", -1, golden::C, golden::kNone, false, L"TextOwn"},
    {L"MENU:TEXT:EDITOWN", L"Изменить свой текст\u2026", L"", -1, golden::N, golden::Ctrl(84), false, nullptr},
    {L"MENU:FONTSIZE:10", L"10", L"", -1, golden::O, golden::Ctrl(49), false, L"FontSize"},
    {L"MENU:FONTSIZE:12", L"12", L"", -1, golden::O, golden::Ctrl(50), false, L"FontSize"},
    {L"MENU:FONTSIZE:14", L"14", L"", -1, golden::O, golden::Ctrl(51), false, L"FontSize"},
    {L"MENU:FONTSIZE:18", L"18", L"", -1, golden::O, golden::Ctrl(52), false, L"FontSize"},
    {L"MENU:FONTSIZE:20", L"20", L"", -1, golden::O, golden::Ctrl(53), false, L"FontSize"},
    {L"MENU:FONTSIZE:22", L"22", L"", -1, golden::O, golden::Ctrl(54), false, L"FontSize"},
    {L"MENU:FONTSIZE:24", L"24", L"", -1, golden::O, golden::Ctrl(55), false, L"FontSize"},
    {L"MENU:FONTSIZE:26", L"26", L"", -1, golden::O, golden::Ctrl(56), false, L"FontSize"},
    {L"MENU:SERVICE:SETTINGS", L"Общие параметры", L"", -1, golden::N, golden::kNone, false, nullptr},
    {L"MENU:SERVICE:SETTINGS:SAVESIZE", L"Запоминать положение на экране", L"Запоминать положение программы на экране",
     -1, golden::C, golden::kNone, false, L"SaveSize"},
    {L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"Разрешить запуск нескольких копий",
     L"Разрешить одновременный запуск нескольких копий программы", -1, golden::C, golden::kNone, false, L"ManyCopies"},
    {L"MENU:SERVICE:SETTINGS:LOADFONTS", L"Загружать шрифты при старте",
     L"Автоматически загружать список установленных шрифтов при запуске программы", -1, golden::C, golden::kNone, false,
     L"LoadFontsAtProgramStartup"},
    {L"MENU:SERVICE:COLOR", L"Цвета", L"", -1, golden::N, golden::kNone, false, nullptr},
    {L"MENU:SERVICE:COLOR:FONTCOLOR", L"Цвет шрифта по умолчанию", L"Цвет шрифта по умолчанию", -1, golden::N,
     golden::kNone, false, nullptr},
    {L"MENU:SERVICE:COLOR:BACKCOLOR", L"Цвет фона по умолчанию", L"Цвет фона по умолчанию", -1, golden::N,
     golden::kNone, false, nullptr},
    {L"MENU:HELP:LICENSE", L"Лицензионное соглашение", L"", 3, golden::N, golden::Ctrl(76), false, nullptr},
    {L"MENU:HELP:SEP1", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:HELP:HOMEPAGE", L"Посетить домашнюю страничку", L"", 4, golden::N, golden::kNone, false, nullptr},
    {L"MENU:HELP:SENDMAIL", L"Написать письмо автору", L"", 5, golden::N, golden::kNone, false, nullptr},
    {L"MENU:HELP:SEP2", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"MENU:HELP:ABOUT", L"О программе", L"", 6, golden::N, golden::Ctrl(112), false, nullptr},
    {L"TOOLBAR:SEP1", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"TOOLBAR:LOAD", L"Загрузить", L"Загрузить установленные шрифты", 0, golden::N, golden::kNone, true, nullptr},
    {L"TOOLBAR:SEP2", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"TOOLBAR:LICENSE", L"", L"Лицензионное соглашение", 2, golden::N, golden::kNone, false, nullptr},
    {L"TOOLBAR:HOMEPAGE", L"", L"Посетить домашнюю страничку", 3, golden::N, golden::kNone, false, nullptr},
    {L"TOOLBAR:SENDMAIL", L"", L"Написать письмо автору", 4, golden::N, golden::kNone, false, nullptr},
    {L"TOOLBAR:ABOUT", L"", L"О программе", 5, golden::N, golden::kNone, false, nullptr},
    {L"TOOLBAR:SEP3", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
    {L"TOOLBAR:EXIT", L"Выход", L"Выход", 6, golden::N, golden::kNone, true, nullptr},
    {L"TOOLBAR:SEP4", L"", L"", -1, golden::S, golden::kNone, false, nullptr},
};

// The items whose mark the load restores from a stored value: check and option items.
inline bool IsMarkedItem(const GoldenCommand& command) {
  // In the table these are exactly the rows that have a setting, so a caller may use the setting's
  // name of a marked item without testing it for nullptr. A new check or option row has to keep
  // this so.
  return command.style == ButtonStyle::Check || command.style == ButtonStyle::Option;
}

// A command's position in the button list and its menu item's id: its row's in this table, from 1.
inline int GoldenPosition(const std::wstring& key) {
  for (size_t i = 0; i < std::size(kGoldenCommands); ++i)
    if (kGoldenCommands[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

// The items of one drop-down, by its key with the colon ("MENU:TEXT:"), in their order.
inline std::vector<GoldenCommand> GoldenItemsOf(const std::wstring& dropDown) {
  std::vector<GoldenCommand> items;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. Deeper levels match too: "MENU:SERVICE:" gives seven rows, the two submenus and their
  // five items. Without the final colon the title's own row would be included, and an empty string
  // selects the whole table.
  for (const GoldenCommand& command : kGoldenCommands)
    if (std::wstring(command.key).rfind(dropDown, 0) == 0) items.push_back(command);
  // The rows are copies, but their strings are literals, so the pointers stay valid however long
  // the caller keeps them.
  return items;
}

// The side each item of `dropDown` shows its icon at: `side` for an item with one, 0 for one without.
inline std::vector<int> GoldenIconSides(const std::wstring& dropDown, int side) {
  std::vector<int> sides;
  for (const GoldenCommand& command : GoldenItemsOf(dropDown)) sides.push_back(command.icon >= 0 ? side : 0);
  return sides;
}

// Where `key` stands among the items of `dropDown`, from 0; -1 when it is not one of them.
inline int GoldenPlaceIn(const std::wstring& dropDown, const std::wstring& key) {
  const std::vector<GoldenCommand> items = GoldenItemsOf(dropDown);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].key == key) return static_cast<int>(i);
  return -1;
}

// The six text sets' items, in their order: "Текст просмотра" up to its separator.
inline std::vector<GoldenCommand> GoldenTextSetItems() {
  std::vector<GoldenCommand> items = GoldenItemsOf(L"MENU:TEXT:");
  items.resize(6);
  return items;
}
