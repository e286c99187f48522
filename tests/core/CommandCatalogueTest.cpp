#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/core/CommandCatalogue.h"
#include "commands/core/CommandKey.h"
#include "commands/core/Shortcuts.h"
#include "core/AppError.h"
#include "support/Printers.h"

namespace {

std::vector<std::wstring> Keys(const BarButtonList& buttons) {
  std::vector<std::wstring> keys;
  for (const Button* b : buttons) keys.push_back(b->Key());
  return keys;
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    DefineCommandButtons(lists.buttons);
    AssembleCommandBars(lists);
  }
  const Button& At(const wchar_t* key) const { return lists.buttons.Item(key); }
  CommandLists lists;
};

TEST(SplitCommandKey, KeepsEmptySegmentsAndCase) {
  using Segments = std::vector<std::wstring>;
  EXPECT_EQ(SplitCommandKey(L"MENU:FILE:EXIT"), (Segments{L"MENU", L"FILE", L"EXIT"}));
  EXPECT_EQ(SplitCommandKey(L"TOOLBAR"), (Segments{L"TOOLBAR"}));
  EXPECT_EQ(SplitCommandKey(L""), (Segments{L""}));
  EXPECT_EQ(SplitCommandKey(L"A::b"), (Segments{L"A", L"", L"b"}));
  EXPECT_EQ(SplitCommandKey(L"MENU:"), (Segments{L"MENU", L""}));
  EXPECT_EQ(SplitCommandKey(L":"), (Segments{L"", L""}));
}

TEST(CommandIcons, GrowWithTheDpi) {
  struct Case {
    int dpi, menu, toolbar;
  };
  for (const Case& c : {Case{96, 16, 32}, Case{120, 20, 40}, Case{144, 24, 48}, Case{168, 28, 56}, Case{192, 32, 64},
                        Case{72, 12, 24}, Case{100, 17, 33}}) {
    EXPECT_EQ(ScaleToDpi(kMenuIconSize, c.dpi), c.menu) << c.dpi;
    EXPECT_EQ(ScaleToDpi(kToolbarIconSize, c.dpi), c.toolbar) << c.dpi;
  }
}

TEST_F(Catalogue, DefinesTheFortyNineKeysInOrder) {
  const std::vector<std::wstring> expected{L"MENU:FILE",
                                           L"MENU:VIEW",
                                           L"MENU:TEXT",
                                           L"MENU:FONTSIZE",
                                           L"MENU:SERVICE",
                                           L"MENU:HELP",
                                           L"MENU:FILE:LOADFONTS",
                                           L"MENU:FILE:SEP1",
                                           L"MENU:FILE:EXIT",
                                           L"MENU:VIEW:ONTOP",
                                           L"MENU:VIEW:SEP1",
                                           L"MENU:VIEW:TOOLBAR",
                                           L"MENU:TEXT:FIGURES",
                                           L"MENU:TEXT:SYMBOLS",
                                           L"MENU:TEXT:RUSSMALL",
                                           L"MENU:TEXT:RUSBIG",
                                           L"MENU:TEXT:ENGSMALL",
                                           L"MENU:TEXT:ENGBIG",
                                           L"MENU:FONTSIZE:10",
                                           L"MENU:FONTSIZE:12",
                                           L"MENU:FONTSIZE:14",
                                           L"MENU:FONTSIZE:18",
                                           L"MENU:FONTSIZE:20",
                                           L"MENU:FONTSIZE:22",
                                           L"MENU:FONTSIZE:24",
                                           L"MENU:FONTSIZE:26",
                                           L"MENU:SERVICE:SETTINGS",
                                           L"MENU:SERVICE:SETTINGS:SAVESIZE",
                                           L"MENU:SERVICE:SETTINGS:MANYCOPIES",
                                           L"MENU:SERVICE:SETTINGS:LOADFONTS",
                                           L"MENU:SERVICE:COLOR",
                                           L"MENU:SERVICE:COLOR:FONTCOLOR",
                                           L"MENU:SERVICE:COLOR:BACKCOLOR",
                                           L"MENU:HELP:LICENSE",
                                           L"MENU:HELP:SEP1",
                                           L"MENU:HELP:HOMEPAGE",
                                           L"MENU:HELP:SENDMAIL",
                                           L"MENU:HELP:SEP2",
                                           L"MENU:HELP:ABOUT",
                                           L"TOOLBAR:SEP1",
                                           L"TOOLBAR:LOAD",
                                           L"TOOLBAR:SEP2",
                                           L"TOOLBAR:LICENSE",
                                           L"TOOLBAR:HOMEPAGE",
                                           L"TOOLBAR:SENDMAIL",
                                           L"TOOLBAR:ABOUT",
                                           L"TOOLBAR:SEP3",
                                           L"TOOLBAR:EXIT",
                                           L"TOOLBAR:SEP4"};
  ASSERT_EQ(lists.buttons.Count(), 49);
  for (int i = 1; i <= 49; ++i) {
    EXPECT_EQ(lists.buttons.Item(i).Key(), expected[i - 1]);
    EXPECT_EQ(lists.buttons.Item(i).Position(), i);
  }
}

