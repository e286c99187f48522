#pragma once
#include <string>

#include "fonts/core/FontDetails.h"

// What the details window shows of an installed face, asked of the system when the window opens and
// kept: a face removed later still shows what was read. DirectWrite gives the face's strings, format,
// glyph count, file and OS/2 table; GDI the letters and Unicode ranges it maps, and for a raster face,
// which DirectWrite does not list, its format and the file the list of installed fonts gives it. What
// neither gives stays empty, never an error.
FontDetails ReadFontDetails(const std::wstring& face);
