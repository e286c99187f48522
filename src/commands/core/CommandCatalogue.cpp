#include "commands/core/CommandCatalogue.h"

#include "commands/core/CommandKey.h"
#include "commands/core/Shortcuts.h"

namespace {
constexpr ButtonStyle kNormal = ButtonStyle::Normal;
constexpr ButtonStyle kSeparator = ButtonStyle::Separator;
constexpr ButtonStyle kCheck = ButtonStyle::Check;
constexpr ButtonStyle kOption = ButtonStyle::Option;
constexpr Shortcut kNone{};
constexpr wchar_t kNoText[] = L"";
constexpr CommandAction kNothing = CommandAction::None;
constexpr CommandAction kLoadFonts = CommandAction::LoadFonts;
constexpr CommandAction kExit = CommandAction::Exit;
constexpr CommandAction kOnTop = CommandAction::OnTop;
constexpr CommandAction kToolbar = CommandAction::Toolbar;
constexpr CommandAction kTextSet = CommandAction::TextSet;
constexpr CommandAction kFontSize = CommandAction::FontSize;
constexpr CommandAction kSetting = CommandAction::Setting;
constexpr CommandAction kFontColour = CommandAction::FontColour;
constexpr CommandAction kBackColour = CommandAction::BackColour;
constexpr CommandAction kLicense = CommandAction::License;
constexpr CommandAction kHomePage = CommandAction::HomePage;
constexpr CommandAction kSendMail = CommandAction::SendMail;
constexpr CommandAction kAbout = CommandAction::About;
}  // namespace

