#include "win/Fonts.h"

#include "core/Twips.h"

UniqueFont CreateDesignFont(const FontSpec& spec, int dpi) {
  LOGFONTW font{};
  font.lfHeight = PointsToFontHeight(spec.points, dpi);
  font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = spec.italic;
  font.lfUnderline = spec.underline;
  font.lfCharSet = spec.charset;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(font.lfFaceName, spec.face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

void SetControlFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