TEST_F(Catalogue, FieldsFollowTheCommandTable) {
  const std::map<std::wstring, int> icons{
      {L"MENU:FILE:LOADFONTS", 0}, {L"MENU:FILE:EXIT", 1},   {L"MENU:HELP:LICENSE", 3}, {L"MENU:HELP:HOMEPAGE", 4},
      {L"MENU:HELP:SENDMAIL", 5},  {L"MENU:HELP:ABOUT", 6},  {L"TOOLBAR:LOAD", 0},      {L"TOOLBAR:LICENSE", 2},
      {L"TOOLBAR:HOMEPAGE", 3},    {L"TOOLBAR:SENDMAIL", 4}, {L"TOOLBAR:ABOUT", 5},     {L"TOOLBAR:EXIT", 6}};
  const std::set<std::wstring> checks{L"MENU:VIEW:ONTOP",
                                      L"MENU:VIEW:TOOLBAR",
                                      L"MENU:TEXT:FIGURES",
                                      L"MENU:TEXT:SYMBOLS",
                                      L"MENU:TEXT:RUSSMALL",
                                      L"MENU:TEXT:RUSBIG",
                                      L"MENU:TEXT:ENGSMALL",
                                      L"MENU:TEXT:ENGBIG",
                                      L"MENU:SERVICE:SETTINGS:SAVESIZE",
                                      L"MENU:SERVICE:SETTINGS:MANYCOPIES",
                                      L"MENU:SERVICE:SETTINGS:LOADFONTS"};
  const std::map<std::wstring, Shortcut> shortcuts{
      {L"MENU:FILE:LOADFONTS", {76, 2}}, {L"MENU:FILE:EXIT", {115, 4}},   {L"MENU:FONTSIZE:10", {49, 2}},
      {L"MENU:FONTSIZE:12", {50, 2}},    {L"MENU:FONTSIZE:14", {51, 2}},  {L"MENU:FONTSIZE:18", {52, 2}},
      {L"MENU:FONTSIZE:20", {53, 2}},    {L"MENU:FONTSIZE:22", {54, 2}},  {L"MENU:FONTSIZE:24", {55, 2}},
      {L"MENU:FONTSIZE:26", {56, 2}},    {L"MENU:HELP:LICENSE", {76, 2}}, {L"MENU:HELP:ABOUT", {112, 2}}};
  const std::set<std::wstring> captionOnBar{L"MENU:FILE",    L"MENU:VIEW", L"MENU:TEXT",    L"MENU:FONTSIZE",
                                            L"MENU:SERVICE", L"MENU:HELP", L"TOOLBAR:LOAD", L"TOOLBAR:EXIT"};
  for (int i = 1; i <= lists.buttons.Count(); ++i) {
    const Button& b = lists.buttons.Item(i);
    SCOPED_TRACE(std::string(b.Key().begin(), b.Key().end()));
    const std::wstring last = SplitCommandKey(b.Key()).back();
    const bool separator = last.rfind(L"SEP", 0) == 0;
    const bool option = b.Key().rfind(L"MENU:FONTSIZE:", 0) == 0;
    const ButtonStyle style = separator               ? ButtonStyle::Separator
                              : checks.count(b.Key()) ? ButtonStyle::Check
                              : option                ? ButtonStyle::Option
                                                      : ButtonStyle::Normal;
    EXPECT_EQ(b.Style(), style);
    EXPECT_EQ(b.Icon(), icons.count(b.Key()) ? icons.at(b.Key()) : -1);
    EXPECT_EQ(b.GetShortcut(), shortcuts.count(b.Key()) ? shortcuts.at(b.Key()) : Shortcut{});
    EXPECT_EQ(b.ShowCaptionInToolbar(), captionOnBar.count(b.Key()) == 1);
    EXPECT_FALSE(b.Checked());
  }
}

