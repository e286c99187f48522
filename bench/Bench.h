#pragma once
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "Verdict.h"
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

// The start of a scale step's rows: "Scale, 10,010 faces: ".
std::string ScaleStep(int faces);

// How many times to repeat a measurement: `normal`, or a tenth of it for a quick look (--quick).
int Repetitions(int normal);
void ChooseQuickRepetitions();

// Until the window is shown, its thread has gone idle and no window of its tree waits to be painted: the
// frame a user sees. Waits with short sleeps; false when the time is up or the process ended.
bool WaitUntilPainted(HANDLE process, HWND window, int timeoutMs);
// The window itself or the first of its tree that waits to be painted; nothing when none does.
HWND WaitingToBePainted(HWND window);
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

class FontSource;
// The font list's read of `source`'s names, in a window of this process, against its floors: the same names
// put in a sorted list box with its drawing off while the plainest progress window shows the share read at
// most once a display frame; the same without a progress window; and the same with a progress window whose
// comctl32 bar changes as often as the program's bar at rest. Medians of `runs` of each in turn, and of
// asking the source for its names alone, which all include.
struct ReadCost {
  double program = 0, floor = 0, bareFloor = 0, everyChangeFloor = 0, names = 0;  // ms
  int count = 0;
};
ReadCost MeasureRead(FontSource& source, int runs);

// Each benchmark is given the rows of the runs before it, and returns its own.
std::vector<VerdictRow> RunFontListBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunStartupBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunSelectionBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunCollectionBench(const std::vector<VerdictRow>& earlier);
// Prints the steps of selections in the program and the floor; no rows.
std::vector<VerdictRow> RunSelectionTrace(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunScaleBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunFindBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunDetailsBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunOpenBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunCyrillicScaleBench(const std::vector<VerdictRow>& earlier);
std::vector<VerdictRow> RunCyrillicCollectionBench(const std::vector<VerdictRow>& earlier);
