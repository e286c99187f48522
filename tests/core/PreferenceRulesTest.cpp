#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "core/Colours.h"
#include "core/Text.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/core/PreferenceRules.h"

namespace {

constexpr float kLargestSingle = std::numeric_limits<float>::max();

struct RuleCase {
  Setting value;
  bool isTextOne;             // as a switch, against "1"
  bool isNumberOne;           // as a flag
  std::optional<long> whole;  // as a whole number
  float single;               // as a single-precision number
  const wchar_t* asText;      // as text
};

const RuleCase kRuleCases[] = {
    {std::nullopt, false, false, std::nullopt, 0.0f, L""},
    {L"", false, false, std::nullopt, 0.0f, L""},
    {L"1", true, true, 1, 1.0f, L"1"},
    {L"01", false, true, 1, 1.0f, L"01"},
    {L" 1 ", false, true, 1, 1.0f, L" 1 "},
    {L"1.0", false, true, 1, 1.0f, L"1.0"},
    {L"0", false, false, 0, 0.0f, L"0"},
    {L"16777215", false, false, 16777215, 16777215.0f, L"16777215"},
    {L"-1260", false, false, -1260, -1260.0f, L"-1260"},
    {L"2.5", false, false, 2, 2.5f, L"2.5"},  // halves go to the even neighbour
    {L"3.5", false, false, 4, 3.5f, L"3.5"},
    {L"yes", false, false, std::nullopt, 0.0f, L"yes"},  // hand-edited text counts as missing
    {L"1,5", false, false, std::nullopt, 0.0f, L"1,5"},  // no locale separators
    {L"&H1", false, false, std::nullopt, 0.0f, L"&H1"},
    {L"inf", false, false, std::nullopt, 0.0f, L"inf"},
    {L"99999999999", false, false, std::nullopt, 99999999999.0f, L"99999999999"},  // beyond 32 bits
    {L"1e3", false, false, 1000, 1000.0f, L"1e3"},
    {L"3.4028234e38", false, false, std::nullopt, 3.4028234e38f, L"3.4028234e38"},  // the largest single
    {L"1e39", false, false, std::nullopt, 0.0f, L"1e39"},                           // beyond a single: missing
    {L"-1e39", false, false, std::nullopt, 0.0f, L"-1e39"},
    // The largest single written out in full, the doubles either side of it and its negative.
    {L"340282346638528859811704183484516925440", false, false, std::nullopt, kLargestSingle,
     L"340282346638528859811704183484516925440"},
    {L"340282346638528897590636046441678635008", false, false, std::nullopt, 0.0f,
     L"340282346638528897590636046441678635008"},
    {L"340282346638528822032772320527355215872", false, false, std::nullopt, kLargestSingle,
     L"340282346638528822032772320527355215872"},
    {L"-340282346638528859811704183484516925440", false, false, std::nullopt, -kLargestSingle,
     L"-340282346638528859811704183484516925440"},
    // The ends of the 32-bit range, halves to even included.
    {L"2147483647", false, false, 2147483647L, 2147483648.0f, L"2147483647"},
    {L"2147483648", false, false, std::nullopt, 2147483648.0f, L"2147483648"},
    {L"2147483647.5", false, false, std::nullopt, 2147483648.0f, L"2147483647.5"},
    {L"-2147483648.5", false, false, -2147483647L - 1, -2147483648.0f, L"-2147483648.5"},
    {L"-2147483649", false, false, std::nullopt, -2147483648.0f, L"-2147483649"},
};

TEST(PreferenceRules, EachRuleReadsEachFormAsDocumented) {
  for (const auto& c : kRuleCases) {
    const std::wstring label = c.value ? L"\"" + *c.value + L"\"" : L"missing";
    SCOPED_TRACE(std::string(label.begin(), label.end()));
    EXPECT_EQ(IsText(c.value, L"1"), c.isTextOne);
    EXPECT_EQ(IsNumberOne(c.value), c.isNumberOne);
    EXPECT_EQ(ToWholeNumber(c.value), c.whole);
    EXPECT_FLOAT_EQ(ToSingle(c.value), c.single);
    EXPECT_EQ(AsText(c.value), c.asText);
  }
}

// High Contrast Black's colours: without the high-contrast setting they leave the defaults alone.
constexpr contrast::Scheme kColoursOnly{{0x000000, 0xFFFFFF, 0x00FFFF, 0xFFEB1A, 0x000000}, false};
constexpr contrast::Scheme kHighContrast{{0x600000, 0x80FFFF, 0xFFFF00, 0x0080FF, 0x000000}, true};

TEST(PreferenceRules, ColoursKeepTheirColourBytesAndOnlyAValueWithoutANumberTakesTheDefault) {
  struct Case {
    Setting value;
    const contrast::Scheme& scheme;
    std::uint32_t fontColour, backColour;
  };
  const Case cases[] = {
      {std::nullopt, kColoursOnly, 0x000000, 0xFFFFFF},  // a first run: black text on white
      {L"0", kColoursOnly, 0x000000, 0x000000},          // a stored black is black
      {L"16777215", kColoursOnly, 0xFFFFFF, 0xFFFFFF},
      {L"255", kColoursOnly, 0x0000FF, 0x0000FF},
      {L"", kColoursOnly, 0x000000, 0xFFFFFF},  // empty text is no number
      {L"white", kColoursOnly, 0x000000, 0xFFFFFF},
      {L"99999999999", kColoursOnly, 0x000000, 0xFFFFFF},  // no 32-bit number either
      {L"16777216", kColoursOnly, 0x000000, 0x000000},     // above 24 bits only the colour bytes count
      {L"16777471", kColoursOnly, 0x0000FF, 0x0000FF},
      {L"-1", kColoursOnly, 0xFFFFFF, 0xFFFFFF},
      {L"-16777216", kColoursOnly, 0x000000, 0x000000},
      // Under high contrast a value without a number takes the system's window text on its window
      // colour; a stored colour stays as the user chose it.
      {std::nullopt, kHighContrast, kHighContrast.system.windowText, kHighContrast.system.window},
      {L"white", kHighContrast, kHighContrast.system.windowText, kHighContrast.system.window},
      {L"0", kHighContrast, 0x000000, 0x000000},
      {L"16777215", kHighContrast, 0xFFFFFF, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? std::string(c.value->begin(), c.value->end()) : "missing");
    SCOPED_TRACE(c.scheme.highContrast ? "high contrast" : "colours only");
    EXPECT_EQ(ToColour(pref::FontColor, c.value, c.scheme), c.fontColour);
    EXPECT_EQ(ToColour(pref::BackColor, c.value, c.scheme), c.backColour);
  }
}

// A colour value reads as what it declares while missing, whichever colour that is; no other value has one.
TEST(PreferenceRules, AMissingColourReadsAsItsOwnDeclaredColour) {
  const Preference navyLines{L"Lines", WhenMissing::Colour(contrast::Part::Line, colour::kNavy)};
  EXPECT_EQ(ToColour(navyLines, std::nullopt, kColoursOnly), colour::kNavy);
  EXPECT_EQ(ToColour(navyLines, std::nullopt, kHighContrast), kHighContrast.system.windowText);
  EXPECT_EQ(ToColour(navyLines, Setting(L"255"), kHighContrast), 0x0000FFu);
  for (const Preference& preference : pref::kAllPreferences) {
    const std::wstring name = preference.name;
    SCOPED_TRACE(testing::PrintToString(name));
    const bool colour = name == pref::FontColor.name || name == pref::BackColor.name;
    EXPECT_EQ(preference.missing.isColour, colour);
    if (!colour) {
      EXPECT_THROW(ToColour(preference, std::nullopt, kColoursOnly), std::logic_error);
    }
  }
}

// The store's key and value names are the stored format: typed out here apart from the program's own.
TEST(PreferenceRules, TheStoreKeepsItsValuesUnderTheirOwnNames) {
  EXPECT_EQ(std::wstring(PreferencesKey), L"Software\\Dorvalinek Software\\Font Viewer 2.4\\Preferences");
  std::set<std::wstring> names;
  for (const Preference& preference : pref::kAllPreferences) names.insert(preference.name);
  EXPECT_EQ(names, (std::set<std::wstring>{L"ManyCopies",
                                           L"SaveSize",
                                           L"MainLeft",
                                           L"MainTop",
                                           L"ShowToolBar",
                                           L"TopMost",
                                           L"LoadFontsAtProgramStartup",
                                           L"FontSize",
                                           L"FontColor",
                                           L"BackColor",
                                           L"TextFigures",
                                           L"TextSymbols",
                                           L"TextRussianSmall",
                                           L"TextRussianBig",
                                           L"TextEnglishSmall",
                                           L"TextEnglishBig",
                                           L"ViewerText",
                                           L"OwnText",
                                           L"TextOwn",
                                           L"LastFont",
                                           L"CyrillicOnly"}));
  EXPECT_EQ(std::size(pref::kAllPreferences), names.size()) << "each value once";
}

TEST(PreferenceRules, EmptyTextIsATextButMatchesNoLiteral) {
  EXPECT_FALSE(IsText(Setting(L""), L"0"));
  EXPECT_TRUE(IsText(Setting(L""), L""));
  EXPECT_FALSE(IsText(std::nullopt, L""));
}

TEST(PreferenceRules, AnOnOffChoiceIsWrittenAsOneOrZero) {
  EXPECT_EQ(std::wstring(OnOffText(true)), L"1");
  EXPECT_EQ(std::wstring(OnOffText(false)), L"0");
}

TEST(ParseNumber, RejectsEverythingButPlainDecimals) {
  for (const wchar_t* text : {L"", L" ", L"+", L"-", L".", L"1e", L"e5", L"0x10", L"nan", L"1 2", L"١", L"--1", L"1e+",
                              L"1e5.", L"1.5.", L"1e999", L"-1e999", L"1.7976931348623159e308"}) {
    EXPECT_FALSE(ParseNumber(text).has_value()) << std::wstring(text).size();
  }
  EXPECT_DOUBLE_EQ(*ParseNumber(L"\t+12.25 "), 12.25);
  EXPECT_DOUBLE_EQ(*ParseNumber(L".5"), 0.5);
  EXPECT_DOUBLE_EQ(*ParseNumber(L"-0"), 0.0);
  EXPECT_DOUBLE_EQ(*ParseNumber(L"1."), 1.0);
  EXPECT_DOUBLE_EQ(*ParseNumber(L"1E+2"), 100.0);
  EXPECT_EQ(*ParseNumber(L"1.7976931348623157e308"), std::numeric_limits<double>::max()) << "the largest double";
  EXPECT_EQ(*ParseNumber(L"1e-999"), 0.0) << "too small to hold is 0, not missing";
  // A view reads only its own units, whatever follows it in memory.
  const std::wstring_view longer = L"12.5e55";
  struct Viewed {
    size_t length;
    double value;
  };
  for (const Viewed& c : {Viewed{1, 1}, Viewed{2, 12}, Viewed{3, 12}, Viewed{4, 12.5}, Viewed{6, 12.5e5}}) {
    EXPECT_EQ(ParseNumber(longer.substr(0, c.length)), c.value) << c.length;
  }
}

// Decimals whose nearest double a parser working in 64-bit precision, or in too few steps, misses by one.
TEST(ParseNumber, GivesTheNearestDoubleOfEveryDecimal) {
  struct Case {
    const wchar_t* text;
    double value;
  };
  const Case cases[] = {
      {L"8.7", 8.7},
      {L"1e23", 1e23},
      {L"9007199254740993", 9007199254740992.0},  // halfway: to the even neighbour
      {L"2.2250738585072011e-308", 2.2250738585072011e-308},
      {L"0.30000000000000004", 0.30000000000000004},
  };
  for (const auto& c : cases) EXPECT_EQ(*ParseNumber(c.text), c.value) << std::wstring(c.text).size();
}

TEST(RoundToInt32, KeepsTheSignedRangeAndRoundsHalvesToEven) {
  EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647L);
  EXPECT_EQ(RoundToInt32(-2147483648.0), -2147483647L - 1);
  EXPECT_FALSE(RoundToInt32(2147483648.0).has_value());
  EXPECT_FALSE(RoundToInt32(-2147483649.0).has_value());
  EXPECT_FALSE(RoundToInt32(2147483647.5).has_value()) << "the even neighbour is out of range";
  EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483647L - 1);
  EXPECT_EQ(RoundToInt32(-0.5), 0L);
  EXPECT_EQ(RoundToInt32(-1.5), -2L);
}

}  // namespace
