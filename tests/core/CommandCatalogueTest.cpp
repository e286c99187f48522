/*
 * Checks the command catalogue from its table to the finished menu and toolbar. Colon-separated
 * keys carry the structure: the rows become buttons, and the bars are then assembled from those
 * buttons by their keys. The tests compare both results with a separately kept golden list, and
 * also cover the lookups from an action, setting or text set back to its row. The rest is about
 * refusals, where a wrong key or number must raise an AppError with a given number and text and
 * leave the list unchanged. Positions in the lists count from 1, while the arrays here count from
 * 0.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "commands/core/CommandCatalogue.h"
#include "commands/core/CommandKey.h"
#include "commands/core/Shortcuts.h"
#include "core/AppError.h"
#include "support/GoldenCommands.h"
#include "support/Printers.h"

namespace {

std::vector<std::wstring> Keys(const BarButtonList& buttons) {
  std::vector<std::wstring> keys;
  for (const Button* b : buttons) keys.push_back(b->Key());
  return keys;
}

// The test framework builds a new fixture for each test, so a test may add buttons without
// disturbing the others.
class Catalogue : public ::testing::Test {
 protected:
  // The buttons must come first, because the bars are put together from the ones already in the
  // list.
  void SetUp() override {
    DefineCommandButtons(lists.buttons);
    AssembleCommandBars(lists);
  }
  // An unknown key raises AppError here, so a mistyped key fails the test instead of giving a null
  // button.
  const Button& At(const wchar_t* key) const { return lists.buttons.Item(key); }
  CommandLists lists;
};

// The number of segments is the number of colons plus one. That holds at the edges too: an empty
// key is one empty segment, and a lone colon is two.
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
  // Sizes are scaled by dpi / 96 and rounded to the nearest pixel: at 100 dpi 16 becomes 16.67 and
  // so 17, while 32 becomes 33.33 and so 33.
  for (const Case& c : {Case{96, 16, 32}, Case{120, 20, 40}, Case{144, 24, 48}, Case{168, 28, 56}, Case{192, 32, 64},
                        Case{72, 12, 24}, Case{100, 17, 33}}) {
    EXPECT_EQ(ScaleToDpi(kMenuIconSize, c.dpi), c.menu) << c.dpi;
    EXPECT_EQ(ScaleToDpi(kToolbarIconSize, c.dpi), c.toolbar) << c.dpi;
  }
}

std::wstring OrNothing(const wchar_t* text) { return text ? text : L"(none)"; }

TEST_F(Catalogue, EveryButtonIsItsRowOfTheDesign) {
  // This has to stop the test on a mismatch, because the loop below asks for a button for each
  // golden row.
  ASSERT_EQ(static_cast<size_t>(lists.buttons.Count()), std::size(kGoldenCommands));
  for (size_t i = 0; i < std::size(kGoldenCommands); ++i) {
    const GoldenCommand& expected = kGoldenCommands[i];
    const Button& b = lists.buttons.Item(static_cast<int>(i) + 1);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ": " << expected.key);
    EXPECT_EQ(b.Key(), expected.key);
    EXPECT_EQ(b.Caption(), expected.caption);
    EXPECT_EQ(b.ToolTip(), expected.toolTip);
    EXPECT_EQ(b.Icon(), expected.icon);
    EXPECT_EQ(b.Style(), expected.style);
    EXPECT_EQ(b.GetShortcut(), expected.shortcut);
    EXPECT_EQ(b.ShowCaptionInToolbar(), expected.captionOnBar);
    EXPECT_FALSE(b.Checked());
    // Stops here on null, since the next checks read through the pointer.
    ASSERT_NE(b.Command(), nullptr);
    EXPECT_EQ(b.Command()->key, b.Key()) << "the button points at its own row";
    EXPECT_EQ(OrNothing(b.Command()->setting), OrNothing(expected.setting));
  }
}

// The sizes as the design lists them, each with its shortcut; no other row stores a size.
TEST_F(Catalogue, SizeItemsStoreTheDesignsSizesAndSampleItemsAddTheirSet) {
  struct SizeItem {
    const wchar_t* fontSize;
    Shortcut shortcut;
  };
  const std::map<std::wstring, SizeItem> sizes{
      {L"MENU:FONTSIZE:10", {L"10", golden::Ctrl('1')}}, {L"MENU:FONTSIZE:12", {L"12", golden::Ctrl('2')}},
      {L"MENU:FONTSIZE:14", {L"14", golden::Ctrl('3')}}, {L"MENU:FONTSIZE:18", {L"18", golden::Ctrl('4')}},
      {L"MENU:FONTSIZE:20", {L"20", golden::Ctrl('5')}}, {L"MENU:FONTSIZE:22", {L"22", golden::Ctrl('6')}},
      {L"MENU:FONTSIZE:24", {L"24", golden::Ctrl('7')}}, {L"MENU:FONTSIZE:26", {L"26", golden::Ctrl('8')}}};
  const std::map<std::wstring, const TextSet*> sets{
      {L"MENU:TEXT:FIGURES", &kFigures},       {L"MENU:TEXT:SYMBOLS", &kSymbols},
      {L"MENU:TEXT:RUSSMALL", &kRussianSmall}, {L"MENU:TEXT:RUSBIG", &kRussianBig},
      {L"MENU:TEXT:ENGSMALL", &kEnglishSmall}, {L"MENU:TEXT:ENGBIG", &kEnglishBig}};
  // The loop runs over the table, not over the expected sizes, so a size missing from the table
  // would go unnoticed in it. Counting the matches and expecting 8 closes that gap.
  int sizeRows = 0;
  for (const CommandRow& row : kCommandTable) {
    SCOPED_TRACE(testing::Message() << row.key);
    const auto size = sizes.find(row.key);
    if (size == sizes.end()) {
      EXPECT_EQ(row.fontSize, nullptr);
    } else {
      ++sizeRows;
      EXPECT_EQ(OrNothing(row.fontSize), size->second.fontSize);
      EXPECT_EQ(row.shortcut, size->second.shortcut);
    }
    // Compares addresses: a row must point at the very set named above, and a row outside the map
    // must have none.
    EXPECT_EQ(row.textSet, sets.count(row.key) ? sets.at(row.key) : nullptr);
  }
  EXPECT_EQ(sizeRows, 8);
  for (const auto& [key, set] : sets) EXPECT_EQ(std::wstring(RowOf(*set).key), key);
  // RowOf looks for the address of a set, so this local one matches no row whatever its characters
  // are.
  const TextSet unlisted{L"0123456789 "};
  EXPECT_THROW(RowOf(unlisted), std::logic_error) << "a set is known by its place, not its text";
  // Each setting a row writes is found by its whole name, though several begin alike ("Text", "Show").
  for (const Preference& setting : pref::kAllPreferences)
    for (const CommandRow& row : kCommandTable)
      if (row.setting && std::wstring(row.setting) == setting.name) {
        EXPECT_EQ(std::wstring(RowOf(setting).setting), setting.name);
        // One row that writes the setting is enough to show that RowOf must find it. Settings that
        // no row writes never get to the lookup, which would throw for them.
        break;
      }
  EXPECT_THROW(RowOf(pref::MainLeft), std::logic_error) << "no item writes the window's place";
}

// An action that several rows run is found at its menu item, the first of them.
TEST(CommandTable, TheFirstRowOfAnActionIsItsMenuItem) {
  // None leads to MENU:FILE because that is the first row in the table without an action of its
  // own. For FontSize, which the size items share, it is the item for 10. Moving rows in the table
  // can therefore change what FirstRowOf returns.
  const std::pair<CommandAction, const wchar_t*> firstRows[] = {
      {CommandAction::None, L"MENU:FILE"},
      {CommandAction::LoadFonts, L"MENU:FILE:LOADFONTS"},
      {CommandAction::Exit, L"MENU:FILE:EXIT"},
      {CommandAction::OwnText, L"MENU:TEXT:OWN"},
      {CommandAction::FontSize, L"MENU:FONTSIZE:10"},
      {CommandAction::License, L"MENU:HELP:LICENSE"},
      {CommandAction::About, L"MENU:HELP:ABOUT"},
      {CommandAction::BackColour, L"MENU:SERVICE:COLOR:BACKCOLOR"},
  };
  for (const auto& [action, key] : firstRows) EXPECT_EQ(std::wstring(FirstRowOf(action).key), key);
  // A value that no row holds, to reach the path where the search ends without a match.
  EXPECT_THROW(FirstRowOf(static_cast<CommandAction>(-1)), std::logic_error);
}

// A bar takes the keys one level below its own, never those that only begin with the same letters.
TEST(CommandBars, AChildKeyContinuesItsParentsKeyAfterAColon) {
  CommandLists lists;
  // AB:Y shares the first letter but has no colon after it, B:A:W holds the name further in, and
  // A:X:Z lies two levels down, so bar A gets A:X alone. A:X then gets a bar of its own for A:X:Z,
  // which has no children and adds none: two bars in all.
  for (const wchar_t* key : {L"A", L"A:X", L"AB:Y", L"A:X:Z", L"B:A:W"})
    lists.buttons.Add(key, -1, L"", ButtonStyle::Normal);
  AttachChildButtons(lists, L"A", nullptr);
  ASSERT_EQ(lists.bars.Count(), 2);
  EXPECT_EQ(Keys(lists.bars.Item(L"A").Buttons()), std::vector<std::wstring>{L"A:X"});
  EXPECT_EQ(Keys(lists.bars.Item(L"A:X").Buttons()), std::vector<std::wstring>{L"A:X:Z"});
  EXPECT_EQ(lists.buttons.Item(L"A:X").DropDown(), &lists.bars.Item(L"A:X"));
}

// The design's rows under `barKey`, one level down, in the order of definition.
std::vector<std::wstring> GoldenChildrenOf(const std::wstring& barKey) {
  std::vector<std::wstring> keys;
  for (const GoldenCommand& command : kGoldenCommands) {
    const std::wstring key = command.key;
    // Cutting at the last colon leaves the parent's key: MENU:FILE:EXIT gives MENU:FILE. Comparing
    // the whole of it keeps out deeper levels and keys that are merely alike at the start.
    if (key.substr(0, key.rfind(L':')) == barKey) keys.push_back(key);
  }
  return keys;
}

TEST_F(Catalogue, AssemblesTenBarsDepthFirstWithButtonsInCatalogueOrder) {
  // Depth first means that the bars below MENU:SERVICE stand directly after it and before
  // MENU:HELP.
  const std::vector<std::wstring> expected{L"MENU",
                                           L"MENU:FILE",
                                           L"MENU:VIEW",
                                           L"MENU:TEXT",
                                           L"MENU:FONTSIZE",
                                           L"MENU:SERVICE",
                                           L"MENU:SERVICE:SETTINGS",
                                           L"MENU:SERVICE:COLOR",
                                           L"MENU:HELP",
                                           L"TOOLBAR"};
  ASSERT_EQ(lists.bars.Count(), 10);
  for (int i = 1; i <= 10; ++i) {
    const Bar& bar = lists.bars.Item(i);
    EXPECT_EQ(bar.Key(), expected[i - 1]);
    EXPECT_EQ(bar.Title(), expected[i - 1]) << "a bar's title is its key's text";
    EXPECT_EQ(Keys(bar.Buttons()), GoldenChildrenOf(expected[i - 1]));
    // The two top bars are left out, as no button opens them.
    if (bar.Key() != kMenuBarKey && bar.Key() != kToolbarBarKey) {
      EXPECT_EQ(At(bar.Key().c_str()).DropDown(), &bar) << "the parent opens its bar";
    }
  }
  // Compares addresses, so the key and the position must lead to the same bar and not to an equal
  // copy.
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
  // insert gives false in its second member when the key is already in the set.
  for (const CommandRow& row : kCommandTable) EXPECT_TRUE(keys.insert(row.key).second) << "listed twice: " << row.key;
}

TEST_F(Catalogue, KeysAreUniqueAndTakenOrNumericKeysAreRefused) {
  struct Case {
    const wchar_t* key;
    long number;  // 0: accepted; else Visual Basic's: 457 a key taken, 13 a type mismatch
  };
  // Signs, fractions, exponents and surrounding spaces still make a number, so " 7 " and "1e3" are
  // refused. One other character is enough to make a key, as in "12A". TOOLBAR is free although a
  // bar has that key, because the buttons keep their own list.
  const Case cases[] = {{L"MENU:FILE:EXIT", 457},
                        {L"TOOLBAR", 0},
                        {L"12", 13},
                        {L" 7 ", 13},
                        {L"-3", 13},
                        {L"1.5", 13},
                        {L"1e3", 13},
                        {L"12A", 0},
                        {L"MENU:12", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key, c.key + wcslen(c.key)));
    // Read again for each case, because the accepted keys stay in the list.
    const int before = lists.buttons.Count();
    try {
      lists.buttons.Add(c.key, -1, L"", ButtonStyle::Normal);
      // Reached only when Add did not throw, so a case that expects a refusal fails here.
      EXPECT_EQ(c.number, 0) << "accepted";
      EXPECT_EQ(lists.buttons.Count(), before + 1);
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), c.number);
      const std::wstring key = c.key;
      EXPECT_EQ(error.description(), c.number == 13 ? L"Ключ кнопки \"" + key + L"\" не может быть числом."
                                                    : L"Ключ кнопки \"" + key + L"\" уже занят.");
      EXPECT_EQ(lists.buttons.Count(), before);
    }
  }
  EXPECT_EQ(lists.buttons.Item(L"MENU:FILE:EXIT").Position(), GoldenPosition(L"MENU:FILE:EXIT"))
      << "the refusal left the first one alone";
}

TEST_F(Catalogue, MissingItemsAreErrorsNotCrashes) {
  // Gives the number of the AppError raised, or 0 when the lookup succeeds. The 0 has to be a
  // long, since both returns of the lambda must have the same type. Another kind of exception is
  // not caught and fails the test.
  const auto numberOf = [](auto&& lookUp) {
    try {
      lookUp();
    } catch (const AppError& error) {
      return error.number();
    }
    return 0L;
  };
  // Visual Basic's numbers: 5 an invalid call, 9 a subscript out of range.
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(L"MENU:FILE:NOSUCHITEM"); }), 5);
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(L"menu:file:exit"); }), 5) << "keys keep their case";
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(0); }), 9);
  const int past = static_cast<int>(std::size(kGoldenCommands)) + 1;
  // The last valid position, checked next to the first invalid one so that a limit off by one
  // shows on either side.
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(past - 1); }), 0);
  EXPECT_EQ(numberOf([&] { lists.buttons.Item(past); }), 9);
  // The check above has already shown that this lookup throws, so only the wording is left to
  // test.
  try {
    lists.buttons.Item(past);
  } catch (const AppError& error) {
    EXPECT_EQ(error.description(), L"Нет элемента с номером " + std::to_wstring(past) + L".");
  }
  EXPECT_EQ(numberOf([&] { lists.bars.Item(L"CHEVRON"); }), 5);
  try {
    lists.bars.Item(L"CHEVRON");
  } catch (const AppError& error) {
    EXPECT_EQ(error.description(), L"Нет элемента с ключом \"CHEVRON\".");
  }
  // A bar's button list has its own range: one past the items of MENU:FILE is refused, though the
  // full list of buttons goes on further.
  const int pastFile = static_cast<int>(GoldenItemsOf(L"MENU:FILE:").size()) + 1;
  EXPECT_EQ(numberOf([&] { lists.bars.Item(L"MENU:FILE").Buttons().Item(pastFile); }), 9);
}

}  // namespace
