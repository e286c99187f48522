/*
 * Checks how a font's details become rows for display and text for copying. DetailRows turns a
 * FontDetails into rows of title, text and link flag in a fixed order, and DetailsText joins such
 * rows into lines. EveryField supplies a full record; the other tests set only a few fields. Some
 * rows are left out when their field has no value, so the row numbers used below depend on which
 * fields a test sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/core/FontDetails.h"

namespace {

using Rows = std::vector<DetailRow>;

// The values differ from one another, so two rows that swapped their fields would show up in the
// comparison.
FontDetails EveryField() {
  FontDetails details;
  details.fullName = L"FV Test Sans Bold";
  details.family = L"FV Test Sans";
  details.style = L"Bold";
  details.postScriptName = L"FVTestSans-Bold";
  details.version = L"Version 1.0";
  details.manufacturer = L"Производитель";
  details.designer = L"Дизайнер";
  details.description = L"Описание";
  details.copyright = L"© 2027";
  details.trademark = L"FV";
  details.license = L"Лицензия";
  details.licenseUrl = L"https://example.org/license";
  details.vendorUrl = L"http://example.org";
  details.format = FaceFormat::Cff;
  details.glyphCount = 1234;
  details.file = L"C:\\windows\\Fonts\\fvtest.otf";
  details.missingRussianLetters = std::vector<wchar_t>{L'Ё', L'ё'};
  // Each run is a first code point and a length: 26 from 0x41 is A to Z, and 64 from 0x410 ends at
  // 0x44F.
  details.unicodeRanges = std::vector<CodePointRun>{{0x41, 26}, {0x410, 64}};
  details.embedding = Embedding{EmbeddingUsage::PreviewAndPrint, true, false};
  return details;
}

TEST(FontDetails, ShowsEveryRowInItsOrder) {
  // A row without a third value is no link; here only the two addresses are links.
  const Rows expected = {
      {L"Название", L"FV Test Sans Bold"},
      {L"Семейство", L"FV Test Sans"},
      {L"Начертание", L"Bold"},
      {L"Имя PostScript", L"FVTestSans-Bold"},
      {L"Версия", L"Version 1.0"},
      {L"Производитель", L"Производитель"},
      {L"Дизайнер", L"Дизайнер"},
      {L"Описание", L"Описание"},
      {L"Авторские права", L"© 2027"},
      {L"Товарный знак", L"FV"},
      {L"Лицензия", L"Лицензия"},
      {L"Адрес лицензии", L"https://example.org/license", true},
      {L"Адрес производителя", L"http://example.org", true},
      {L"Формат", L"OpenType (CFF)"},
      {L"Число глифов", L"1234"},
      {L"Файл", L"C:\\windows\\Fonts\\fvtest.otf"},
      {L"Кириллица", L"Ё, ё"},
      {L"Письменности", L"латиница, кириллица"},
      {L"Встраивание", L"просмотр и печать, без подмножеств"},
  };
  EXPECT_EQ(DetailRows(EveryField()), expected);
}

TEST(FontDetails, SaysNoInformationOnlyForWhatEveryFaceHas) {
  // These nine rows stay even when nothing is known. The ten from the PostScript name to the
  // vendor's address vanish, so the format moves from row 13 of a full record to row 3 here.
  const Rows expected = {
      {L"Название", L"нет сведений"},  {L"Семейство", L"нет сведений"},    {L"Начертание", L"нет сведений"},
      {L"Формат", L"нет сведений"},    {L"Число глифов", L"нет сведений"}, {L"Файл", L"нет сведений"},
      {L"Кириллица", L"нет сведений"}, {L"Письменности", L"нет сведений"}, {L"Встраивание", L"нет сведений"},
  };
  EXPECT_EQ(DetailRows({}), expected);

  // Empty strings are as good as missing; an unknown format has no name to show.
  FontDetails empty;
  // The fields are optional, so assigning L"" gives a value that is present but empty, a different
  // state from the one checked above.
  for (auto* field : {&empty.fullName, &empty.family, &empty.style, &empty.postScriptName, &empty.version,
                      &empty.manufacturer, &empty.designer, &empty.description, &empty.copyright, &empty.trademark,
                      &empty.license, &empty.licenseUrl, &empty.vendorUrl, &empty.file})
    *field = L"";
  empty.format = FaceFormat::Unknown;
  EXPECT_EQ(DetailRows(empty), expected);

  // A raster face as GDI describes it: the rows it can fill, "нет сведений" for the rest.
  FontDetails raster;
  raster.fullName = raster.family = L"MS Sans Serif";
  // 0x21 has neither the vector bit (0x02) nor the TrueType bit (0x04) set, which leaves a raster
  // face.
  raster.format = FaceFormatFromGdi(0x21);
  // An empty list says that the letters were looked up and none is missing. Leaving the field
  // unset would show "нет сведений" instead.
  raster.missingRussianLetters = std::vector<wchar_t>{};
  const Rows rasterRows = DetailRows(raster);
  ASSERT_EQ(rasterRows.size(), expected.size());
  EXPECT_EQ(rasterRows[0], (DetailRow{L"Название", L"MS Sans Serif"}));
  EXPECT_EQ(rasterRows[2], (DetailRow{L"Начертание", L"нет сведений"}));
  EXPECT_EQ(rasterRows[3], (DetailRow{L"Формат", L"растровый"}));
  EXPECT_EQ(rasterRows[6], (DetailRow{L"Кириллица", L"все 66 букв"}));
  EXPECT_EQ(rasterRows[8], (DetailRow{L"Встраивание", L"нет сведений"}));
}

TEST(FontDetails, ShowsTheFacesStringsSafely) {
  FontDetails details;
  // The literal is in two parts because \x takes every hex digit that follows, and the f of "fdp"
  // would become part of the code.
  details.fullName =
      L"Evil\x202E"
      L"fdp.exe";
  details.description = L"line one\r\nline two\x2066";
  // The pair would fill units 1000 and 1001. The cut at 1000 may not split it, so 999 units and
  // the ellipsis remain.
  details.copyright = std::wstring(999, L'c') + L"\xD83D\xDE00" + L"tail";
  const Rows rows = DetailRows(details);
  EXPECT_EQ(rows[0].text,
            L"Evil\xFFFD"
            L"fdp.exe");
  // The description is row 3 because the optional rows before it, PostScript name to designer,
  // have no value here.
  EXPECT_EQ(rows[3], (DetailRow{L"Описание", L"line one line two\xFFFD"}));
  EXPECT_EQ(rows[4], (DetailRow{L"Авторские права", std::wstring(999, L'c') + L"…"}));
}

TEST(FontDetails, LinksOnlyWebAddressesShownWhole) {
  struct Case {
    std::wstring address;
    std::wstring shown;
    bool link;
  };
  const std::wstring long1000 = L"https://x/" + std::wstring(990, L'a');
  const Case table[] = {
      {L"https://example.org", L"https://example.org", true},
      {L"HTTP://EXAMPLE.ORG", L"HTTP://EXAMPLE.ORG", true},
      {L"javascript:alert(1)", L"javascript:alert(1)", false},
      {L"file:///C:/x.exe", L"file:///C:/x.exe", false},
      {L"www.example.org", L"www.example.org", false},
      {L"https://x\x202E"
       L"exe",
       L"https://x\xFFFD"
       L"exe",
       false},
      {long1000, long1000, true},
      {long1000 + L"b", long1000 + L"…", false},
  };
  for (const Case& c : table) {
    // The case's index serves as its label. This works because c is a reference into the table,
    // not a copy.
    SCOPED_TRACE(&c - table);
    FontDetails details;
    details.licenseUrl = c.address;
    details.vendorUrl = c.address;
    const Rows rows = DetailRows(details);
    EXPECT_EQ(rows[3], (DetailRow{L"Адрес лицензии", c.shown, c.link}));
    EXPECT_EQ(rows[4], (DetailRow{L"Адрес производителя", c.shown, c.link}));
  }
  // An address left out leaves the link before it as it is.
  FontDetails details;
  details.licenseUrl = L"https://example.org";
  for (const std::optional<std::wstring>& vendorUrl :
       {std::optional<std::wstring>(), std::optional<std::wstring>(L"")}) {
    details.vendorUrl = vendorUrl;
    const Rows rows = DetailRows(details);
    EXPECT_EQ(rows[3], (DetailRow{L"Адрес лицензии", L"https://example.org", true}));
    // Neither an unset nor an empty vendor address leaves a row, so the format follows the licence
    // address directly.
    EXPECT_EQ(rows[4].title, L"Формат");
  }
}

TEST(FontDetails, RowsAreEqualOnlyInEveryField) {
  const DetailRow row{L"Адрес", L"https://x", true};
  EXPECT_TRUE(row == (DetailRow{L"Адрес", L"https://x", true}));
  // Each of these differs from row in a single field, so a comparison that overlooked any of the
  // three would fail.
  for (const DetailRow& other : {DetailRow{L"Файл", L"https://x", true}, DetailRow{L"Адрес", L"https://y", true},
                                 DetailRow{L"Адрес", L"https://x", false}})
    EXPECT_FALSE(row == other);
}

TEST(FontDetails, CopiesEveryRowAsALine) {
  EXPECT_EQ(DetailsText({}), L"");
  EXPECT_EQ(DetailsText({{L"Название", L"A"}}), L"Название: A");
  // The CRLF stands between rows and not after the last one. A link is copied as plain text like
  // the others.
  EXPECT_EQ(DetailsText({{L"Название", L"A"}, {L"Адрес лицензии", L"https://x", true}, {L"Файл", L"нет сведений"}}),
            L"Название: A\r\nАдрес лицензии: https://x\r\nФайл: нет сведений");
}

}  // namespace
