// The benchmark program: every figure of the release, then a summary table.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Bench.h"
#include "prefs/core/PreferenceNames.h"
#include "support/TestSupport.h"

std::string Format(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof(text), format, arguments);
  va_end(arguments);
  return text;
}

void PrintSummary(const std::vector<SummaryRow>& rows) {
  const char* const kLine = "%-44s %-16s %-16s %-10s %s\n";
  std::printf("\n== Summary (medians; the machine is shared, so figures vary from run to run)\n");
  std::printf(kLine, "Figure", "Program", "Yardstick", "Result", "Goal");
  for (const SummaryRow& row : rows)
    std::printf(kLine, row.figure.c_str(), row.measured.c_str(), row.yardstick.c_str(), row.result.c_str(),
                row.goal.c_str());
  std::fflush(stdout);
}

CleanPreferences::CleanPreferences() : saved_(SnapshotPreferences()) { PreferencesSandbox::Clear(); }

CleanPreferences::~CleanPreferences() {
  PreferencesSandbox::Clear();
  if (saved_.empty()) return;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, PreferencesKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  for (const RawValue& value : saved_)
    RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
  RegCloseKey(key);
}

namespace {
struct NamedBench {
  const char* name;
  std::vector<SummaryRow> (*run)();
};
constexpr NamedBench kBenches[] = {
    {"fontlist", RunFontListBench}, {"selection", RunSelectionBench}, {"startup", RunStartupBench},
    {"collection", RunCollectionBench}};

// No names on the command line runs them all.
bool IsChosen(const char* name, int argc, char** argv) {
  if (argc < 2) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<SummaryRow> summary;
  {
    const CleanPreferences clean;
    for (const NamedBench& bench : kBenches) {
      if (!IsChosen(bench.name, argc, argv)) continue;
      const std::vector<SummaryRow> rows = bench.run();
      summary.insert(summary.end(), rows.begin(), rows.end());
    }
  }
  PrintSummary(summary);
  return 0;
}
