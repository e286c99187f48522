#include "fonts/FontSource.h"

#include <windows.h>

#include "fonts/core/FaceNames.h"
#include "win/Handles.h"

namespace {
int CALLBACK CollectFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
  reinterpret_cast<std::vector<std::wstring>*>(names)->emplace_back(font->lfFaceName);
  return 1;
}
}  // namespace

std::vector<std::wstring> SystemFontSource::ReadFontNames() {
  // Every face in every character set; each face comes once per character set.
  LOGFONTW everyFace{};
  everyFace.lfCharSet = DEFAULT_CHARSET;
  std::vector<std::wstring> reported;
  const WindowDC screen(nullptr);
  EnumFontFamiliesExW(screen.get(), &everyFace, &CollectFaceName, reinterpret_cast<LPARAM>(&reported), 0);
  return DistinctFaceNames(reported);
}
