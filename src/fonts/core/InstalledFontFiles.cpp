/*
 * Finds a face's file by scanning the installed entries for a single match and completing a bare
 * file name with the folder.
 */
#include "fonts/core/InstalledFontFiles.h"

#include "fonts/core/FontStrings.h"

namespace {
bool NamesFace(std::wstring_view entryName, std::wstring_view face) {
  // The prefix test comes first, so the index is within the name when the lengths differ.
  return StartsWithIgnoringCase(entryName, face) && (entryName.size() == face.size() || entryName[face.size()] == L' ');
}
}  // namespace

std::optional<std::wstring> FileOfInstalledFace(const std::vector<InstalledFontEntry>& entries, std::wstring_view face,
                                                const std::wstring& fontsFolder) {
  const InstalledFontEntry* found = nullptr;
  for (const InstalledFontEntry& entry : entries) {
    if (!NamesFace(entry.first, face)) continue;
    // "Arial (TrueType)" and "Arial Bold (TrueType)" both match "Arial", which therefore gives
    // nothing.
    if (found) return std::nullopt;
    found = &entry;
  }
  if (!found || found->second.empty() || face.empty()) return std::nullopt;
  const std::wstring& file = found->second;
  if (file.find(L'\\') != std::wstring::npos) return file;
  return fontsFolder + L"\\" + file;
}
