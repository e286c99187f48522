#pragma once
#include <string>
#include <vector>

// The face names as the system reports them (once per character set, vertical-writing aliases
// included) reduced to one entry per face, in the order first reported. "@" names are left out: the same
// face is listed under its plain name, and sorted first they would be the font previewed after every read.
std::vector<std::wstring> DistinctFaceNames(const std::vector<std::wstring>& reported);
