#include <gtest/gtest.h>

#include <string>

#include "win/Drawing.h"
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

// A line drawn unclipped with `room` pixels all round its box: the box holds every inked pixel.
TEST(TextLine, ItsBoxHoldsAllOfItsInkWhateverTheFace) {
  struct Case {
    Face face;
    const wchar_t* text;
  };
  const Case cases[] = {
      // Drawn without smoothing at this size: left to itself, Wine sets these glyphs wider than reported.
      {{L"Liberation Sans", -11, FW_NORMAL, false, RUSSIAN_CHARSET}, L"Авторское право:"},
      // An italic "у" starts left of its origin.
      {{L"Liberation Serif", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"условия"},
      // Italics that reach past their last advance.
      {{L"Cantarell", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"Информация о программе:"},
      {{L"WenQuanYi Micro Hei", -13, FW_BOLD, true, RUSSIAN_CHARSET}, L"Правовая информация:"},
      {{L"DejaVu Sans", -11, FW_NORMAL, false, RUSSIAN_CHARSET}, L"Вопросы и комментарии:"},
      // A raster face without Cyrillic.
      {{L"MS Sans Serif", -11, FW_NORMAL, false, ANSI_CHARSET}, L"Обновления программы:"},
  };
  constexpr int kRoom = 20;
  const COLORREF background = RGB(255, 255, 255);
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.face.name) + L": " + c.text));
    const UniqueFont font = MakeFont(c.face);
    const ScopedSelect selectFont(dc.get(), font.get());
    const TextLine line(dc.get(), c.text);
    const SIZE box = line.size();
    void* bits = nullptr;
    const UniqueBitmap canvas(CreateTopDownBitmap(dc.get(), {box.cx + 2 * kRoom, box.cy + 2 * kRoom}, &bits));
    const ScopedSelect selectCanvas(dc.get(), canvas.get());
    const RECT whole{0, 0, box.cx + 2 * kRoom, box.cy + 2 * kRoom};
    FillRect(dc.get(), &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc.get(), TRANSPARENT);
    line.Draw(dc.get(), {kRoom, kRoom});

    int inside = 0, outside = 0;
    for (int y = 0; y < whole.bottom; ++y) {
      for (int x = 0; x < whole.right; ++x) {
        if (GetPixel(dc.get(), x, y) == background) continue;
        const bool inBox = x >= kRoom && x < kRoom + box.cx && y >= kRoom && y < kRoom + box.cy;
        ++(inBox ? inside : outside);
      }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace
