#include "fonts/GlyphCoverage.h"

#include "core/Geometry.h"
#include "fonts/FaceNameComparison.h"
#include "win/Fonts.h"
#include "win/Handles.h"

namespace {

// Any size will do: the character map is the same at every size.
constexpr double kAskingPoints = 12;

std::vector<wchar_t> All(std::wstring_view characters) { return {characters.begin(), characters.end()}; }

// What GDI made of the face asked for: the font mapper gives another face where it has no such one.
bool IsTheFaceAskedFor(HDC dc, const std::wstring& face) {
  wchar_t selected[LF_FACESIZE] = {};
  if (GetTextFaceW(dc, LF_FACESIZE, selected) == 0) return false;
  return IsSameFaceName(selected, face);
}

// Raster and vector (plotter) faces have no character map that GetGlyphIndicesW could read.
bool HasCharacterMap(HDC dc) {
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(dc, &metrics)) return false;
  if (!(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))) return false;
  return GetFontData(dc, 0, 0, nullptr, 0) != GDI_ERROR;
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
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
  if (GetGlyphIndicesW(dc, asked.c_str(), static_cast<int>(asked.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
      GDI_ERROR)
    return All(characters);
  std::vector<wchar_t> missing;
  for (size_t i = 0; i < asked.size(); ++i)
    if (glyphs[i] == 0xFFFF) missing.push_back(asked[i]);
  return missing;
}

}  // namespace

std::vector<wchar_t> MissingCharacters(const std::wstring& face, std::wstring_view characters) {
  if (characters.empty()) return {};
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueFont font =
      CreateDesignFont({face, kAskingPoints, FW_NORMAL, false, false, false, DEFAULT_CHARSET}, kDefaultDpi);
  if (!dc || !font) return All(characters);
  const ScopedSelect selected(dc.get(), font.get());
  if (!IsTheFaceAskedFor(dc.get(), face)) return All(characters);
  if (!HasCharacterMap(dc.get())) return IsListedForCyrillic(dc.get(), face) ? std::vector<wchar_t>{} : All(characters);
  return WithoutGlyphs(dc.get(), characters);
}