TEST_F(Catalogue, CaptionsAndToolTipsAreExactlyTheCatalogues) {
  struct Texts {
    const wchar_t* key;
    const wchar_t* caption;
    const wchar_t* toolTip;
  };
  const Texts table[] = {
      {L"MENU:FILE", L"Файл", L""},
      {L"MENU:VIEW", L"Вид", L""},
      {L"MENU:TEXT", L"Текст просмотра", L""},
      {L"MENU:FONTSIZE", L"Размер шрифта", L""},
      {L"MENU:SERVICE", L"Сервис", L""},
      {L"MENU:HELP", L"Справка", L""},
      {L"MENU:FILE:LOADFONTS", L"Загрузить шрифты", L""},
      {L"MENU:FILE:SEP1", L"", L""},
      {L"MENU:FILE:EXIT", L"Выход", L""},
      {L"MENU:VIEW:ONTOP", L"Поверх всех окон", L""},
      {L"MENU:VIEW:SEP1", L"", L""},
      {L"MENU:VIEW:TOOLBAR", L"Панель инструментов", L""},
      {L"MENU:TEXT:FIGURES", L"Цифры", L""},
      {L"MENU:TEXT:SYMBOLS", L"Символы", L""},
      {L"MENU:TEXT:RUSSMALL", L"Русский алфавит [строчные]", L""},
      {L"MENU:TEXT:RUSBIG", L"Русский алфавит [прописные]", L""},
      {L"MENU:TEXT:ENGSMALL", L"Английский алфавит [строчные]", L""},
      {L"MENU:TEXT:ENGBIG", L"Английский алфавит [прописные]", L""},
      {L"MENU:FONTSIZE:10", L"10", L""},
      {L"MENU:FONTSIZE:12", L"12", L""},
      {L"MENU:FONTSIZE:14", L"14", L""},
      {L"MENU:FONTSIZE:18", L"18", L""},
      {L"MENU:FONTSIZE:20", L"20", L""},
      {L"MENU:FONTSIZE:22", L"22", L""},
      {L"MENU:FONTSIZE:24", L"24", L""},
      {L"MENU:FONTSIZE:26", L"26", L""},
      {L"MENU:SERVICE:SETTINGS", L"Общие параметры", L""},
      {L"MENU:SERVICE:SETTINGS:SAVESIZE", L"Запоминать положение на экране",
       L"Запоминать положение программы на экране"},
      {L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"Разрешить запуск нескольких копий",
       L"Разрешить одновременный запуск нескольких копий программы"},
      {L"MENU:SERVICE:SETTINGS:LOADFONTS", L"Загружать шрифты при старте",
       L"Автоматически загружать список установленных шрифтов при запуске программы"},
      {L"MENU:SERVICE:COLOR", L"Цвета", L""},
      {L"MENU:SERVICE:COLOR:FONTCOLOR", L"Цвет шрифта по умолчанию", L"Цвет шрифта по умолчанию"},
      {L"MENU:SERVICE:COLOR:BACKCOLOR", L"Цвет фона по умолчанию", L"Цвет фона по умолчанию"},
      {L"MENU:HELP:LICENSE", L"Лицензионное соглашение", L""},
      {L"MENU:HELP:SEP1", L"", L""},
      {L"MENU:HELP:HOMEPAGE", L"Посетить домашнюю страничку", L""},
      {L"MENU:HELP:SENDMAIL", L"Написать письмо автору", L""},
      {L"MENU:HELP:SEP2", L"", L""},
      {L"MENU:HELP:ABOUT", L"О программе", L""},
      {L"TOOLBAR:SEP1", L"", L""},
      {L"TOOLBAR:LOAD", L"Загрузить", L"Загрузить установленные шрифты"},
      {L"TOOLBAR:SEP2", L"", L""},
      {L"TOOLBAR:LICENSE", L"", L"Лицензионное соглашение"},
      {L"TOOLBAR:HOMEPAGE", L"", L"Посетить домашнюю страничку"},
      {L"TOOLBAR:SENDMAIL", L"", L"Написать письмо автору"},
      {L"TOOLBAR:ABOUT", L"", L"О программе"},
      {L"TOOLBAR:SEP3", L"", L""},
      {L"TOOLBAR:EXIT", L"Выход", L"Выход"},
      {L"TOOLBAR:SEP4", L"", L""},
  };
  ASSERT_EQ(std::size(table), static_cast<size_t>(lists.buttons.Count()));
  for (int i = 1; i <= lists.buttons.Count(); ++i) {
    const Button& b = lists.buttons.Item(i);
    const Texts& row = table[i - 1];
    SCOPED_TRACE(std::string(b.Key().begin(), b.Key().end()));
    EXPECT_EQ(b.Key(), row.key);
    EXPECT_EQ(b.Caption(), row.caption);
    EXPECT_EQ(b.ToolTip(), row.toolTip);
  }
}

