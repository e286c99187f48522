#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/GlyphCoverage.h"
#include "fonts/core/Cyrillic.h"
#include "support/TestFonts.h"
#include "win/Handles.h"

namespace {

std::vector<wchar_t> LettersOf(const std::wstring& text) { return {text.begin(), text.end()}; }

// The test faces, for this process alone.
class GlyphCoverage : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(AddPrivateTestFaces()); }
  void TearDown() override { RemovePrivateTestFaces(); }
};

TEST_F(GlyphCoverage, TheFaceItselfSaysWhichRussianLettersItLacks) {
  struct Case {
    const wchar_t* face;
    std::vector<wchar_t> missing;
  };
  const Case table[] = {
      {L"FV Test Cyrillic Full", {}},
      {L"FV Test Cyrillic No Yo", {L'Ё', L'ё'}},
      {L"FV Test Latin Only", LettersOf(RussianAlphabet())},
      {L"fv test cyrillic no yo", {L'Ё', L'ё'}},  // face names are matched ignoring case
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.face)));
    EXPECT_EQ(MissingCharacters(c.face, RussianAlphabet()), c.missing);
  }
  EXPECT_TRUE(MissingCharacters(L"FV Test Latin Only", L"Az09").empty());
  EXPECT_EQ(MissingCharacters(L"FV Test Cyrillic No Yo", L"ЕЁЖ"), std::vector<wchar_t>{L'Ё'});
}

TEST_F(GlyphCoverage, AFaceTheMapperWouldReplaceDrawsNothing) {
  // The mapper would draw these with a face of the test set that has every Russian letter.
  for (const wchar_t* face : {L"FV Test No Such Face", L"FV Test Cyrillic", L"FV Test Cyrillic Full Bold Extra"})
    EXPECT_EQ(MissingCharacters(face, RussianAlphabet()), LettersOf(RussianAlphabet()))
        << testing::PrintToString(std::wstring(face));
}

// Whether the face GDI gives for `face` is that face, a raster one: the case would test nothing else.
bool IsRasterFace(const wchar_t* face) {
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  LOGFONTW asked{};
  lstrcpynW(asked.lfFaceName, face, LF_FACESIZE);
  const UniqueFont font(CreateFontIndirectW(&asked));
  const ScopedSelect selected(dc.get(), font.get());
  TEXTMETRICW metrics{};
  wchar_t shown[LF_FACESIZE] = {};
  return GetTextMetricsW(dc.get(), &metrics) && !(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) &&
         GetFontData(dc.get(), 0, 0, nullptr, 0) == GDI_ERROR && GetTextFaceW(dc.get(), LF_FACESIZE, shown) &&
         std::wstring(shown) == face;
}

TEST_F(GlyphCoverage, ARasterFaceCountsByItsCharacterSet) {
  // Wine's bitmap faces: MS Sans Serif is listed for Cyrillic (the prefix gives it Tahoma's Cyrillic, as
  // Windows has a Cyrillic MS Sans Serif of its own), Small Fonts only for Western.
  struct Case {
    const wchar_t* face;
    std::vector<wchar_t> missing;
  };
  for (const Case& c : {Case{L"MS Sans Serif", {}}, Case{L"Small Fonts", LettersOf(RussianAlphabet())}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.face)));
    ASSERT_TRUE(IsRasterFace(c.face));
    EXPECT_EQ(MissingCharacters(c.face, RussianAlphabet()), c.missing);
  }
}

}  // namespace
