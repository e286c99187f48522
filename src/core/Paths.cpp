/*
 * Cuts the path before its last slash or backslash; a path with neither gives an empty folder.
 */
#include "core/Paths.h"

std::wstring FolderOf(std::wstring_view filePath) {
  const size_t separator = filePath.find_last_of(L"\\/");
  if (separator == std::wstring_view::npos) return {};
  const bool driveRoot = separator == 2 && filePath[1] == L':';
  return std::wstring(filePath.substr(0, driveRoot ? separator + 1 : separator));
}
