/*
 * Checks the benchmark verdicts from single figures up to the printed report: how a percentile is
 * picked, when a row falls short of its goal, how the table lines up and how rows come back from
 * their text. The rows are filled by position with figure, program, floor, unit, goal and a last
 * flag; where the flag is left out, the figure counts as measured. The tests share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "bench/Verdict.h"

namespace {

// A percentile is one of the samples, with nothing interpolated, which is why doubles can be
// compared exactly here. Sorted, the ten samples are 1 to 10, so a share of 0.9 gives rank 9 and
// the value 9. For {4, 1, 3} half of three is 1.5, which goes up to rank 2, the value 3. A share
// of 0 still gives the smallest sample, and an empty list gives 0.
TEST(Verdict, PercentilesPickTheValueAtOrAboveTheirShare) {
  const std::vector<double> unordered{9, 1, 8, 2, 7, 3, 6, 4, 5, 10};
  EXPECT_EQ(Median(unordered), 5);
  EXPECT_EQ(Percentile(unordered, 0.9), 9);
  EXPECT_EQ(Percentile(unordered, 1), 10);
  EXPECT_EQ(Percentile(unordered, 0), 1);
  EXPECT_EQ(Median({4, 1, 3}), 3);
  EXPECT_EQ(Percentile({7}, 0.9), 7);
  EXPECT_EQ(Median({}), 0);
}

TEST(Verdict, ARowFallsShortOnlyPastItsGoalOrWhenNotMeasured) {
  struct Case {
    const char* label;
    VerdictRow row;
    bool isShort;
  };
  // A ratio row is judged by program / floor: 110 / 100 is the same double as 1.10 and passes, 111
  // / 100 does not. A floor of 0 makes the ratio infinite, so that row is short.
  const Case cases[] = {
      {"ratio under the goal", {"a", 105, 100, "ms", {GoalKind::Ratio, 1.10}}, false},
      {"ratio exactly at the goal", {"a", 110, 100, "ms", {GoalKind::Ratio, 1.10}}, false},
      {"ratio past the goal", {"a", 111, 100, "ms", {GoalKind::Ratio, 1.10}}, true},
      {"program faster than its floor", {"a", 50, 100, "ms", {GoalKind::Ratio, 1.10}}, false},
      {"no floor to compare with", {"a", 1, 0, "ms", {GoalKind::Ratio, 1.10}}, true},
      {"a limit met", {"a", 0, 0, "handles", {GoalKind::AtMost, 0}}, false},
      {"a limit passed", {"a", 1, 0, "handles", {GoalKind::AtMost, 0}}, true},
      {"information far past any ratio", {"a", 900, 100, "ms", {GoalKind::None, 0}}, false},
      {"a figure that was never taken", {"a", 0, 0, "ms", {GoalKind::None, 0}, false}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(IsShort(c.row), c.isShort);
    // The companion row has a ratio of 1 against a goal of 1 and is not short, so the answer for
    // the pair rests on the tested row alone.
    EXPECT_EQ(AnyShort({{"fine", 1, 1, "ms", {GoalKind::Ratio, 1}}, c.row}), c.isShort);
  }
  EXPECT_FALSE(AnyShort({}));
  EXPECT_TRUE(std::isinf(Ratio({"a", 1, 0, "ms", {}})));
}

// The ratio (1.10) appears nowhere else in its row, so only the ratio column can show it.
TEST(Verdict, TheTableShowsEachFigureWithItsFloorRatioGoalAndVerdict) {
  const std::string table = FormatTable({{"Start-up", 121, 110, "ms", {GoalKind::Ratio, 1.25}},
                                         {"Leaked handles", 0, 0, "handles", {GoalKind::AtMost, 0}},
                                         {"Tick", 3.25, 0, "ms", {GoalKind::None, 0}},
                                         {"Collection", 0, 0, "ms", {GoalKind::Ratio, 1.10}, false}});
  // The newline in the search ties the name to the start of a line below the heading. A missing
  // row gives an empty string, in which no figure or verdict is found.
  const auto lineOf = [&table](const std::string& figure) {
    const size_t start = table.find("\n" + figure);
    return start == std::string::npos ? std::string() : table.substr(start + 1, table.find('\n', start + 1) - start);
  };
  // Numbers stand right-aligned under their headings: both end at the same column.
  const auto endOf = [](const std::string& line, const std::string& text) {
    const size_t start = line.find(text);
    return start == std::string::npos ? start : start + text.size();
  };
  EXPECT_EQ(table.find("Figure"), 0u);
  const std::string heading = table.substr(0, table.find('\n'));
  const std::string startup = lineOf("Start-up");
  for (const char* part : {"121.0 ms", "110.0 ms", "ratio <= 1.25", "PASS"})
    EXPECT_NE(startup.find(part), std::string::npos) << part << " in " << startup;
  EXPECT_EQ(endOf(startup, "1.10"), endOf(heading, "Ratio")) << startup;
  EXPECT_NE(lineOf("Leaked handles").find("<= 0 handles"), std::string::npos);
  EXPECT_NE(lineOf("Leaked handles").find("PASS"), std::string::npos);
  EXPECT_NE(lineOf("Tick").find("3.2"), std::string::npos);
  // An empty line would pass this as well; the figure found just above proves that the row is
  // there.
  EXPECT_EQ(lineOf("Tick").find("PASS"), std::string::npos);
  EXPECT_NE(lineOf("Collection").find("failed"), std::string::npos);
  EXPECT_NE(lineOf("Collection").find("SHORT"), std::string::npos);
}

TEST(Verdict, TheColumnsLineUpWhateverTheFiguresLength) {
  const Goal goal{GoalKind::Ratio, 1.10};
  for (const size_t length : {70, 200}) {
    SCOPED_TRACE(length);
    const std::string table = FormatTable({{"Start-up", 121, 110, "ms", goal},
                                           {std::string(length, 'x'), 3527.9, 3892.1, "ms", goal},
                                           {"Slow", 1234567.8, 1000, "ms", goal}});
    std::istringstream lines(table);
    std::string heading, shortRow, longRow, widestRatioRow;
    std::getline(lines, heading);
    std::getline(lines, shortRow);
    std::getline(lines, longRow);
    std::getline(lines, widestRatioRow);
    EXPECT_EQ(shortRow.find("ratio <="), longRow.find("ratio <="));
    EXPECT_EQ(widestRatioRow.find("ratio <="), longRow.find("ratio <=")) << "a ratio of 1234.57";
    EXPECT_EQ(heading.find("Goal"), longRow.find("ratio <="));
  }
}

TEST(Verdict, RowsComeBackFromTheirTextAsTheyWere) {
  const std::vector<VerdictRow> rows{{"Selection, 90th percentile", 12.345678, 11.5, "ms", {GoalKind::Ratio, 1.1}},
                                     {"Leaks", 2, 0, "handles", {GoalKind::AtMost, 0}},
                                     {"Collection", 0, 0, "ms", {GoalKind::None, 0}, false}};
  // The added tail is like a write cut off midway: no newline and too few fields. ParseRows must
  // drop it and keep the whole rows before it.
  const std::vector<VerdictRow> back = ParseRows(SerializeRows(rows) + "Torn\t1.5\t");
  ASSERT_EQ(back.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].figure);
    EXPECT_EQ(back[i].figure, rows[i].figure);
    // Exact equality, so the text has to carry enough digits to give back the same double, as for
    // 12.345678.
    EXPECT_EQ(back[i].program, rows[i].program);
    EXPECT_EQ(back[i].floor, rows[i].floor);
    EXPECT_EQ(back[i].unit, rows[i].unit);
    EXPECT_EQ(back[i].goal.kind, rows[i].goal.kind);
    EXPECT_EQ(back[i].goal.limit, rows[i].goal.limit);
    EXPECT_EQ(back[i].measured, rows[i].measured);
  }
  // Only a written 1 says the figure was taken.
  EXPECT_FALSE(ParseRows("a\t1\t1\tms\t1\t1.1\t2\n").at(0).measured);
}

}  // namespace
