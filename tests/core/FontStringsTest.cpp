/*
 * Checks the rules for text that comes out of a font file. ShownFontString makes a string fit for
 * display: line breaks and tabs become spaces, unsafe units become U+FFFD, and anything past 1000
 * units is cut and marked with an ellipsis. PickLocale chooses among translations, and
 * IsWebAddress decides what may become a link, with StartsWithIgnoringCase tested beside them.
 * Lengths are counted in UTF-16 units, so a character above U+FFFF takes two.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fonts/core/FontStrings.h"

namespace {

const std::wstring kPair = L"\xD83D\xDE00";  // U+1F600

TEST(FontStrings, ShowsUnsafeUnitsAsPlaceholders) {
  struct Case {
    const char* what;
    std::wstring raw;
    std::wstring shown;
  };
  // A CRLF gives one space, and two of them give two. The rows for neighbours pin down the ends of
  // each range: U+202A to U+202E are replaced, while U+202F just after them stays. Each half of a
  // broken pair gets its own placeholder. The string with \0 is built with its length, since it
  // would otherwise end at the zero.
  const Case table[] = {
      {"plain text", L"DejaVu Sans © 2003", L"DejaVu Sans © 2003"},
      {"line breaks and tabs", L"a\r\nb\nc\rd\te", L"a b c d e"},
      {"two line breaks", L"a\r\n\r\nb", L"a  b"},
      {"NEL and the Unicode separators",
       L"a\x85"
       L"b\x2028"
       L"c\x2029"
       L"d",
       L"a b c d"},
      {"C0 controls", std::wstring(L"a\0b", 3) + L"\x01\x1B\x1F",
       L"a\xFFFD"
       L"b\xFFFD\xFFFD\xFFFD"},
      {"the units beside C0", L"\x20\x7E", L"\x20\x7E"},
      {"DEL and C1", L"\x7F\x80\x9F", L"\xFFFD\xFFFD\xFFFD"},
      {"the units beside C1", L"\xA0\xFF", L"\xA0\xFF"},
      {"embeddings and overrides", L"\x2029\x202A\x202B\x202C\x202D\x202E\x202F",
       L" \xFFFD\xFFFD\xFFFD\xFFFD\xFFFD\x202F"},
      {"isolates", L"\x2065\x2066\x2067\x2068\x2069\x206A", L"\x2065\xFFFD\xFFFD\xFFFD\xFFFD\x206A"},
      {"marks stay", L"\x05D0\x200E(1)\x200F\x061C", L"\x05D0\x200E(1)\x200F\x061C"},
      {"a pair", L"a" + kPair + L"b", L"a" + kPair + L"b"},
      {"a lone high half",
       L"a\xD83D"
       L"b",
       L"a\xFFFD"
       L"b"},
      {"a lone low half",
       L"a\xDE00"
       L"b",
       L"a\xFFFD"
       L"b"},
      {"halves in the wrong order", L"\xDE00\xD83D", L"\xFFFD\xFFFD"},
      {"a high half at the end", L"a\xD83D", L"a\xFFFD"},
      {"an empty string", L"", L""},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownFontString(c.raw), c.shown);
  }
  // A view ending in a CR looks no further: the LF after it in memory is not the string's.
  EXPECT_EQ(ShownFontString(std::wstring_view(L"a\r\nb").substr(0, 2)), L"a ");
}

TEST(FontStrings, CutsALongStringAt1000UnitsNeverInsideAPair) {
  const std::wstring a999(999, L'a');
  const std::wstring a1000(1000, L'a');
  struct Case {
    const char* what;
    std::wstring raw;
    std::wstring shown;
  };
  // The limit is on the text before the ellipsis, so a cut string can have 1001 units. With 999
  // letters and a pair, a cut at 1000 would split the pair, so it moves back to 999.
  const Case table[] = {
      {"999 units", a999, a999},
      {"1000 units", a1000, a1000},
      {"1001 units", a1000 + L"b", a1000 + L"…"},
      {"5000 units", std::wstring(5000, L'x'), std::wstring(1000, L'x') + L"…"},
      {"a pair ending at unit 1000", std::wstring(998, L'a') + kPair, std::wstring(998, L'a') + kPair},
      {"a pair ending at unit 1000, then more", std::wstring(998, L'a') + kPair + L"b",
       std::wstring(998, L'a') + kPair + L"…"},
      {"a pair across the cut", a999 + kPair, a999 + L"…"},
      {"a pair just past the cut", a1000 + kPair, a1000 + L"…"},
      // The cut counts the shown units, a CRLF as its one space.
      {"CRLFs counted as one",
       [] {
         // The 2000 raw units shrink to 1000 spaces, which just fit, so no ellipsis is expected.
         std::wstring crlfs;
         for (int i = 0; i < 1000; ++i) crlfs += L"\r\n";
         return crlfs;
       }(),
       std::wstring(1000, L' ')},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    const std::wstring shown = ShownFontString(c.raw);
    EXPECT_EQ(shown, c.shown);
    // Showing a string that was already shown must change nothing. This holds for a cut one as
    // well: of its 1001 units the ellipsis is cut off and then added again.
    EXPECT_EQ(ShownFontString(shown), shown);
  }
}

TEST(FontStrings, PicksRussianThenUsEnglishThenTheFirstLocale) {
  using Localized = std::vector<std::pair<std::wstring, std::wstring>>;
  struct Case {
    const char* what;
    Localized localized;
    std::optional<std::wstring> picked;
  };
  // Russian is "ru" alone or followed by a hyphen, in either case of letters, so "rue-ua" and
  // "run" do not count. English has to be "en-us" in full. Among several Russian entries the first
  // wins, and without Russian or US English the first entry is taken, even if its locale name is
  // empty.
  const Case table[] = {
      {"nothing", {}, std::nullopt},
      {"one locale", {{L"de-de", L"Deutsch"}}, L"Deutsch"},
      {"Russian after others", {{L"de-de", L"D"}, {L"en-us", L"E"}, {L"ru-ru", L"Р"}}, L"Р"},
      {"Russian in capitals", {{L"en-us", L"E"}, {L"RU-RU", L"Р"}}, L"Р"},
      {"Russian of Moldova", {{L"en-us", L"E"}, {L"ru-MD", L"Р"}}, L"Р"},
      {"bare Russian", {{L"en-us", L"E"}, {L"ru", L"Р"}}, L"Р"},
      {"not Russian but starting so", {{L"rue-ua", L"R"}, {L"run", L"N"}, {L"en-us", L"E"}}, L"E"},
      {"the first Russian", {{L"ru-ua", L"1"}, {L"ru-ru", L"2"}}, L"1"},
      {"US English after others", {{L"de-de", L"D"}, {L"en-GB", L"B"}, {L"EN-US", L"E"}}, L"E"},
      {"British English only", {{L"fr-fr", L"F"}, {L"en-gb", L"B"}}, L"F"},
      {"not US English but starting so", {{L"fr-fr", L"F"}, {L"en-usa", L"X"}}, L"F"},
      {"an empty locale name", {{L"", L"?"}, {L"de-de", L"D"}}, L"?"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PickLocale(c.localized), c.picked);
  }
}

// Only A to Z fold: the characters beside them differ from their neighbours by the same bit.
TEST(FontStrings, StartsWithIgnoringTheCaseOfTheWholeAlphabetOnly) {
  struct Case {
    const wchar_t *text, *prefix;
    bool starts;
  };
  // '@' is 0x40 and '`' is 0x60, so a comparison that simply ignored bit 0x20 would call them
  // equal. A prefix longer than the text never matches, and an empty one matches here.
  const Case table[] = {
      {L"Az", L"aZ", true}, {L"aZ", L"Az", true}, {L"@", L"`", false},    {L"`", L"@", false},
      {L"[", L"{", false},  {L"{", L"[", false},  {L"Zz", L"zZz", false}, {L"x", L"", true},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text) + L" " + c.prefix));
    EXPECT_EQ(StartsWithIgnoringCase(c.text, c.prefix), c.starts);
  }
}

TEST(FontStrings, TakesOnlyHttpAndHttpsAddressesForLinks) {
  struct Case {
    std::wstring address;
    bool link;
  };
  // After the scheme and both slashes at least one more unit must follow. A space, a control unit,
  // a line separator or a direction control rules the address out, while letters beyond ASCII are
  // allowed.
  const Case table[] = {
      {L"http://x", true},
      {L"https://x", true},
      {L"HTTP://x", true},
      {L"HtTpS://dejavu-fonts.org/wiki/License", true},
      {L"https://пример.рф/", true},
      {L"https://", false},
      {L"http://", false},
      {L"http:/x", false},
      {L"httpx://x", false},
      {L" https://x", false},
      {L"https://x y", false},
      {L"https://x\t", false},
      {L"https://x\x7F", false},
      {L"https://x\x85", false},
      {L"https://x\x2028", false},
      {L"https://x\x202E"
       L"gpj.exe",
       false},
      {L"https://x\x2066", false},
      {L"javascript:alert(1)", false},
      {L"file:///C:/Windows", false},
      {L"mailto:a@b.c", false},
      {L"www.example.com", false},
      {L"", false},
  };
  for (const Case& c : table) {
    // The narrowed copy is only a label for failures and garbles letters that do not fit a char;
    // the check itself gets the wide string.
    SCOPED_TRACE(testing::Message() << std::string(c.address.begin(), c.address.end()));
    EXPECT_EQ(IsWebAddress(c.address), c.link);
  }
}

}  // namespace
