/*
 * Cuts a key at each colon; a key without one, even an empty key, comes back as a single segment.
 */
#include "commands/core/CommandKey.h"

std::vector<std::wstring> SplitCommandKey(std::wstring_view key) {
  std::vector<std::wstring> segments;
  size_t start = 0;
  for (size_t colon = key.find(L':'); colon != std::wstring_view::npos; colon = key.find(L':', start)) {
    segments.emplace_back(key.substr(start, colon - start));
    start = colon + 1;
  }
  segments.emplace_back(key.substr(start));
  return segments;
}