TEST_F(Catalogue, AssemblesTenBarsDepthFirstWithButtonsInCatalogueOrder) {
  using Keys_ = std::vector<std::wstring>;
  const std::vector<std::pair<std::wstring, Keys_>> expected{
      {L"MENU", {L"MENU:FILE", L"MENU:VIEW", L"MENU:TEXT", L"MENU:FONTSIZE", L"MENU:SERVICE", L"MENU:HELP"}},
      {L"MENU:FILE", {L"MENU:FILE:LOADFONTS", L"MENU:FILE:SEP1", L"MENU:FILE:EXIT"}},
      {L"MENU:VIEW", {L"MENU:VIEW:ONTOP", L"MENU:VIEW:SEP1", L"MENU:VIEW:TOOLBAR"}},
      {L"MENU:TEXT",
       {L"MENU:TEXT:FIGURES", L"MENU:TEXT:SYMBOLS", L"MENU:TEXT:RUSSMALL", L"MENU:TEXT:RUSBIG", L"MENU:TEXT:ENGSMALL",
        L"MENU:TEXT:ENGBIG"}},
      {L"MENU:FONTSIZE",
       {L"MENU:FONTSIZE:10", L"MENU:FONTSIZE:12", L"MENU:FONTSIZE:14", L"MENU:FONTSIZE:18", L"MENU:FONTSIZE:20",
        L"MENU:FONTSIZE:22", L"MENU:FONTSIZE:24", L"MENU:FONTSIZE:26"}},
      {L"MENU:SERVICE", {L"MENU:SERVICE:SETTINGS", L"MENU:SERVICE:COLOR"}},
      {L"MENU:SERVICE:SETTINGS",
       {L"MENU:SERVICE:SETTINGS:SAVESIZE", L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"MENU:SERVICE:SETTINGS:LOADFONTS"}},
      {L"MENU:SERVICE:COLOR", {L"MENU:SERVICE:COLOR:FONTCOLOR", L"MENU:SERVICE:COLOR:BACKCOLOR"}},
      {L"MENU:HELP",
       {L"MENU:HELP:LICENSE", L"MENU:HELP:SEP1", L"MENU:HELP:HOMEPAGE", L"MENU:HELP:SENDMAIL", L"MENU:HELP:SEP2",
        L"MENU:HELP:ABOUT"}},
      {L"TOOLBAR",
       {L"TOOLBAR:SEP1", L"TOOLBAR:LOAD", L"TOOLBAR:SEP2", L"TOOLBAR:LICENSE", L"TOOLBAR:HOMEPAGE", L"TOOLBAR:SENDMAIL",
        L"TOOLBAR:ABOUT", L"TOOLBAR:SEP3", L"TOOLBAR:EXIT", L"TOOLBAR:SEP4"}},
  };
  ASSERT_EQ(lists.bars.Count(), 10);
  for (int i = 1; i <= 10; ++i) {
    const Bar& bar = lists.bars.Item(i);
    EXPECT_EQ(bar.Key(), expected[i - 1].first);
    EXPECT_EQ(bar.Title(), expected[i - 1].first) << "a bar's title is its key's text";
    EXPECT_EQ(Keys(bar.Buttons()), expected[i - 1].second);
    if (bar.Key() != kMenuBarKey && bar.Key() != kToolbarBarKey) {
      EXPECT_EQ(At(bar.Key().c_str()).DropDown(), &bar) << "the parent opens its bar";
    }
  }
  EXPECT_EQ(&lists.bars.Item(L"TOOLBAR"), &lists.bars.Item(10));
  const BarButtonList& toolbar = lists.bars.Item(L"TOOLBAR").Buttons();
  EXPECT_EQ(toolbar.Item(1).Style(), ButtonStyle::Separator);
  EXPECT_EQ(toolbar.Item(toolbar.Count()).Style(), ButtonStyle::Separator);
  EXPECT_EQ(At(L"MENU:FILE:EXIT").DropDown(), nullptr) << "a key without children opens nothing";
  EXPECT_EQ(At(L"TOOLBAR:LOAD").DropDown(), nullptr);
}

