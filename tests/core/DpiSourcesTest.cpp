/*
 * Checks which DPI is chosen when system functions are absent or fail. FakeWindows turns its four
 * optional answers into queries that log one letter per call. ChooseDpi receives them, and each
 * row compares both its result and the log, so an unneeded extra question fails the test too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DpiSources.h"

namespace {

// A Windows of some version: each function is missing (nullopt) or answers a DPI, 0 when its call fails.
struct FakeWindows {
  std::optional<unsigned> window, monitor, system, screen;
  std::string asked;

  DpiQuery Query(const std::optional<unsigned>& answer, char name) {
    // Absent and failing differ in the log: an absent function leaves no letter, while one
    // answering 0 does, as in "wm".
    if (!answer) return nullptr;
    // The query writes through this, so the FakeWindows must stay in place while its queries are
    // in use.
    return [this, answer, name] {
      asked += name;
      return *answer;
    };
  }
  DpiSources Sources() { return {Query(window, 'w'), Query(monitor, 'm'), Query(system, 's'), Query(screen, 'c')}; }
};

TEST(DpiSources, TheBestAnswerThisWindowsGivesAndNoFurtherQuestions) {
  constexpr std::nullopt_t missing = std::nullopt;
  struct Case {
    const char* label;
    FakeWindows windows;
    int dpi;
    const char* asked;
  };
  const Case cases[] = {
      {"Windows 10 1607 and later: the window's own", {144, 120, 96, 96}, 144, "w"},
      {"Windows 8.1: the window's monitor, not the system's DPI", {missing, 144, missing, 96}, 144, "m"},
      {"Windows 10 before 1607 on a 120-DPI monitor", {missing, 120, missing, 144}, 120, "m"},
      {"Windows 7: the screen", {missing, missing, missing, 120}, 120, "c"},
      {"the window's query fails: its monitor", {0, 144, 96, 96}, 144, "wm"},
      {"the monitor's query fails: the system DPI", {missing, 0, 120, 96}, 120, "ms"},
      {"without the system's own query: the screen", {missing, 0, missing, 120}, 120, "mc"},
      {"nothing answers: 96", {0, 0, 0, 0}, 96, "wmsc"},
      {"no function at all: 96", {missing, missing, missing, missing}, 96, ""},
  };
  // Taken by value because the queries append to asked and the table is const.
  for (Case c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ChooseDpi(c.windows.Sources()), c.dpi);
    EXPECT_EQ(c.windows.asked, c.asked);
  }
}

}  // namespace
