/*
 * Filters names in one pass; the set compares them exactly, case included.
 */
#include "fonts/core/FaceNames.h"

#include <unordered_set>

std::vector<std::wstring> DistinctFaceNames(const std::vector<std::wstring>& reported) {
  std::vector<std::wstring> faces;
  std::unordered_set<std::wstring> seen;
  for (const auto& name : reported) {
    // The empty test must come first: front() needs a character.
    if (name.empty() || name.front() == L'@') continue;
    if (seen.insert(name).second) faces.push_back(name);
  }
  return faces;
}