// Read from the table itself: the button list refuses a key it holds, so a key listed twice would stop the
// fixture before any check of the list could see it.
TEST(CommandTable, ListsEachKeyOnce) {
  std::set<std::wstring> keys;
  for (const CommandRow& row : kCommandTable) EXPECT_TRUE(keys.insert(row.key).second) << "listed twice: " << row.key;
}

TEST_F(Catalogue, KeysAreUniqueAndTakenOrNumericKeysAreRefused) {
  struct Case {
    const wchar_t* key;
    long number;  // 0: accepted
  };
  const Case cases[] = {{L"MENU:FILE:EXIT", kKeyTakenError},
                        {L"TOOLBAR", 0},
                        {L"12", kNumericKeyError},
                        {L" 7 ", kNumericKeyError},
                        {L"-3", kNumericKeyError},
                        {L"1.5", kNumericKeyError},
                        {L"1e3", kNumericKeyError},
                        {L"12A", 0},
                        {L"MENU:12", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key, c.key + wcslen(c.key)));
    const int before = lists.buttons.Count();
    try {
      lists.buttons.Add(c.key, -1, L"", ButtonStyle::Normal);
      EXPECT_EQ(c.number, 0) << "accepted";
      EXPECT_EQ(lists.buttons.Count(), before + 1);
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), c.number);
      EXPECT_NE(error.description().find(c.key), std::wstring::npos) << "the error names the key";
      EXPECT_EQ(lists.buttons.Count(), before);
    }
  }
  EXPECT_EQ(lists.buttons.Item(L"MENU:FILE:EXIT").Position(), 9) << "the refusal left the first one alone";
}

TEST_F(Catalogue, MissingItemsAreErrorsNotCrashes) {
  const auto numberOf = [](auto&& lookUp) {
    try {
      lookUp();
    } catch (const AppError& error) {
      return error.number();
    }
    return 0L;
  };
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(L"MENU:FILE:OPEN"); }), kInvalidItemError);
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(L"menu:file:exit"); }), kInvalidItemError) << "keys keep their case";
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(0); }), kPositionOutOfRangeError);
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(50); }), kPositionOutOfRangeError);
  EXPECT_EQ(numberOf([&] { lists.bars.Item(L"CHEVRON"); }), kInvalidItemError);
  EXPECT_EQ(numberOf([&] { lists.bars.Item(L"MENU:FILE").Buttons().Item(4); }), kPositionOutOfRangeError);
}

}  // namespace
