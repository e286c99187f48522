/*
 * Checks how the progress strip's properties are saved and loaded through a PropertyBag.
 * WriteProgressProperties hands each value to the bag along with its default, and the bag keeps
 * only what differs; ReadProgressProperties gives the same defaults back for whatever is missing.
 * The font's default is not fixed but is the holder's font, so both directions must be given the
 * same one for a round trip to hold. The bag's own rules follow: names match whole and without
 * regard to the case of A to Z, and a value is read back only as the type it was written with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/core/PropertyBag.h"
#include "support/Printers.h"

namespace {
using namespace progress;

// Stands for the font of whatever holds the strip, and so is the default against which a saved
// font is judged.
const FontDescription kHolderFont{L"MS Sans Serif", 8.25, 400, false, false, false, 204};

// Every property is moved off its default. One left at its default would not be written, and the
// list of names in the round trip would come out short.
ProgressProperties AllChanged() {
  ProgressProperties p;
  p.state.value = 42.5f;
  p.state.calculatePercentage = true;
  p.state.totalValue = 300;
  p.state.showStatus = false;
  p.state.text = L"Загрузка";
  p.font = {L"Verdana", 12, 700, true, true, true, 0};
  p.state.progressColor = 16170835;
  return p;
}

// Compares one property at a time with checks that carry on after a failure, so a single run names
// every property that was lost.
void ExpectSameProperties(const ProgressProperties& a, const ProgressProperties& b) {
  EXPECT_EQ(a.state.value, b.state.value);
  EXPECT_EQ(a.state.calculatePercentage, b.state.calculatePercentage);
  EXPECT_EQ(a.state.totalValue, b.state.totalValue);
  EXPECT_EQ(a.state.showStatus, b.state.showStatus);
  EXPECT_EQ(a.state.text, b.state.text);
  EXPECT_EQ(a.font, b.font);
  EXPECT_EQ(a.state.progressColor, b.state.progressColor);
}

TEST(ProgressProperties, SavedInTheirOrderAndReadBack) {
  const PropertyBag saved = WriteProgressProperties(AllChanged(), kHolderFont);
  // Names come back in the order of writing, so this pins the order of saving as well as the
  // spelling.
  EXPECT_EQ(saved.Names(), (std::vector<std::wstring>{L"Value", L"CalculatePercentage", L"TotalValue", L"ShowStatus",
                                                      L"Text", L"Font", L"ProgressColor"}));
  ExpectSameProperties(ReadProgressProperties(saved, kHolderFont), AllChanged());
}

TEST(ProgressProperties, DefaultsAreNotKeptAndMissingOnesReadAsDefaults) {
  ProgressProperties fresh;
  // The font has to be set to the holder's to count as a default; the other properties start at
  // theirs.
  fresh.font = kHolderFont;
  EXPECT_TRUE(WriteProgressProperties(fresh, kHolderFont).Names().empty());

  // An empty bag is what an untouched strip leaves behind, so reading it must rebuild that strip
  // exactly, font included.
  const ProgressProperties read = ReadProgressProperties(PropertyBag{}, kHolderFont);
  EXPECT_EQ(read.state.value, 0);
  EXPECT_FALSE(read.state.calculatePercentage);
  EXPECT_EQ(read.state.totalValue, 0);
  EXPECT_TRUE(read.state.showStatus);
  EXPECT_EQ(read.state.text, L"");
  EXPECT_EQ(read.font, kHolderFont) << "the holder's font";
  EXPECT_EQ(read.state.progressColor, 0x00800000u);
}

// Each field of the font counts alone, compared with its own: underline and strikethrough are two.
TEST(ProgressProperties, TheFontIsKeptUnlessEveryFieldIsTheHolders) {
  // Works on a copy, so each case differs from the holder's font in just the one field it changes.
  const auto changed = [](auto change) {
    FontDescription font = kHolderFont;
    change(font);
    return font;
  };
  const FontDescription underlined = changed([](FontDescription& f) { f.underline = true; });
  const FontDescription struck = changed([](FontDescription& f) { f.strikethrough = true; });
  // The second row catches crossed fields. Underlined has the flags underline 1, strikethrough 0,
  // and struck has 0, 1; comparing each flag with the other one would find 1 = 1 and 0 = 0, and
  // the font would be lost.
  const struct {
    FontDescription font, holder;
    bool kept;
  } cases[] = {
      {underlined, underlined, false},
      {underlined, struck, true},
      {changed([](FontDescription& f) { f.face = L"Arial"; }), kHolderFont, true},
      {changed([](FontDescription& f) { f.points = 8; }), kHolderFont, true},
      {changed([](FontDescription& f) { f.weight = 700; }), kHolderFont, true},
      {changed([](FontDescription& f) { f.italic = true; }), kHolderFont, true},
      {underlined, kHolderFont, true},
      {struck, kHolderFont, true},
      {changed([](FontDescription& f) { f.charset = 0; }), kHolderFont, true},
  };
  for (const auto& c : cases) {
    ProgressProperties properties;
    properties.font = c.font;
    // The holder varies by row as well, so being kept depends on the difference between the two
    // fonts and not on the font alone.
    EXPECT_EQ(WriteProgressProperties(properties, c.holder).Contains(L"Font"), c.kept)
        << testing::PrintToString(c.font) << " held by " << testing::PrintToString(c.holder);
  }
}

TEST(ProgressProperties, NamesAreFoundInAnyCase) {
  PropertyBag saved;
  // The last argument is the default, and the value must differ from it to be kept at all. The
  // type is spelt out because a value kept as another type would read as the default.
  saved.Write(L"progresscolor", std::uint32_t{16170835}, colour::kNavy);
  saved.Write(L"SHOWSTATUS", false, true);
  saved.Write(L"text", std::wstring(L"Готово"), std::wstring());
  const ProgressProperties read = ReadProgressProperties(saved, kHolderFont);
  EXPECT_EQ(read.state.progressColor, 16170835u);
  EXPECT_FALSE(read.state.showStatus);
  EXPECT_EQ(read.state.text, L"Готово");
  EXPECT_TRUE(saved.Contains(L"ProgressColor"));
}

TEST(PropertyBagRules, WritingTheDefaultRemovesWhatWasKeptAndOtherTypesReadAsDefault) {
  PropertyBag bag;
  bag.Write(L"Value", 5.0f, 0.0f);
  // Equal to its default, so the 5 kept under the other spelling is removed rather than
  // overwritten with 0.
  bag.Write(L"VALUE", 0.0f, 0.0f);
  EXPECT_FALSE(bag.Contains(L"value"));
  bag.Write(L"Value", 7.0f, 0.0f);
  bag.Write(L"value", 9.0f, 0.0f);  // replaces, whatever the case
  EXPECT_EQ(bag.Names().size(), 1u);
  EXPECT_EQ(bag.Read(L"Value", 0.0f), 9.0f);
  // The type of the default passed in decides which type is asked for. The 9 is not converted, so
  // the caller gets its own 1.0 back.
  EXPECT_EQ(bag.Read(L"Value", 1.0), 1.0) << "kept as a single, asked as a double";
}

// Only the letters A to Z fold; the characters beside them differ from their neighbours by the same bit.
TEST(PropertyBagRules, CaseFoldsTheWholeAlphabetAndNothingBesideIt) {
  struct Case {
    const wchar_t *written, *read;
    bool found;
  };
  // A (0x41) and a (0x61) differ by 0x20, but so do @ (0x40) and ` (0x60), and [ (0x5B) and {
  // (0x7B). Folding by that bit without checking for a letter would join those pairs too. The last
  // row puts both ends of the alphabet inside a longer name.
  const Case cases[] = {
      {L"A", L"a", true},  {L"a", L"A", true},  {L"Z", L"z", true},  {L"z", L"Z", true},       {L"@", L"`", false},
      {L"`", L"@", false}, {L"[", L"{", false}, {L"{", L"[", false}, {L"xAZx", L"XazX", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.written) + L" " + c.read));
    PropertyBag bag;
    bag.Write(c.written, 5.0f, 0.0f);
    EXPECT_EQ(bag.Contains(c.read), c.found);
    bag.Write(c.read, 0.0f, 0.0f);
    // Where the names match, writing the default has removed the entry; where they do not, it must
    // have left the entry alone. Hence the opposite of found.
    EXPECT_EQ(bag.Contains(c.written), !c.found) << "writing the default under the other name";
  }
}

TEST(PropertyBagRules, NamesMatchWholeNeverByTheirStart) {
  PropertyBag bag;
  bag.Write(L"Value", 5.0f, 0.0f);
  // One name longer, one shorter, one with a trailing space and the empty one: a comparison that
  // stops at the end of the shorter name would accept them all.
  for (const wchar_t* other : {L"ValueX", L"Valu", L"Value ", L""}) {
    EXPECT_FALSE(bag.Contains(other)) << other;
    EXPECT_EQ(bag.Read(other, 0.0f), 0.0f) << other;
  }
  bag.Write(L"ValueX", 6.0f, 0.0f);
  bag.Write(L"Valu", 0.0f, 0.0f);  // the default: removes "Valu" alone
  EXPECT_EQ(bag.Names(), (std::vector<std::wstring>{L"Value", L"ValueX"}));
  EXPECT_EQ(bag.Read(L"Value", 0.0f), 5.0f);
  EXPECT_EQ(bag.Read(L"valuex", 0.0f), 6.0f);
}

TEST(ProgressProperties, LoadingKeepsAStateThatBreaksTheSettersRule) {
  PropertyBag saved;
  // Only the flag is kept, so the total reads as its default of 0. The setter would have made it
  // 100, but loading does not go through the setter.
  saved.Write(L"CalculatePercentage", true, false);
  const ProgressProperties read = ReadProgressProperties(saved, kHolderFont);
  EXPECT_TRUE(read.state.calculatePercentage);
  EXPECT_EQ(read.state.totalValue, 0) << "loading checks nothing";
  // The state left by such a load can still be drawn: the zero total shows as 0 % instead of
  // failing.
  EXPECT_EQ(Caption(read.state, ShownPercentage(read.state)), L" 0%");
}

}  // namespace
