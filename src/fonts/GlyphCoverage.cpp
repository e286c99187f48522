/*
 * Finds which of the given characters a face has no glyph for, by selecting it into a memory DC
 * and asking GDI. Glyph indices give the answer where the face has a character map, and its
 * listing under the Russian character set where it has none. Without a DC, a font or the very face
 * asked for, every character counts as missing.
 */
#include "fonts/GlyphCoverage.h"

#include "core/Geometry.h"
#include "fonts/FaceNameComparison.h"
#include "win/Fonts.h"
#include "win/Handles.h"

namespace {

std::vector<wchar_t> All(std::wstring_view characters) { return {characters.begin(), characters.end()}; }

// Raster and vector (plotter) faces have no character map that GetGlyphIndicesW could read.
bool HasCharacterMap(HDC dc) {
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(dc, &metrics)) return false;
  if (!(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))) return false;
  // Without a buffer this asks only for the size of the font data, and fails for a face that has
  // none.
  return GetFontData(dc, 0, 0, nullptr, 0) != GDI_ERROR;
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool IsListedForCyrillic(HDC dc, const std::wstring& face) {
  LOGFONTW asked{};
  asked.lfCharSet = RUSSIAN_CHARSET;
  lstrcpynW(asked.lfFaceName, face.c_str(), LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc, &asked, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

std::vector<wchar_t> WithoutGlyphs(HDC dc, std::wstring_view characters) {
  std::vector<WORD> glyphs(characters.size());
  const std::wstring asked(characters);
  // The flag marks a character without a glyph as 0xFFFF: indices 36, 0xFFFF and 40 return only
  // the second character.
  if (GetGlyphIndicesW(dc, asked.c_str(), static_cast<int>(asked.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
      GDI_ERROR)
    return All(characters);
  std::vector<wchar_t> missing;
  for (size_t i = 0; i < asked.size(); ++i)
    if (glyphs[i] == 0xFFFF) missing.push_back(asked[i]);
  return missing;
}

}  // namespace

// Any size will do: the character map, names and ranges are the same at every size.
UniqueFont CreateAskingFont(const std::wstring& face) {
  constexpr double kAskingPoints = 12;
  return CreateDesignFont({face, kAskingPoints, FW_NORMAL, false, false, false, DEFAULT_CHARSET}, kDefaultDpi);
}

bool IsTheFaceAskedFor(HDC dc, const std::wstring& face) {
  wchar_t selected[LF_FACESIZE] = {};
  if (GetTextFaceW(dc, LF_FACESIZE, selected) == 0) return false;
  // GDI silently selects another face when the one asked for is not there, and the answers would
  // then describe that one.
  return CompareStringOrdinal(selected, -1, face.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::vector<wchar_t> MissingCharacters(const std::wstring& face, std::wstring_view characters) {
  if (characters.empty()) return {};
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueFont font = CreateAskingFont(face);
  if (!dc || !font) return All(characters);
  const ScopedSelect selected(dc.get(), font.get());
  if (!IsTheFaceAskedFor(dc.get(), face)) return All(characters);
  // All or nothing: the character set decides here, whichever characters were asked.
  if (!HasCharacterMap(dc.get())) return IsListedForCyrillic(dc.get(), face) ? std::vector<wchar_t>{} : All(characters);
  return WithoutGlyphs(dc.get(), characters);
}
