/*
 * Checks how command buttons change their check marks and how a key press is matched to a button.
 * The fixture fills one CommandLists from the command catalogue, buttons first and then the bars,
 * and its tests drive that through Click, SetChecked and MatchShortcut. Two other tests build
 * small lists of their own, so that the position of a separator, a submenu or the last button is
 * under their control. Buttons are named by key, so the expectations do not depend on their
 * numbers in the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/core/CommandCatalogue.h"
#include "commands/core/Shortcuts.h"

namespace {

class CommandRules : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so marks set in one test never reach the
  // next. Within one test they persist.
  void SetUp() override {
    DefineCommandButtons(lists.buttons);
    AssembleCommandBars(lists);
  }
  // Collects the marks of the whole list, not just of the buttons a case names, so a mark that
  // strays to an unrelated button fails the comparison too. The list counts from 1, hence the
  // loop's bounds.
  std::set<std::wstring> CheckedKeys() const {
    std::set<std::wstring> keys;
    for (int i = 1; i <= lists.buttons.Count(); ++i)
      if (lists.buttons.Item(i).Checked()) keys.insert(lists.buttons.Item(i).Key());
    return keys;
  }
  CommandLists lists;
};

// Click goes through the button's own rules, while Check and Uncheck set the mark directly. They
// are kept apart because the results differ: clicking the checked size keeps it, but Uncheck
// clears it.
enum class Act { Click, Check, Uncheck };
struct Step {
  Act act;
  const wchar_t* key;
};

TEST_F(CommandRules, ClicksAndMarksFollowTheCheckAndOptionRules) {
  struct Case {
    const char* label;
    std::vector<Step> steps;
    // The exact set left checked after the last step; an empty set means that no button of the
    // catalogue is marked.
    std::set<std::wstring> checked;
  };
  const Case cases[] = {
      {"a click flips a check item", {{Act::Click, L"MENU:VIEW:ONTOP"}}, {L"MENU:VIEW:ONTOP"}},
      {"a second click clears it", {{Act::Click, L"MENU:VIEW:ONTOP"}, {Act::Click, L"MENU:VIEW:ONTOP"}}, {}},
      {"check items are independent",
       {{Act::Click, L"MENU:TEXT:FIGURES"}, {Act::Check, L"MENU:TEXT:ENGBIG"}},
       {L"MENU:TEXT:FIGURES", L"MENU:TEXT:ENGBIG"}},
      {"a clicked size takes the mark from the others",
       {{Act::Check, L"MENU:FONTSIZE:12"}, {Act::Click, L"MENU:FONTSIZE:18"}},
       {L"MENU:FONTSIZE:18"}},
      {"clicking the checked size keeps it",
       {{Act::Check, L"MENU:FONTSIZE:18"}, {Act::Click, L"MENU:FONTSIZE:18"}},
       {L"MENU:FONTSIZE:18"}},
      {"clicking a size with none checked checks it", {{Act::Click, L"MENU:FONTSIZE:26"}}, {L"MENU:FONTSIZE:26"}},
      {"setting a size clears the others",
       {{Act::Check, L"MENU:FONTSIZE:10"}, {Act::Check, L"MENU:FONTSIZE:14"}},
       {L"MENU:FONTSIZE:14"}},
      {"the program may clear the checked size",
       {{Act::Check, L"MENU:FONTSIZE:14"}, {Act::Uncheck, L"MENU:FONTSIZE:14"}},
       {}},
      {"clearing another size leaves the checked one",
       {{Act::Check, L"MENU:FONTSIZE:14"}, {Act::Uncheck, L"MENU:FONTSIZE:18"}},
       {L"MENU:FONTSIZE:14"}},
      {"sizes leave check items alone",
       {{Act::Check, L"MENU:VIEW:TOOLBAR"}, {Act::Click, L"MENU:FONTSIZE:20"}},
       {L"MENU:VIEW:TOOLBAR", L"MENU:FONTSIZE:20"}},
      {"a click on a normal item marks nothing", {{Act::Click, L"MENU:FILE:LOADFONTS"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases share the fixture's list, so the marks of the case before have to go first.
    // SetChecked(false) does this for both kinds of button, whereas a click would leave a checked
    // option checked.
    for (int i = 1; i <= lists.buttons.Count(); ++i) lists.buttons.Item(i).SetChecked(false);
    for (const Step& step : c.steps) {
      Button& button = lists.buttons.Item(step.key);
      if (step.act == Act::Click) button.Click();
      if (step.act == Act::Check) button.SetChecked(true);
      if (step.act == Act::Uncheck) button.SetChecked(false);
    }
    EXPECT_EQ(CheckedKeys(), c.checked);
  }
}

// A normal item between two options leaves them in one group.
TEST(OptionGroups, SeparatorsBoundTheGroupsOfOneBar) {
  CommandLists lists;
  Bar& bar = lists.bars.Add(L"X", L"X");
  // Every key not named here is an option. The bar reads A B | C N K D, which makes two groups,
  // {A, B} and {C, D}, with the normal item N and the check item K lying inside the second.
  const auto styleOf = [](const std::wstring& key) {
    if (key == L"X:SEP1") return ButtonStyle::Separator;
    if (key == L"X:N") return ButtonStyle::Normal;
    return key == L"X:K" ? ButtonStyle::Check : ButtonStyle::Option;
  };
  // The order of the keys is the order on the bar; moving SEP1 would change the groups that the
  // expectations below rely on.
  for (const wchar_t* key : {L"X:A", L"X:B", L"X:SEP1", L"X:C", L"X:N", L"X:K", L"X:D"})
    bar.Append(lists.buttons.Add(key, -1, key, styleOf(key)));
  const auto checked = [&](const wchar_t* key) { return lists.buttons.Item(key).Checked(); };
  // One mark goes into each group. If the separator did not part them, the click on D would take
  // the mark from A.
  lists.buttons.Item(L"X:A").Click();
  lists.buttons.Item(L"X:D").Click();
  EXPECT_TRUE(checked(L"X:A"));
  EXPECT_TRUE(checked(L"X:D")) << "another group";
  lists.buttons.Item(L"X:B").Click();
  EXPECT_FALSE(checked(L"X:A"));
  EXPECT_TRUE(checked(L"X:B"));
  EXPECT_TRUE(checked(L"X:D"));
  // K is checked before C is set, so that setting C has to clear D across both N and K while
  // leaving K's mark and the first group's B as they were.
  lists.buttons.Item(L"X:K").Click();
  lists.buttons.Item(L"X:C").SetChecked(true);
  EXPECT_FALSE(checked(L"X:D"));
  EXPECT_TRUE(checked(L"X:K")) << "a check item among the options keeps its own mark";
  EXPECT_TRUE(checked(L"X:B"));
}

TEST_F(CommandRules, ShortcutsReachTheFirstMatchInDefinitionOrder) {
  // Only the two top bars are passed; the menu items are found in the menus below them. The order
  // counts, because shownBar is an index into this vector and 0 must mean the menu bar.
  const std::vector<const Bar*> shown{&lists.bars.Item(L"MENU"), &lists.bars.Item(L"TOOLBAR")};
  struct Case {
    Shortcut pressed;
    const wchar_t* key;  // nullptr: nothing matches
  };
  // Modifiers must match exactly: L with Ctrl is found, L alone or with Ctrl and Shift is not. The
  // digit '1' is 0x31 and the numeric pad's 1 is 0x61, so the pad does not choose a size. Even {0,
  // 0}, a press without a key, must find nothing.
  const Case cases[] = {
      {{'L', kCtrlKey}, L"MENU:FILE:LOADFONTS"},  // never the licence item, which carries it too
      {{kKeyF4, kAltKey}, L"MENU:FILE:EXIT"},
      {{'1', kCtrlKey}, L"MENU:FONTSIZE:10"},
      {{'2', kCtrlKey}, L"MENU:FONTSIZE:12"},
      {{'3', kCtrlKey}, L"MENU:FONTSIZE:14"},
      {{'4', kCtrlKey}, L"MENU:FONTSIZE:18"},
      {{'5', kCtrlKey}, L"MENU:FONTSIZE:20"},
      {{'6', kCtrlKey}, L"MENU:FONTSIZE:22"},
      {{'7', kCtrlKey}, L"MENU:FONTSIZE:24"},
      {{'8', kCtrlKey}, L"MENU:FONTSIZE:26"},
      {{kKeyF1, kCtrlKey}, L"MENU:HELP:ABOUT"},
      {{0x61, kCtrlKey}, nullptr},  // numeric pad 1
      {{0x68, kCtrlKey}, nullptr},  // numeric pad 8
      {{'9', kCtrlKey}, nullptr},
      {{'L', 0}, nullptr},
      {{'L', kCtrlKey | kShiftKey}, nullptr},
      {{kKeyF4, 0}, nullptr},
      {{kKeyF1, 0}, nullptr},
      {{0, 0}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.pressed.key << " modifiers " << c.pressed.modifiers);
    const auto match = MatchShortcut(lists.buttons, shown, c.pressed);
    if (!c.key) {
      EXPECT_FALSE(match.has_value());
      continue;
    }
    // ASSERT rather than EXPECT, because the lines below read through match, which must not be
    // empty there.
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->button->Key(), c.key);
    EXPECT_EQ(match->shownBar, 0u) << "found below the menu bar";
  }
}

TEST_F(CommandRules, ShortcutsCountOnlyBelowTheBarsShown) {
  const std::vector<const Bar*> toolbarOnly{&lists.bars.Item(L"TOOLBAR")};
  // The button list passed in still contains the items with Ctrl+L; it is the choice of bars that
  // puts them out of reach.
  EXPECT_FALSE(MatchShortcut(lists.buttons, toolbarOnly, {'L', kCtrlKey}).has_value());
  // With only the help menu given, Ctrl+L reaches the licence item, although the test above shows
  // the file item taking it when the whole menu is shown. Definition order decides only among the
  // buttons below the bars passed in.
  const std::vector<const Bar*> helpOnly{&lists.bars.Item(L"MENU:HELP")};
  const auto licence = MatchShortcut(lists.buttons, helpOnly, {'L', kCtrlKey});
  ASSERT_TRUE(licence.has_value());
  EXPECT_EQ(licence->button->Key(), L"MENU:HELP:LICENSE");
}

// The catalogue's last button is found through its menu; here the last one sits on the bar itself, and
// another lies in a submenu of a drop-down.
TEST(Shortcuts, TheFirstAndTheLastButtonOfTheListAndASubmenusItemAreReached) {
  CommandLists lists;
  // An empty bar ahead of the one that holds the buttons, so a correct match has to report index 1
  // and a search that always answers 0 is caught.
  const Bar& before = lists.bars.Add(L"BEFORE", L"");
  Bar& bar = lists.bars.Add(L"BAR", L"");
  bar.Append(lists.buttons.Add(L"FIRST", 0, L"", ButtonStyle::Normal, {}, {'F', kCtrlKey}));
  // This reference is used again after more buttons have been added, so the list must not move its
  // buttons when it grows. The same holds for the bars, as bar is appended to after two more are
  // added.
  Button& title = lists.buttons.Add(L"TITLE", 0, L"", ButtonStyle::Normal);
  bar.Append(title);
  Button& submenu = lists.buttons.Add(L"TITLE:SUB", 0, L"", ButtonStyle::Normal);
  title.SetDropDown(&lists.bars.Add(L"TITLE", L""));
  title.DropDown()->Append(submenu);
  submenu.SetDropDown(&lists.bars.Add(L"TITLE:SUB", L""));
  submenu.DropDown()->Append(lists.buttons.Add(L"TITLE:SUB:DEEP", 0, L"", ButtonStyle::Normal, {}, {'D', kCtrlKey}));
  bar.Append(lists.buttons.Add(L"LAST", 0, L"", ButtonStyle::Normal, {}, {'L', kCtrlKey}));
  // F is on the first button defined, L on the last, and D two drop-downs below the bar, which
  // catches a search that misses an end of the list or descends only one level.
  for (const auto& [letter, key] : {std::pair{'F', L"FIRST"}, {'D', L"TITLE:SUB:DEEP"}, {'L', L"LAST"}}) {
    const auto match = MatchShortcut(lists.buttons, {&before, &bar}, {letter, kCtrlKey});
    ASSERT_TRUE(match.has_value()) << key;
    EXPECT_EQ(match->button->Key(), key);
    EXPECT_EQ(match->shownBar, 1u) << "the second bar shown";
  }
}

TEST(ShortcutText, ModifiersInTheOrderCtrlShiftAltThenTheKeyName) {
  EXPECT_EQ(ShortcutText(kCtrlKey, L"L"), L"Ctrl+L");
  EXPECT_EQ(ShortcutText(kAltKey, L"F4"), L"Alt+F4");
  // Flags joined with | carry no order, so the fixed order of the names has to come from
  // ShortcutText itself.
  EXPECT_EQ(ShortcutText(kAltKey | kShiftKey | kCtrlKey, L"Del"), L"Ctrl+Shift+Alt+Del");
  EXPECT_EQ(ShortcutText(kShiftKey | kAltKey, L"Num 1"), L"Shift+Alt+Num 1");
  // Without modifiers there is no leading plus sign.
  EXPECT_EQ(ShortcutText(0, L"F1"), L"F1");
}

}  // namespace
