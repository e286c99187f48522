// The Unicode ranges a face reports, as a damaged face may make the system report them: runs in any
// order, overlapping, empty or reaching past the last code point.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "fonts/core/Scripts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<CodePointRun> runs(size / 8);
  for (size_t i = 0; i < runs.size(); ++i) {
    std::memcpy(&runs[i].first, data + 8 * i, 4);
    std::memcpy(&runs[i].count, data + 8 * i + 4, 4);
  }
  const std::vector<std::wstring> scripts = CoveredScripts(runs);
  std::vector<CodePointRun> doubled = runs;
  doubled.insert(doubled.end(), runs.rbegin(), runs.rend());
  CHECK(CoveredScripts(doubled) == scripts, "a run given twice or in another order counts once");
  std::vector<CodePointRun> more = runs;
  more.push_back({0x410, 64});
  const std::vector<std::wstring> withCyrillic = CoveredScripts(more);
  CHECK(withCyrillic.size() >= scripts.size(), "mapping more never loses a script");
  CHECK(!ScriptsText(scripts).empty(), "the row always says something");
  return 0;
}
