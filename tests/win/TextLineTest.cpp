#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/TestWindows.h"
#include "win/Drawing.h"
#include "win/Geometry.h"
#include "win/Handles.h"
#include "win/TextLine.h"

namespace {

struct Face {
  const wchar_t* name;
  int height, weight;
  bool italic;
  BYTE charset;
};

UniqueFont MakeFont(const Face& face) {
  LOGFONTW font{};
  font.lfHeight = face.height;
  font.lfWeight = face.weight;
  font.lfItalic = face.italic;
  font.lfCharSet = face.charset;
  lstrcpynW(font.lfFaceName, face.name, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

// What a case's face does that its box must allow for.
enum class Trait {
  InkLeftOfOrigin,  // drawn as it comes, the first glyph's ink starts left of the line's origin
  InkPastAdvances,  // drawn as it comes, the ink reaches past the advances the font reports
  RasterFace,       // no outlines to measure the ink by
};

constexpr int kRoom = 20;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// The ink of `draw` on white with `kRoom` pixels all round `box`, in the font selected into `dc`.
RECT InkOf(HDC dc, SIZE box, const std::function<void(HDC canvas)>& draw) {
  const HFONT font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  return DrawnImage({box.cx + 2 * kRoom, box.cy + 2 * kRoom},
                    [&](HDC canvas) {
                      const RECT whole{0, 0, box.cx + 2 * kRoom, box.cy + 2 * kRoom};
                      FillRect(canvas, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
                      const ScopedSelect selectFont(canvas, font);
                      SetBkMode(canvas, TRANSPARENT);
                      draw(canvas);
                    })
      .inkExtent(kBackground);
}

// Whether the face selected into `dc` is the one asked for, and does what the case is there for: a case
// whose face changed, or that a renderer now draws otherwise, would pass without testing anything.
::testing::AssertionResult HasTrait(HDC dc, const wchar_t* name, const std::wstring& text, Trait trait) {
  wchar_t shown[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, shown);
  if (std::wstring(shown) != name) return ::testing::AssertionFailure() << "the face is missing";
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if (trait == Trait::RasterFace) {
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) return ::testing::AssertionFailure() << "not raster";
    return ::testing::AssertionSuccess();
  }
  SIZE advances{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &advances);
  const RECT ink = InkOf(dc, advances, [&text](HDC canvas) {
    ExtTextOutW(canvas, kRoom, kRoom, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  });
  const bool holds = trait == Trait::InkLeftOfOrigin ? ink.left < kRoom : ink.right > kRoom + advances.cx;
  if (!holds)
    return ::testing::AssertionFailure() << "drawn as it comes, its ink lies at "
                                         << ::testing::PrintToString(ToRect(ink));
  return ::testing::AssertionSuccess();
}

// A line drawn unclipped with room all round its box: the box holds every inked pixel.
TEST(TextLine, ItsBoxHoldsAllOfItsInkWhateverTheFace) {
  struct Case {
    Face face;
    const wchar_t* text;
    Trait trait;
  };
  const Case cases[] = {
      // Drawn without smoothing at this size: left to itself, Wine sets these glyphs wider than reported.
      {{L"Liberation Sans", -11, FW_NORMAL, false, RUSSIAN_CHARSET}, L"Авторское право:", Trait::InkPastAdvances},
      // An italic "у" starts left of its origin.
      {{L"Liberation Serif", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"условия", Trait::InkLeftOfOrigin},
      {{L"DejaVu Sans", -11, FW_NORMAL, true, RUSSIAN_CHARSET}, L"условия", Trait::InkLeftOfOrigin},
      // Italics that reach past their last advance.
      {{L"Cantarell", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"Информация о программе:", Trait::InkPastAdvances},
      {{L"WenQuanYi Micro Hei", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"Правовая информация:", Trait::InkPastAdvances},
      // A raster face without Cyrillic.
      {{L"MS Sans Serif", -11, FW_NORMAL, false, ANSI_CHARSET}, L"Обновления программы:", Trait::RasterFace},
  };
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.face.name) + L": " + c.text));
    const UniqueFont font = MakeFont(c.face);
    const ScopedSelect selectFont(dc.get(), font.get());
    const ::testing::AssertionResult hasTrait = HasTrait(dc.get(), c.face.name, c.text, c.trait);
    EXPECT_TRUE(hasTrait);
    if (!hasTrait) continue;
    const TextLine line(dc.get(), c.text);
    const SIZE box = line.size();
    const RECT ink = InkOf(dc.get(), box, [&line](HDC canvas) { line.Draw(canvas, {kRoom, kRoom}); });
    const RECT inBox{kRoom, kRoom, kRoom + box.cx, kRoom + box.cy};
    RECT both{};
    EXPECT_TRUE(IntersectRect(&both, &ink, &inBox)) << "some ink";
    EXPECT_EQ(ToRect(both), ToRect(ink)) << "ink outside the box at " << ::testing::PrintToString(ToRect(inBox));
  }
}

}  // namespace
