#include "win/TextLine.h"

#include <numeric>
#include <utility>

namespace {
// Where a glyph's ink lies from its origin, [left, right), as GDI draws it: synthesized bold and italic
// included, which the ABC widths leave out. Raster fonts have no outlines, and their glyphs stay inside
// their advances.
struct GlyphInk {
  int left, right;
};

GlyphInk InkOf(HDC dc, wchar_t character, int advance) {
  GLYPHMETRICS metrics{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  if (GetGlyphOutlineW(dc, character, GGO_METRICS, &metrics, 0, nullptr, &identity) == GDI_ERROR) return {0, advance};
  return {metrics.gmptGlyphOrigin.x, metrics.gmptGlyphOrigin.x + static_cast<int>(metrics.gmBlackBoxX)};
}
}  // namespace

TextLine::TextLine(HDC dc, std::wstring text) : text_(std::move(text)), advances_(text_.size()) {
  SIZE extent{};
  GetTextExtentExPointW(dc, text_.c_str(), static_cast<int>(text_.size()), 0, nullptr, advances_.data(), &extent);
  // The font reports where each character ends; ExtTextOut takes the distances between them.
  std::adjacent_difference(advances_.begin(), advances_.end(), advances_.begin());
  height_ = extent.cy;
  if (text_.empty()) return;
  const int lastAdvance = advances_.back();
  box_ = BoxForLine(extent.cx, InkOf(dc, text_.front(), advances_.front()).left,
                    lastAdvance - InkOf(dc, text_.back(), lastAdvance).right);
}

void TextLine::Draw(HDC dc, POINT topLeft) const {
  ExtTextOutW(dc, topLeft.x + box_.origin, topLeft.y, 0, nullptr, text_.c_str(), static_cast<UINT>(text_.size()),
              advances_.data());
}
