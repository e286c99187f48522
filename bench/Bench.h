#pragma once
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/core/Verdict.h"
#include "support/RunningProgram.h"

// Shared by the benchmarks: timing, the end points they wait for and the rows of the table at the end.

template <typename Body>
double Milliseconds(Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// printf into a std::string.
std::string Format(const char* format, ...);

// How many times to repeat a measurement: `normal`, or a tenth of it for a quick look (--quick).
int Repetitions(int normal);
void ChooseQuickRepetitions();

// Until the window is shown, its thread has gone idle and no window of its tree waits to be painted: the
// frame a user sees. Waits with short sleeps; false when the time is up or the process ended.
bool WaitUntilPainted(HANDLE process, HWND window, int timeoutMs);
// Until no window of the tree waits to be painted (the thread's first idle already passed).
bool WaitUntilNothingToPaint(HWND window, int timeoutMs);

// Until the paint that the last change asked for is done.
inline void PaintNow(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

double PeakWorkingSetMb(HANDLE process);

// A row for a benchmark that could not measure its figure: it falls short.
VerdictRow FailedRow(const std::string& figure);

// Runs the benchmarks against an empty preferences key and puts the user's values back afterwards.
class CleanPreferences {
 public:
  CleanPreferences();
  ~CleanPreferences();
  CleanPreferences(const CleanPreferences&) = delete;
  CleanPreferences& operator=(const CleanPreferences&) = delete;

 private:
  std::vector<RawValue> saved_;
};

std::vector<VerdictRow> RunFontListBench();
std::vector<VerdictRow> RunStartupBench();
std::vector<VerdictRow> RunSelectionBench();
std::vector<VerdictRow> RunCollectionBench();
