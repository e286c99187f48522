/*
 * Checks how the sample text is put together and how the viewer shows it. ComposeSample asks a
 * predicate about each fixed character set, joins the chosen ones in table order and adds the
 * user's own text last. ViewerCaption then puts the font's name before the sample and cuts a long
 * one without splitting a surrogate pair, and ViewerPointSize turns a stored size into a number or
 * into nothing. The composed sample and the caption have separate limits, so some tests run a text
 * through both steps.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/Geometry.h"
#include "fonts/core/OwnText.h"
#include "fonts/core/SampleText.h"

namespace {

// Sets are told apart by address, so the predicate must be handed the global objects themselves; a
// copy with the same characters would count as not ticked.
std::wstring ComposeWith(std::set<const TextSet*> ticked) {
  return ComposeSample([&](const TextSet& set) { return ticked.count(&set) > 0; });
}

TEST(SampleText, SetsJoinInTheFixedOrderWhateverWasTicked) {
  EXPECT_EQ(ComposeWith({}), L"");
  // The capitals are named first here, yet the figures come first in the result.
  EXPECT_EQ(ComposeWith({&kEnglishBig, &kFigures}), L"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
  const std::wstring all =
      ComposeWith({&kFigures, &kSymbols, &kRussianSmall, &kRussianBig, &kEnglishSmall, &kEnglishBig});
  // 11 + 22 + 34 + 34 + 27 + 27 units, the six lengths in the table of the next test.
  EXPECT_EQ(all.size(), 155u);
  // Every set brings its own closing space, which parts it from the next, and the last one's is
  // not trimmed.
  EXPECT_EQ(all.back(), L' ');
}

TEST(SampleText, TheSixSetsAreExactlyTheseInThisOrder) {
  struct Row {
    const wchar_t* text;
    size_t length;
  };
  // Lengths include the closing space: 33 Russian letters and a space make 34, 26 English ones
  // make 27.
  const Row table[] = {
      {L"0123456789 ", 11},
      {L"!№;%:?*()_=-+@#~^&$<> ", 22},
      {L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя ", 34},
      {L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ ", 34},
      {L"abcdefghijklmnopqrstuvwxyz ", 27},
      {L"ABCDEFGHIJKLMNOPQRSTUVWXYZ ", 27},
  };
  // Must stop the test on a mismatch, because the loop below indexes both tables by the length of
  // one.
  ASSERT_EQ(std::size(kTextSets), std::size(table));
  for (size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::wstring(kTextSets[i]->characters), table[i].text);
    EXPECT_EQ(std::wstring(kTextSets[i]->characters).size(), table[i].length);
  }
  // The look-alike letters, spelt out: the numero sign, and ё (Ё) right after е (Е).
  EXPECT_EQ(std::wstring(kSymbols.characters).substr(0, 2), L"!\u2116");
  // Counting from 0, е is at 5 after а, б, в, г and д, and ё must follow at 6. The escape makes
  // sure it is the single letter U+0451, which on screen looks the same as е with a combining
  // mark.
  EXPECT_EQ(std::wstring(kRussianSmall.characters).substr(5, 2), L"е\u0451");
  EXPECT_EQ(std::wstring(kRussianBig.characters).substr(5, 2), L"Е\u0401");
}

TEST(SampleText, TheViewerSaysWhenNoFontsAreLoaded) {
  EXPECT_EQ(std::wstring(kFontsNotLoadedNotice), L"Шрифты не загружены, просмотр не доступен!");
}

TEST(SampleText, CaptionIsNameDashSample) {
  // A missing sample leaves the dash and its space in place, just as an empty name does below.
  EXPECT_EQ(ViewerCaption(L"Arial", std::nullopt), L"Arial - ");
  EXPECT_EQ(ViewerCaption(L"Arial", Setting(L"abc ")), L"Arial - abc ");
  EXPECT_EQ(ViewerCaption(L"", Setting(L"x")), L" - x");
}

TEST(SampleText, CaptionShowsEveryComposedSampleWholeAndCutsHandEditedGiants) {
  const std::wstring everySet = ComposeSample([](const TextSet&) { return true; });
  // All six sets make 155 units, far below the cut at 1024.
  EXPECT_EQ(ViewerCaption(L"A", Setting(everySet)), L"A - " + everySet);
  const std::wstring longest(kLongestShownSample, L'9');
  EXPECT_EQ(ViewerCaption(L"A", Setting(longest)), L"A - " + longest);
  EXPECT_EQ(ViewerCaption(L"A", Setting(std::wstring(32767, L'9'))), L"A - " + longest);
  EXPECT_EQ(longest.size(), 1024u) << "1 KiB of the sample";
  // A surrogate pair across the cut goes whole: the cut moves before it.
  const std::wstring pair{wchar_t{0xD834}, wchar_t{0xDD1E}};  // U+1D11E, in UTF-16 on every platform
  // The high half is unit 1023, the last before the cut, and the low half is unit 1024, just past
  // it. Cutting at 1024 would leave half a character, so only the 1023 nines are shown.
  const std::wstring straddling = std::wstring(kLongestShownSample - 1, L'9') + pair + L"9";
  EXPECT_EQ(ViewerCaption(L"A", Setting(straddling)), L"A - " + std::wstring(kLongestShownSample - 1, L'9'));
  // One unit earlier the pair fills 1022 and 1023 and fits whole. The closing 9 makes the text too
  // long, so the cut really happens.
  const std::wstring endingWithIt = std::wstring(kLongestShownSample - 2, L'9') + pair + L"9";
  EXPECT_EQ(ViewerCaption(L"A", Setting(endingWithIt)), L"A - " + std::wstring(kLongestShownSample - 2, L'9') + pair);
}

// Only a high half, U+D800 to U+DBFF, moves the cut before it; a text that ends at the cut is not cut.
TEST(SampleText, TheCaptionsCutMovesBeforeEveryHighHalfAndNoOtherUnit) {
  struct Case {
    wchar_t lastShown;
    bool moves;
  };
  // The values stand on either side of each border: D7FF and D800, DBFF and DC00, DFFF and E000. A
  // low half just before the cut ends its pair, so it stays.
  for (const Case& c : {Case{0xD7FF, false}, Case{0xD800, true}, Case{0xDBFF, true}, Case{0xDC00, false},
                        Case{0xDFFF, false}, Case{0xE000, false}}) {
    SCOPED_TRACE(static_cast<unsigned>(c.lastShown));
    const std::wstring head(kLongestShownSample - 1, L'9'), last(1, c.lastShown);
    EXPECT_EQ(ViewerCaption(L"A", Setting(head + last + L"y")), L"A - " + (c.moves ? head : head + last));
    // Without the y the text is exactly 1024 units long and nothing is cut, so even a lone high
    // half is shown.
    EXPECT_EQ(ViewerCaption(L"A", Setting(head + last)), L"A - " + head + last);
  }
}

TEST(SampleText, TheOwnTextJoinsLastAsOneMoreSet) {
  const auto none = [](const TextSet&) { return false; };
  const auto figuresAndBig = [](const TextSet& set) { return &set == &kFigures || &set == &kEnglishBig; };
  // Without an own text the result is the same as from the sets alone, with nothing added at the
  // end.
  EXPECT_EQ(ComposeSample(figuresAndBig, std::nullopt), L"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
  // No separator is added: the space before the own text is the one that closes the capitals, and
  // with no set ticked the own text stands alone. Its line break is kept.
  EXPECT_EQ(ComposeSample(figuresAndBig, L"Съешь\r\nещё"), L"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ Съешь\r\nещё");
  EXPECT_EQ(ComposeSample(none, L"Съешь\r\nещё"), L"Съешь\r\nещё");
  EXPECT_EQ(ComposeSample(none, L""), L"");
  // A hand-edited own text joins cleaned and cut.
  EXPECT_EQ(ComposeSample(none, L"a\x01" + std::wstring(2000, L'b')), L"a" + std::wstring(kOwnTextLimit - 1, L'b'));
}

TEST(SampleText, TheCaptionCutsAnOwnTextAcrossItsLimitBeforeAPair) {
  const auto every = [](const TextSet&) { return true; };
  const std::wstring sets = ComposeSample(every);
  const std::wstring pair{wchar_t{0xD834}, wchar_t{0xDD1E}};
  // The pair's halves at units 1023 and 1024 of the sample, across the caption's cut.
  const std::wstring before(kLongestShownSample - 1 - sets.size(), L'9');
  // The sets take 155 units, so there are 1024 - 1 - 155 = 868 nines, and the pair starts at unit
  // 155 + 868 = 1023.
  const std::wstring across = ComposeSample(every, before + pair + L"9");
  // Shows that composing left the own text whole, so the shortening seen below is the caption's
  // work alone. If this failed, the next checks would prove nothing, so the test stops here.
  ASSERT_EQ(across, sets + before + pair + L"9");
  EXPECT_EQ(ViewerCaption(L"A", Setting(across)), L"A - " + sets + before);
  // One unit earlier the pair ends at the cut and is shown.
  const std::wstring within = ComposeSample(every, before.substr(1) + pair + L"9");
  // With 867 nines the pair takes units 1022 and 1023, the last two that are shown.
  EXPECT_EQ(ViewerCaption(L"A", Setting(within)), L"A - " + sets + before.substr(1) + pair);
}

TEST(SampleText, OnlyDrawablePositiveSizesReachTheViewer) {
  EXPECT_EQ(ViewerPointSize(Setting(L"12")), 12.0);
  EXPECT_EQ(ViewerPointSize(Setting(L"16")), 16.0);
  EXPECT_EQ(ViewerPointSize(Setting(L"8.5")), 8.5);
  EXPECT_EQ(ViewerPointSize(Setting(L"0.5")), 0.5) << "below a point, above nothing";
  EXPECT_EQ(ViewerPointSize(Setting(L"1638")), 1638.0) << "the largest size";
  // Doubles near 1638 are about 2.3e-13 apart, so the limit is exact: 1638 itself passes and
  // nothing above it does.
  EXPECT_FALSE(ViewerPointSize(Setting(L"1638.0000000000002")).has_value()) << "the next double above it";
  // In turn: missing, empty, not a number, zero, negative, and far too large. All give no size
  // instead of an error or a nearest allowed value.
  for (const Setting& bad :
       {Setting(), Setting(L""), Setting(L"big"), Setting(L"0"), Setting(L"-4"), Setting(L"100000")})
    EXPECT_FALSE(ViewerPointSize(bad).has_value());
  Setting removed(L"12.25");
  removed.reset();
  EXPECT_FALSE(ViewerPointSize(removed).has_value()) << "a size removed is missing";
}

// Stored sizes that land on a half pixel: 8.7, 18.9 and 36.3 points at 120 DPI are 14.5, 31.5 and 60.5
// pixels. Kept in 64-bit precision, their products fall a hair below the half and round down.
TEST(ViewerPointSize, ASizeOnAHalfPixelRoundsUpInEveryBuild) {
  struct Case {
    const wchar_t* stored;
    int height;
  };
  // Pixels are points * DPI / 72: 8.7 * 120 / 72 is 14.5, which rounds to 15. The height is
  // negative because Windows fonts use that sign for the height of the characters without the
  // internal leading.
  for (const Case& c : {Case{L"8.7", -15}, Case{L"18.9", -32}, Case{L"36.3", -61}}) {
    EXPECT_EQ(PointsToFontHeight(*ViewerPointSize(Setting(c.stored)), 120), c.height) << c.height;
  }
}

}  // namespace
