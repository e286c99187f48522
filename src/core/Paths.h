#pragma once
#include <string>
#include <string_view>

// The folder that holds `filePath`; a drive's root keeps its backslash ("C:\"), since "C:" alone
// means that drive's current folder.
std::wstring FolderOf(std::wstring_view filePath);
