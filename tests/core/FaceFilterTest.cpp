/*
 * Checks three helpers for a list of face names: which names a filter lets through, what order a
 * list ends up in when each name was inserted at a given place, and which row a step up or down
 * chooses. The order is also compared with a plain model that inserts the names one by one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/FaceFilter.h"

namespace {

TEST(FaceFilter, ShowsTheMatchingNamesInTheListsOrder) {
  const std::vector<std::wstring> names{L"Cantarell", L"DejaVu Sans", L"DejaVu Serif", L"Liberation Sans"};
  // The inner lambda keeps only the pointer, which is fine for string literals. An empty part is
  // found in every name and so filters nothing out.
  const auto containing = [](const wchar_t* part) {
    return [part](const std::wstring& name) { return name.find(part) != std::wstring::npos; };
  };
  EXPECT_EQ(ShownFaceNames(names, containing(L"Sans")),
            (std::vector<std::wstring>{L"DejaVu Sans", L"Liberation Sans"}));
  EXPECT_EQ(ShownFaceNames(names, containing(L"")), names);
  EXPECT_TRUE(ShownFaceNames(names, containing(L"Mono")).empty());
  EXPECT_TRUE(ShownFaceNames({}, containing(L"")).empty());
}

// A list that takes each name at the given place, as the list box does.
std::vector<std::wstring> TakenOneByOne(const std::vector<std::wstring>& names, const std::vector<size_t>& places) {
  std::vector<std::wstring> list;
  // Each place must be at most i, the number of names already in the list; insert has no defined
  // result beyond that.
  for (size_t i = 0; i < names.size(); ++i)
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(places[i]), names[i]);
  return list;
}

TEST(FaceFilter, NamesInListOrderAreTheListsOwnWithoutReadingItBack) {
  const std::vector<std::wstring> abc{L"A", L"B", L"C"};
  // A place counts in the list as it stands at that moment: A goes in at 0, B at 0 before it, C at
  // 1 between them, giving B, C, A.
  EXPECT_EQ(NamesInListOrder(abc, {0, 0, 1}), (std::vector<std::wstring>{L"B", L"C", L"A"}));
  EXPECT_EQ(NamesInListOrder(abc, {0, 1, 2}), abc);
  EXPECT_EQ(NamesInListOrder(abc, {0, 0, 0}), (std::vector<std::wstring>{L"C", L"B", L"A"}));
  EXPECT_TRUE(NamesInListOrder({}, {}).empty());
  // Input that does not fit gives an empty result as a whole, not the names that could be placed.
  EXPECT_TRUE(NamesInListOrder(abc, {0, 2, 0}).empty()) << "a place past the list's end then";
  EXPECT_TRUE(NamesInListOrder(abc, {1, 0, 0}).empty()) << "the first name past the empty list's end";
  EXPECT_TRUE(NamesInListOrder(abc, {0, 0}).empty()) << "a name without its place";
  // Places as a sorted list gives them, and any others, against a list that takes the names one by one.
  std::uint32_t seed = 7;
  for (const size_t count : {1, 2, 5, 64, 1000}) {
    std::vector<std::wstring> names;
    std::vector<size_t> places;
    for (size_t i = 0; i < count; ++i) {
      seed = seed * 1664525u + 1013904223u;
      names.push_back(std::to_wstring(i));
      // The remainder by i + 1 keeps the place within 0 to i. The shift drops the low bits, which
      // repeat soonest in a generator of this kind. The fixed seed gives the same places on every
      // run.
      places.push_back((seed >> 8) % (i + 1));
    }
    EXPECT_EQ(NamesInListOrder(names, places), TakenOneByOne(names, places)) << count;
  }
}

// Each end held from both sides; from no choice, Down takes the first row and Up the last.
TEST(FaceFilter, AStepChoosesTheNextRowAndHoldsAtEitherEnd) {
  struct Row {
    // A current of -1 means that no row is chosen; count may be 0.
    int current, step, count;
    // Empty when there is no row to move to, so a step never wraps round from one end to the
    // other.
    std::optional<int> chosen;
  };
  const Row rows[] = {
      {0, +1, 3, 1},
      {1, +1, 3, 2},
      {2, +1, 3, std::nullopt},
      {2, -1, 3, 1},
      {1, -1, 3, 0},
      {0, -1, 3, std::nullopt},
      {-1, +1, 3, 0},
      {-1, -1, 3, 2},
      {0, +1, 1, std::nullopt},
      {0, -1, 1, std::nullopt},
      {-1, +1, 1, 0},
      {-1, -1, 1, 0},
      {-1, +1, 0, std::nullopt},
      {-1, -1, 0, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.current << " " << row.step << " of " << row.count);
    EXPECT_EQ(RowAfterStep(row.current, row.step, row.count), row.chosen);
  }
}

}  // namespace
