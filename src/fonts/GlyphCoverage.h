#pragma once
#include <string>
#include <string_view>
#include <vector>

// The characters of `characters` (units of the BMP, each asked alone) that the face does not draw, in
// their order, as the face itself answers: its character map, read through GDI. A face the font mapper
// would replace by another draws none of them. A raster face has no map to ask; it counts as drawing
// them all when the system lists it for the Cyrillic character set and none otherwise, since the
// Russian letters are what the program asks about.
std::vector<wchar_t> MissingCharacters(const std::wstring& face, std::wstring_view characters);
