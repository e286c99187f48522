// What another process hands the running copy with WM_COPYDATA: any bytes at all.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/core/HandedFiles.h"
#include "core/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto paths = UnpackHandedFiles(data, size);
  // Refusing the bytes is a valid answer; the checks below bind only what was accepted.
  if (!paths) return 0;
  CHECK(!paths->empty() && paths->size() <= kMostHandedFiles, "a bounded count of paths");
  for (const std::wstring& path : *paths) {
    CHECK(!path.empty() && path.size() <= kLongestHandedPath, "each path of a bounded length");
    for (size_t i = 0; i < path.size(); ++i) {
      CHECK(!IsControlCharacter(path[i]), "no NUL or other control character inside a path");
      if (IsHighSurrogate(path[i])) {
        CHECK(i + 1 < path.size() && IsLowSurrogate(path[i + 1]), "a high surrogate has its low half");
        // Skips the low half just checked, which the next round would otherwise report as a lone
        // one.
        ++i;
      } else {
        CHECK(!IsLowSurrogate(path[i]), "no lone low surrogate");
      }
    }
  }
  // Packing must give back the input byte for byte, so accepted bytes can hold nothing besides the
  // paths, such as a leftover tail.
  CHECK(PackHandedFiles(*paths) == std::vector<uint8_t>(data, data + size), "the bytes are exactly the paths packed");
  return 0;
}