// Icons of the MENU rows are menu image list positions, those of the TOOLBAR rows toolbar ones.
const std::array<CommandRow, kCommandCount> kCommandTable{{
    {L"MENU:FILE", L"Файл", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:VIEW", L"Вид", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:TEXT", L"Текст просмотра", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:FONTSIZE", L"Размер шрифта", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:SERVICE", L"Сервис", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:HELP", L"Справка", kNoText, -1, kNormal, kNone, true, kNothing},
    {L"MENU:FILE:LOADFONTS", L"Загрузить шрифты", kNoText, 0, kNormal, {'L', kCtrlKey}, false, kLoadFonts},
    {L"MENU:FILE:SEP1", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"MENU:FILE:EXIT", L"Выход", kNoText, 1, kNormal, {kKeyF4, kAltKey}, false, kExit},
    {L"MENU:VIEW:ONTOP", L"Поверх всех окон", kNoText, -1, kCheck, kNone, false, kOnTop},
    {L"MENU:VIEW:SEP1", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"MENU:VIEW:TOOLBAR", L"Панель инструментов", kNoText, -1, kCheck, kNone, false, kToolbar},
    {L"MENU:TEXT:FIGURES", L"Цифры", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:TEXT:SYMBOLS", L"Символы", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:TEXT:RUSSMALL", L"Русский алфавит [строчные]", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:TEXT:RUSBIG", L"Русский алфавит [прописные]", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:TEXT:ENGSMALL", L"Английский алфавит [строчные]", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:TEXT:ENGBIG", L"Английский алфавит [прописные]", kNoText, -1, kCheck, kNone, false, kTextSet},
    {L"MENU:FONTSIZE:10", L"10", kNoText, -1, kOption, {'1', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:12", L"12", kNoText, -1, kOption, {'2', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:14", L"14", kNoText, -1, kOption, {'3', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:18", L"18", kNoText, -1, kOption, {'4', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:20", L"20", kNoText, -1, kOption, {'5', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:22", L"22", kNoText, -1, kOption, {'6', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:24", L"24", kNoText, -1, kOption, {'7', kCtrlKey}, false, kFontSize},
    {L"MENU:FONTSIZE:26", L"26", kNoText, -1, kOption, {'8', kCtrlKey}, false, kFontSize},
    {L"MENU:SERVICE:SETTINGS", L"Общие параметры", kNoText, -1, kNormal, kNone, false, kNothing},
    {L"MENU:SERVICE:SETTINGS:SAVESIZE", L"Запоминать положение на экране", L"Запоминать положение программы на экране",
     -1, kCheck, kNone, false, kSetting},
    {L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"Разрешить запуск нескольких копий",
     L"Разрешить одновременный запуск нескольких копий программы", -1, kCheck, kNone, false, kSetting},
    {L"MENU:SERVICE:SETTINGS:LOADFONTS", L"Загружать шрифты при старте",
     L"Автоматически загружать список установленных шрифтов при запуске программы", -1, kCheck, kNone, false, kSetting},
    {L"MENU:SERVICE:COLOR", L"Цвета", kNoText, -1, kNormal, kNone, false, kNothing},
    {L"MENU:SERVICE:COLOR:FONTCOLOR", L"Цвет шрифта по умолчанию", L"Цвет шрифта по умолчанию", -1, kNormal, kNone,
     false, kFontColour},
    {L"MENU:SERVICE:COLOR:BACKCOLOR", L"Цвет фона по умолчанию", L"Цвет фона по умолчанию", -1, kNormal, kNone, false,
     kBackColour},
    {L"MENU:HELP:LICENSE", L"Лицензионное соглашение", kNoText, 3, kNormal, {'L', kCtrlKey}, false, kLicense},
    {L"MENU:HELP:SEP1", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"MENU:HELP:HOMEPAGE", L"Посетить домашнюю страничку", kNoText, 4, kNormal, kNone, false, kHomePage},
    {L"MENU:HELP:SENDMAIL", L"Написать письмо автору", kNoText, 5, kNormal, kNone, false, kSendMail},
    {L"MENU:HELP:SEP2", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"MENU:HELP:ABOUT", L"О программе", kNoText, 6, kNormal, {kKeyF1, kCtrlKey}, false, kAbout},
    {L"TOOLBAR:SEP1", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"TOOLBAR:LOAD", L"Загрузить", L"Загрузить установленные шрифты", 0, kNormal, kNone, true, kLoadFonts},
    {L"TOOLBAR:SEP2", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"TOOLBAR:LICENSE", kNoText, L"Лицензионное соглашение", 2, kNormal, kNone, false, kLicense},
    {L"TOOLBAR:HOMEPAGE", kNoText, L"Посетить домашнюю страничку", 3, kNormal, kNone, false, kHomePage},
    {L"TOOLBAR:SENDMAIL", kNoText, L"Написать письмо автору", 4, kNormal, kNone, false, kSendMail},
    {L"TOOLBAR:ABOUT", kNoText, L"О программе", 5, kNormal, kNone, false, kAbout},
    {L"TOOLBAR:SEP3", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
    {L"TOOLBAR:EXIT", L"Выход", L"Выход", 6, kNormal, kNone, true, kExit},
    {L"TOOLBAR:SEP4", kNoText, kNoText, -1, kSeparator, kNone, false, kNothing},
}};

void DefineCommandButtons(ButtonList& buttons) {
  for (const CommandRow& row : kCommandTable) {
    Button& button = buttons.Add(row.key, row.icon, row.caption, row.style, row.toolTip, row.shortcut);
    if (row.captionOnBar) button.SetShowCaptionInToolbar(true);
  }
}

void AttachChildButtons(CommandLists& lists, const std::wstring& parentKey, Button* parent) {
  const size_t childSegments = SplitCommandKey(parentKey).size() + 1;
  const std::wstring prefix = parentKey + L":";
  Bar* bar = nullptr;
  for (int position = 1; position <= lists.buttons.Count(); ++position) {
    Button& button = lists.buttons.Item(position);
    if (button.Key().compare(0, prefix.size(), prefix) != 0) continue;
    if (SplitCommandKey(button.Key()).size() != childSegments) continue;
    if (!bar) {
      bar = &lists.bars.Add(parentKey, parentKey);
      if (parent) parent->SetDropDown(bar);
    }
    bar->Append(button);
    AttachChildButtons(lists, button.Key(), &button);
  }
}

void AssembleCommandBars(CommandLists& lists) {
  AttachChildButtons(lists, kMenuBarKey, nullptr);
  AttachChildButtons(lists, kToolbarBarKey, nullptr);
}
