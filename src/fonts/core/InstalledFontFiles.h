#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One entry of the system's list of installed fonts: its name ("MS Sans Serif 8,10,12,14,18,24") and its
// file ("sserife.fon", or a whole path).
using InstalledFontEntry = std::pair<std::wstring, std::wstring>;

// The file of the one entry that names `face`: its name is the face alone or the face followed by a
// space (the sizes, "(TrueType)"), letters compared without case. Nothing when no entry or several do,
// since then the list does not say which file the face is. A bare file name lies in `fontsFolder`.
std::optional<std::wstring> FileOfInstalledFace(const std::vector<InstalledFontEntry>& entries, std::wstring_view face,
                                                const std::wstring& fontsFolder);
