/*
 * Lists the system's face names through GDI, which calls CollectFaceName for each font it finds;
 * the names gather in a collection passed through the LPARAM and are reduced to distinct ones at
 * the end.
 */
#include "fonts/FontSource.h"

#include <windows.h>

#include "fonts/core/FaceNames.h"
#include "win/Failure.h"
#include "win/Handles.h"

namespace {
using FaceNames = GuardedCollection<std::wstring>;

int CALLBACK CollectFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
  // The result steers the enumeration: zero stops it.
  return reinterpret_cast<FaceNames*>(names)->Collect([&](auto& found) { found.emplace_back(font->lfFaceName); });
}
}  // namespace

std::vector<std::wstring> SystemFontSource::ReadFontNames() {
  // Every face in every character set; each face comes once per character set.
  LOGFONTW everyFace{};
  everyFace.lfCharSet = DEFAULT_CHARSET;
  FaceNames reported(SystemCallback::FontFace);
  const WindowDC screen(nullptr);
  EnumFontFamiliesExW(screen.get(), &everyFace, &CollectFaceName, reinterpret_cast<LPARAM>(&reported), 0);
  return DistinctFaceNames(reported.Take());
}
