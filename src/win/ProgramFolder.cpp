/*
 * Finds the running executable's folder, doubling the buffer until the whole path fits.
 */
#include "win/ProgramFolder.h"

#include <windows.h>

#include <vector>

#include "core/Paths.h"

std::wstring ProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A cut path reports the buffer's own size: 260 of 260 means another round with 520.
    if (length < path.size()) return FolderOf(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);  // a long path was cut short
  }
}
