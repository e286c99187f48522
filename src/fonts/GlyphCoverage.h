#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "win/Handles.h"

// The characters of `characters` (units of the BMP, each asked alone) that the face does not draw, in
// their order, as the face itself answers: its character map, read through GDI. A face the font mapper
// would replace by another draws none of them. A raster face has no map to ask; it counts as drawing
// them all when the system lists it for the Cyrillic character set and none otherwise, since the
// Russian letters are what the program asks about.
std::vector<wchar_t> MissingCharacters(const std::wstring& face, std::wstring_view characters);

// A font of `face` for asking GDI about the face, at a size that changes nothing of what it says.
UniqueFont CreateAskingFont(const std::wstring& face);

// Whether the face selected into `dc` is `face` itself: the font mapper gives another where the system
// has no such face.
bool IsTheFaceAskedFor(HDC dc, const std::wstring& face);
