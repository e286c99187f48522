/*
 * Tests how runs of code points become the names of the scripts a face covers, and how those names
 * are joined for display. One table drives most checks: each case passes its runs to
 * CoveredScripts and compares the whole list of names, so an extra script or a wrong order fails
 * just as a missing one does. The cases sit on both sides of the thresholds and of the scripts'
 * outer letters. A second test passes all of Unicode to fix the order and wording of the full
 * list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/core/Scripts.h"

namespace {

using Runs = std::vector<CodePointRun>;
using Names = std::vector<std::wstring>;

// The first `count` code points from `first`, one run a code point, as a face with gaps would give them.
Runs OneByOne(std::uint32_t first, std::uint32_t count) {
  Runs runs;
  // OneByOne(0x410, 3) gives {0x410, 1}, {0x411, 1}, {0x412, 1}; a count of 0 gives no runs.
  for (std::uint32_t i = 0; i < count; ++i) runs.push_back({first + i, 1});
  return runs;
}

// The insertion changes a copy, as a is taken by value; the runs of b follow those of a, neither
// sorted nor merged.
Runs Joined(Runs a, const Runs& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The order matters as much as the names: whole lists are compared, so CoveredScripts has to
// return them in this sequence.
const Names kAllScripts = {L"латиница",   L"кириллица",  L"греческое",   L"армянское",  L"иврит",
                           L"арабское",   L"деванагари", L"бенгальское", L"тамильское", L"тайское",
                           L"грузинское", L"эфиопское",  L"кхмерское",   L"CJK"};

TEST(Scripts, CountsAScriptFromHalfItsLetters) {
  struct Case {
    const char* what;
    // Each run is a first code point and a count, not a last code point: {0x41, 26} is U+0041 to
    // U+005A.
    Runs runs;
    Names scripts;
  };
  // A script counts once half its letters, rounded up, are there: 14 of Hebrew's 27. CJK needs
  // 1000 instead, and kana count along with ideographs: 86 + 90 = 176 kana, so 824 ideographs
  // reach 1000 while 820 stop at 996. A letter counts once however many runs hold it: the case
  // with 20, 20 and 10 has only 20 distinct letters, the one with 20 from U+0410 and 20 from
  // U+0420 has 36. The run from 0xFFFFFFF0 has an end that wraps in 32 bits to 0xFFFFFFEF, below
  // its start.
  const Case table[] = {
      {"nothing", {}, {}},
      {"digits and punctuation", {{0x20, 0x20}}, {}},
      {"Latin A-Z and a-z", {{0x41, 26}, {0x61, 26}}, {L"латиница"}},
      {"Latin capitals: 26 of its 52 letters", {{0x41, 26}}, {L"латиница"}},
      {"Latin small letters, up to z", {{0x61, 26}}, {L"латиница"}},
      {"25 of the 52", {{0x41, 25}}, {}},
      {"Cyrillic: 32 of the 64 letters", {{0x410, 32}}, {L"кириллица"}},
      {"31 of the 64", {{0x410, 31}}, {}},
      {"the upper 32, up to the block's last letter", {{0x430, 32}}, {L"кириллица"}},
      {"the letters beside the Cyrillic block's 64", {{0x400, 0x10}, {0x450, 0x60}}, {}},
      {"Greek: 25 of 50", {{0x391, 25}}, {L"греческое"}},
      {"the Greek small letters, up to omega", {{0x3B1, 25}}, {L"греческое"}},
      {"24 of the Greek 50", {{0x3B2, 24}}, {}},
      {"the WGL4 Greek of a Latin face", {{0x41, 26}, {0x61, 26}, {0x3A9, 1}, {0x3C0, 1}}, {L"латиница"}},
      {"Hebrew: 14 of 27", {{0x5D0, 14}}, {L"иврит"}},
      {"13 of 27", {{0x5D0, 13}}, {}},
      {"13 of 27, from the second letter", {{0x5D1, 13}}, {}},
      {"Arabic: 21 of 42", {{0x621, 21}}, {L"арабское"}},
      {"20 of 42", {{0x621, 20}}, {}},
      {"Thai: 23 of 46", {{0xE01, 23}}, {L"тайское"}},
      {"22 of 46", {{0xE01, 22}}, {}},
      {"CJK: 1000 ideographs", {{0x4E00, 1000}}, {L"CJK"}},
      {"999 ideographs", {{0x4E00, 999}}, {}},
      {"the 2350 hangul syllables of KS X 1001", {{0xAC00, 2350}}, {L"CJK"}},
      {"kana and 820 ideographs", Joined({{0x3041, 0x56}, {0x30A1, 0x5A}}, {{0x4E00, 820}}), {}},
      {"kana and 824 ideographs", Joined({{0x3041, 0x56}, {0x30A1, 0x5A}}, {{0x4E00, 824}}), {L"CJK"}},
      // 999 of CJK's letters, each of its blocks with the code point before it or after it as well.
      {"kana and ideographs, each from the code point before it", {{0x3040, 87}, {0x30A0, 91}, {0x4DFF, 824}}, {}},
      {"kana and ideographs, each up to the code point after it", {{0x3041, 87}, {0x30A1, 91}, {0x9CC9, 824}}, {}},
      {"Cyrillic in runs of one", OneByOne(0x410, 32), {L"кириллица"}},
      {"a run counted twice", {{0x410, 20}, {0x410, 20}, {0x415, 10}}, {}},
      {"overlapping runs", {{0x410, 20}, {0x420, 20}}, {L"кириллица"}},
      {"a run inside another", {{0x410, 40}, {0x415, 5}}, {L"кириллица"}},
      {"runs out of order", {{0x430, 16}, {0x41, 52}, {0x410, 16}}, {L"латиница", L"кириллица"}},
      {"a run past the last code point", {{0xFFFFFFF0, 0xFFFFFFFF}}, {}},
      {"empty runs", {{0x410, 0}, {0x41, 0}}, {}},
      {"the lower half of every script, each from its first letter",
       {{0x41, 26},
        {0x410, 32},
        {0x391, 25},
        {0x531, 38},
        {0x5D0, 14},
        {0x621, 21},
        {0x905, 27},
        {0x985, 27},
        {0xB85, 27},
        {0xE01, 23},
        {0x10D0, 22},
        {0x1200, 174},
        {0x1780, 26},
        {0xAC00, 1000}},
       kAllScripts},
      {"the upper half of every script, each up to its last letter",
       {{0x61, 26},
        {0x430, 32},
        {0x3B1, 25},
        {0x561, 38},
        {0x5DD, 14},
        {0x636, 21},
        {0x91F, 27},
        {0x99F, 27},
        {0xB9F, 27},
        {0xE18, 23},
        {0x10E5, 22},
        {0x12AD, 174},
        {0x179A, 26},
        {0xD3BC, 1000}},
       kAllScripts},
      // A script of an odd count of letters needs one more than half of them.
      {"one letter short in each odd-sized script, from its first letter",
       {{0x5D0, 13}, {0x905, 26}, {0x985, 26}, {0xB85, 26}, {0x10D0, 21}, {0x1200, 173}},
       {}},
      {"one letter short in each odd-sized script, up to its last letter",
       {{0x5DE, 13}, {0x920, 26}, {0x9A0, 26}, {0xBA0, 26}, {0x10E6, 21}, {0x12AE, 173}},
       {}},
      {"1000 ideographs up to U+9FFF", {{0x9C18, 1000}}, {L"CJK"}},
      // Half as many code points as each script needs, one of them just outside its letters.
      {"half of each script from the code point before its first letter",
       {{0x40, 26},
        {0x40F, 32},
        {0x390, 25},
        {0x530, 38},
        {0x5CF, 14},
        {0x620, 21},
        {0x904, 27},
        {0x984, 27},
        {0xB84, 27},
        {0xE00, 23},
        {0x10CF, 22},
        {0x11FF, 174},
        {0x177F, 26},
        {0xABFF, 1000}},
       {}},
      {"half of each script up to the code point after its last letter",
       {{0x62, 26},
        {0x431, 32},
        {0x3B2, 25},
        {0x562, 38},
        {0x5DE, 14},
        {0x637, 21},
        {0x920, 27},
        {0x9A0, 27},
        {0xBA0, 27},
        {0xE19, 23},
        {0x10E6, 22},
        {0x12AE, 174},
        {0x179B, 26},
        {0xD3BD, 1000}},
       {}},
  };
  for (const Case& c : table) {
    // All cases fail at the same line below, so this trace is what tells which one it was.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CoveredScripts(c.runs), c.scripts);
  }
}

TEST(Scripts, NamesEveryScriptInItsOrder) {
  // From 0 with a count of 0x110000, so the last code point is U+10FFFF, the end of Unicode.
  const Runs everything = {{0, 0x110000}};
  EXPECT_EQ(CoveredScripts(everything), kAllScripts);
  EXPECT_EQ(ScriptsText(CoveredScripts(everything)),
            L"латиница, кириллица, греческое, армянское, иврит, арабское, деванагари, бенгальское, тамильское, "
            L"тайское, грузинское, эфиопское, кхмерское, CJK");
  EXPECT_EQ(ScriptsText({L"кириллица"}), L"кириллица");
  // An empty list gives a phrase of its own, not an empty text.
  EXPECT_EQ(ScriptsText({}), L"не определены");
}

}  // namespace
