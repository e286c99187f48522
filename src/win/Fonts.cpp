#include "win/Fonts.h"

#include "core/Geometry.h"

UniqueFont CreateDesignFont(const FontSpec& design, int dpi) {
  LOGFONTW font{};
  font.lfHeight = PointsToFontHeight(design.points, dpi);
  font.lfWeight = design.weight;
  font.lfItalic = design.italic;
  font.lfUnderline = design.underline;
  font.lfStrikeOut = design.strikeOut;
  font.lfCharSet = design.charset;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(font.lfFaceName, design.face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

void SetControlFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
