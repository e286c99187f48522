/*
 * Builds GDI fonts from design descriptions at a given DPI and hands them to controls.
 */
#include "win/Fonts.h"

#include "core/Geometry.h"

UniqueFont CreateDesignFont(const FontDescription& design, int dpi) {
  LOGFONTW font{};
  font.lfHeight = PointsToFontHeight(design.points, dpi);
  font.lfWeight = design.weight;
  font.lfItalic = design.italic;
  font.lfUnderline = design.underline;
  font.lfStrikeOut = design.strikethrough;
  font.lfCharSet = static_cast<BYTE>(design.charset);
  font.lfQuality = DEFAULT_QUALITY;
  // Cuts a longer face name to 31 characters and the terminating null.
  lstrcpynW(font.lfFaceName, design.face.c_str(), LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

void SetControlFont(HWND control, HFONT font) {
  // The control does not take ownership: the font must outlive its use there.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
