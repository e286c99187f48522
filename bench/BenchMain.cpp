// The benchmark program: every figure of the release, then one table with a verdict for each goal.
//
//   fv_bench.exe [--quick] [--rows=FILE] [--no-table] [fontlist] [selection] [startup] [collection] [scale]
//                [find] [details] [open] [cyrillic] [cyrillic-collection] [selection-trace]
//
// Without names every benchmark runs but scale, find, details, open, cyrillic, cyrillic-collection and
// selection-trace (scripts/bench.sh gives scale, find and cyrillic the scale faces it makes,
// cyrillic-collection and selection-trace the collection, and details and open the tests' fonts). With
// --rows the table also holds
// the rows of earlier runs kept in FILE, and this run's rows are added to it, so that runs under different
// font sets end in one table; --no-table keeps the rows for a later run and prints none. The exit
// code is 1 when a row of the table falls short.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Bench.h"
#include "prefs/core/PreferenceNames.h"
#include "support/TestSupport.h"

namespace {
constexpr int kPollMs = 1;
bool quick = false;

BOOL CALLBACK FindUnpainted(HWND child, LPARAM found) {
  RECT update{};
  if (!GetUpdateRect(child, &update, FALSE)) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}
}  // namespace

std::string Format(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof(text), format, arguments);
  va_end(arguments);
  return text;
}

std::string ScaleStep(int faces) {
  std::string digits = std::to_string(faces);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return "Scale, " + digits + " faces: ";
}

int Repetitions(int normal) { return quick ? std::max(2, normal / 10) : normal; }
void ChooseQuickRepetitions() { quick = true; }

HWND WaitingToBePainted(HWND window) {
  RECT update{};
  if (GetUpdateRect(window, &update, FALSE)) return window;
  HWND found = nullptr;
  EnumChildWindows(window, &FindUnpainted, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool WaitUntilNothingToPaint(HWND window, int timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (WaitingToBePainted(window)) {
    if (GetTickCount64() > end || !IsWindow(window)) return false;
    Sleep(kPollMs);
  }
  return true;
}

bool WaitUntilPainted(HANDLE process, HWND window, int timeoutMs) {
  if (WaitForInputIdle(process, static_cast<DWORD>(timeoutMs)) != 0) return false;
  return IsWindowVisible(window) && WaitUntilNothingToPaint(window, timeoutMs);
}

double PeakWorkingSetMb(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
  GetProcessMemoryInfo(process, &counters, sizeof(counters));
  return counters.PeakWorkingSetSize / 1048576.0;
}

VerdictRow FailedRow(const std::string& figure) {
  VerdictRow row{figure};
  row.measured = false;
  return row;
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
  std::vector<VerdictRow> (*run)(const std::vector<VerdictRow>& earlier);
  // scale needs faces made for it; find, details, the Cyrillic view's runs and the trace are asked for by name
  bool runByDefault;
};
constexpr NamedBench kBenches[] = {{"fontlist", RunFontListBench, true},
                                   {"selection", RunSelectionBench, true},
                                   {"startup", RunStartupBench, true},
                                   {"collection", RunCollectionBench, true},
                                   {"selection-trace", RunSelectionTrace, false},
                                   {"scale", RunScaleBench, false},
                                   {"find", RunFindBench, false},
                                   {"details", RunDetailsBench, false},
                                   {"open", RunOpenBench, false},
                                   {"cyrillic", RunCyrillicScaleBench, false},
                                   {"cyrillic-collection", RunCyrillicCollectionBench, false}};
constexpr char kRowsOption[] = "--rows=";

struct Options {
  std::vector<std::string> names;  // none: every benchmark run by default
  std::string rowsFile;
  bool printTable = true;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0)
      ChooseQuickRepetitions();
    else if (std::strcmp(argv[i], "--no-table") == 0)
      options.printTable = false;
    else if (std::strncmp(argv[i], kRowsOption, std::strlen(kRowsOption)) == 0)
      options.rowsFile = argv[i] + std::strlen(kRowsOption);
    else
      options.names.emplace_back(argv[i]);
  }
  return options;
}

bool IsChosen(const NamedBench& bench, const Options& options) {
  if (options.names.empty()) return bench.runByDefault;
  return std::find(options.names.begin(), options.names.end(), bench.name) != options.names.end();
}

std::vector<VerdictRow> EarlierRows(const std::string& file) {
  if (file.empty()) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRows(text.str());
}

void KeepRows(const std::string& file, const std::vector<VerdictRow>& rows) {
  if (!file.empty()) std::ofstream(file, std::ios::binary | std::ios::trunc) << SerializeRows(rows);
}
}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  std::vector<VerdictRow> rows = EarlierRows(options.rowsFile);
  {
    const CleanPreferences clean;
    for (const NamedBench& bench : kBenches) {
      if (!IsChosen(bench, options)) continue;
      const std::vector<VerdictRow> added = bench.run(rows);
      rows.insert(rows.end(), added.begin(), added.end());
    }
  }
  KeepRows(options.rowsFile, rows);
  if (!options.printTable) return 0;
  std::printf("\n== Results (medians unless named; the machine is shared, so figures vary from run to run)\n%s",
              FormatTable(rows).c_str());
  std::fflush(stdout);
  return AnyShort(rows) ? 1 : 0;
}
