#pragma once
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/RunningProgram.h"

// Shared by the benchmarks: timing, medians and the summary printed at the end of the run.

template <typename Body>
double Milliseconds(Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// printf into a std::string.
std::string Format(const char* format, ...);

// One line of the summary: what was measured, against what, the result and the goal.
struct SummaryRow {
  std::string figure;
  std::string measured;
  std::string yardstick;
  std::string result;
  std::string goal;
};
void PrintSummary(const std::vector<SummaryRow>& rows);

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

std::vector<SummaryRow> RunFontListBench();
std::vector<SummaryRow> RunStartupBench();
std::vector<SummaryRow> RunSelectionBench();
std::vector<SummaryRow> RunCollectionBench();
