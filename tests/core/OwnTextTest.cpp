/*
 * Checks the user's own sample text and the design of the window it is edited in. CleanOwnText
 * drops control characters other than tab and line breaks, replaces lone surrogate halves and cuts
 * the result to 1000 units. The layout test compares the controls' rectangles with one another, so
 * it holds the margins and gaps rather than the controls' sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fonts/core/OwnText.h"
#include "fonts/core/OwnTextLayout.h"

namespace {

// Builds text from bare units, since a literal cannot spell a lone surrogate and a plain wide
// string would end at a NUL.
std::wstring Units(std::initializer_list<wchar_t> units) { return std::wstring(units); }
std::wstring Xs(size_t count) { return std::wstring(count, L'x'); }

// Spelled as two units because a literal would give a single one where wchar_t has 32 bits.
const std::wstring kPair = Units({0xD834, 0xDD1E});  // U+1D11E, in UTF-16 on every platform
constexpr wchar_t kReplacement = 0xFFFD;

struct Case {
  const char* what;
  std::wstring stored;
  std::wstring shown;
};

TEST(OwnText, IsCleanedAndCutAsTheBoxWouldHaveTakenIt) {
  // The limit counts units of the result, so controls left out use none of it. After 998 units a
  // pair just fits; after 999 it would end at 1001 and goes whole, leaving 999, while a lone half
  // there becomes one replacement and makes 1000. Halves are matched as they stand in the stored
  // text: with a control between them they do not join once it is gone, but give two replacements.
  const Case table[] = {
      {"plain text", L"Съешь же ещё", L"Съешь же ещё"},
      {"line breaks as typed, lone ones too, and tabs", L"a\r\nb\rc\nd\te", L"a\r\nb\rc\nd\te"},
      {"a NUL inside the value", Units({L'a', 0x00, L'b'}), L"ab"},
      {"U+0008 goes, U+0009 stays", Units({0x08, 0x09}), L"\t"},
      {"U+000A stays, U+000B goes", Units({0x0A, 0x0B}), L"\n"},
      {"U+000C goes, U+000D stays, U+000E goes", Units({0x0C, 0x0D, 0x0E}), L"\r"},
      {"U+001F goes, U+0020 stays", Units({0x1F, 0x20}), L" "},
      {"U+007E stays, U+007F goes", Units({0x7E, 0x7F}), L"~"},
      {"the C1 controls go: U+0080, U+009F; U+00A0 stays", Units({0x80, 0x9F, 0xA0}), Units({0xA0})},
      {"a pair stays", L"a" + kPair + L"b", L"a" + kPair + L"b"},
      {"U+D7FF and U+E000 are no surrogates", Units({0xD7FF, 0xE000}), Units({0xD7FF, 0xE000})},
      {"lone high halves, first and last", Units({0xD800, L'a', 0xDBFF}), Units({kReplacement, L'a', kReplacement})},
      {"lone low halves, first and last", Units({0xDC00, L'a', 0xDFFF}), Units({kReplacement, L'a', kReplacement})},
      {"halves the wrong way round", Units({0xDD1E, 0xD834}), Units({kReplacement, kReplacement})},
      {"a control between the halves", Units({0xD834, 0x01, 0xDD1E}), Units({kReplacement, kReplacement})},
      {"999 units", Xs(999), Xs(999)},
      {"1000 units", Xs(1000), Xs(1000)},
      {"1001 units", Xs(1001), Xs(1000)},
      {"a hand-edited giant", Xs(32767), Xs(1000)},
      {"controls left out do not count", Units({0x01, 0x7F, 0x9F}) + Xs(1000), Xs(1000)},
      {"a pair ending at the limit", Xs(998) + kPair + L"y", Xs(998) + kPair},
      {"a pair across the limit goes whole", Xs(999) + kPair, Xs(999)},
      {"a lone half at the limit is one unit", Xs(999) + Units({0xD834, L'y'}), Xs(999) + Units({kReplacement})},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    const std::wstring clean = CleanOwnText(c.stored);
    EXPECT_EQ(clean, c.shown);
    // A second pass must change nothing: replacements are kept as they are, and the cut must not
    // leave half a pair for the next pass to replace.
    EXPECT_EQ(CleanOwnText(clean), clean) << "cleaned again, it stays as it is";
  }
  // A view cut after a high half looks no further, though the low half follows it in memory.
  const std::wstring whole = L"x" + kPair;
  // The view holds only x and the high half. Looking for the low half must stop at the view's
  // size, not at a terminator.
  EXPECT_EQ(CleanOwnText(std::wstring_view(whole).substr(0, 2)), Units({L'x', kReplacement}));
}

// The editor as designed: a 120-twip margin round the controls, the box 45 twips under its label, the
// buttons 120 twips under the box, alike and 90 twips apart.
TEST(OwnTextLayout, TheControlsKeepTheDesignsMarginsAndGaps) {
  namespace ol = own_text_layout;
  // These rectangles hold a width and a height, so the far edges have to be added up.
  const auto right = [](const TwipsRect& r) { return r.left + r.width; };
  const auto bottom = [](const TwipsRect& r) { return r.top + r.height; };
  const int lastX = ol::kClientWidth - 120, lastY = ol::kClientHeight - 120;
  EXPECT_EQ(ol::kLabel.left, 120);
  EXPECT_EQ(ol::kLabel.top, 120);
  EXPECT_EQ(ol::kBox.left, 120);
  for (const TwipsRect& r : {ol::kLabel, ol::kBox, ol::kCancelButton}) EXPECT_EQ(right(r), lastX);
  for (const TwipsRect& r : {ol::kOkButton, ol::kCancelButton}) {
    EXPECT_EQ(bottom(r), lastY);
    EXPECT_EQ(r.width, ol::kCancelButton.width);
    EXPECT_EQ(r.height, ol::kCancelButton.height);
  }
  // With the label's top and the buttons' bottom fixed above, these gaps tie the whole column
  // together: a taller box must move the buttons and raise the client height by as much.
  EXPECT_EQ(ol::kBox.top - bottom(ol::kLabel), 45);
  EXPECT_EQ(ol::kOkButton.top - bottom(ol::kBox), 120);
  EXPECT_EQ(ol::kCancelButton.left - right(ol::kOkButton), 90);
  EXPECT_EQ(std::wstring(ol::kCaption), L"Свой текст");
  EXPECT_EQ(std::wstring(ol::kOkText), L"\u041E\u041A") << "in Cyrillic letters, not the Latin look-alikes";
  EXPECT_EQ(std::wstring(ol::kCancelText), L"Отмена");
}

}  // namespace
