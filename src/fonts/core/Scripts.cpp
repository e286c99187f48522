#include "fonts/core/Scripts.h"

#include <algorithm>
#include <initializer_list>

#include "fonts/core/FontStrings.h"

namespace {
struct Letters {
  std::uint32_t first;
  std::uint32_t last;
};

struct Script {
  const wchar_t* name;
  std::initializer_list<Letters> letters;
};

// A script of thousands of letters counts from this many: a face for one of its languages maps a few
// thousand, and no face maps a thousand of them by chance.
constexpr std::uint64_t kLargeScriptNeeds = 1000;

const Script kScripts[] = {
    {L"латиница", {{0x41, 0x5A}, {0x61, 0x7A}}},
    {L"кириллица", {{0x410, 0x44F}}},
    {L"греческое", {{0x391, 0x3A9}, {0x3B1, 0x3C9}}},
    {L"армянское", {{0x531, 0x556}, {0x561, 0x586}}},
    {L"иврит", {{0x5D0, 0x5EA}}},
    {L"арабское", {{0x621, 0x64A}}},
    {L"деванагари", {{0x905, 0x939}}},
    {L"бенгальское", {{0x985, 0x9B9}}},
    {L"тамильское", {{0xB85, 0xBB9}}},
    {L"тайское", {{0xE01, 0xE2E}}},
    {L"грузинское", {{0x10D0, 0x10FA}}},
    {L"эфиопское", {{0x1200, 0x135A}}},
    {L"кхмерское", {{0x1780, 0x17B3}}},
    // Hiragana, katakana, the unified ideographs and the hangul syllables.
    {L"CJK", {{0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}}},
};

std::uint64_t Size(const Letters& letters) { return std::uint64_t{letters.last} - letters.first + 1; }

// The runs sorted and merged, so that no code point is counted twice; the ends are kept 64 bits wide, as
// a run's first + count may pass 2^32.
std::vector<std::pair<std::uint64_t, std::uint64_t>> MergedRuns(const std::vector<CodePointRun>& runs) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ends;  // [begin, end)
  for (const CodePointRun& run : runs)
    if (run.count > 0) ends.emplace_back(run.first, std::uint64_t{run.first} + run.count);
  std::sort(ends.begin(), ends.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> merged;
  for (const auto& run : ends) {
    if (!merged.empty() && run.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, run.second);
    } else {
      merged.push_back(run);
    }
  }
  return merged;
}

bool Covers(const Script& script, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& runs) {
  std::uint64_t letters = 0;
  std::uint64_t mapped = 0;
  for (const Letters& range : script.letters) {
    letters += Size(range);
    for (const auto& [begin, end] : runs) {
      const std::uint64_t from = std::max<std::uint64_t>(begin, range.first);
      const std::uint64_t to = std::min<std::uint64_t>(end, std::uint64_t{range.last} + 1);
      if (from < to) mapped += to - from;
    }
  }
  return mapped >= std::min((letters + 1) / 2, kLargeScriptNeeds);
}
}  // namespace

std::vector<std::wstring> CoveredScripts(const std::vector<CodePointRun>& runs) {
  const auto merged = MergedRuns(runs);
  std::vector<std::wstring> covered;
  for (const Script& script : kScripts)
    if (Covers(script, merged)) covered.emplace_back(script.name);
  return covered;
}

std::wstring ScriptsText(const std::vector<std::wstring>& scripts) {
  if (scripts.empty()) return L"не определены";
  return JoinTexts(scripts, L", ");
}
