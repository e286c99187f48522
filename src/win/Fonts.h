#pragma once
#include <windows.h>

#include <string>

#include "win/Handles.h"

// A font as the windows are designed with it: face, size in points and style.
struct FontSpec {
  const wchar_t* face;
  double points;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  BYTE charset = RUSSIAN_CHARSET;
};

UniqueFont CreateDesignFont(const FontSpec& design, int dpi);

// The font that windows and controls use unless they are given their own: MS Sans Serif 8.25 pt, Cyrillic.
inline constexpr FontSpec kDefaultWindowFont{L"MS Sans Serif", 8.25};

// The headings of the windows: Trebuchet MS 9.75 pt, bold italic, Cyrillic.
inline constexpr FontSpec kHeadingFont{L"Trebuchet MS", 9.75, FW_BOLD, true};

void SetControlFont(HWND control, HFONT font);
