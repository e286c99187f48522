/*
 * Gathers named times in one trace for the whole process and writes them out as text on request.
 * Steps are appended as they happen, while a paint only overwrites the last paint's time, which
 * WriteStartupTrace appends at the end, so that line comes last even if its time is earlier than
 * others.
 */
#include "win/StartupTrace.h"

#if FV_STARTUP_TRACE
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
// A FILETIME counts units of 100 nanoseconds.
constexpr double kFileTimeUnitsPerMs = 10000;

// Joins two clocks: the system time can be compared with the process's creation, and the
// performance counter measures finely from there. With an origin at 25 ms and 50,000 ticks since
// at 10 MHz, Now gives 25 + 5 = 30 ms.
struct Clock {
  LARGE_INTEGER frequency{}, origin{};
  double originMs = 0;  // the counter's origin, in milliseconds since the process was created
  Clock() {
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&origin);
    FILETIME created{}, ignored{}, now{};
    GetProcessTimes(GetCurrentProcess(), &created, &ignored, &ignored, &ignored);
    GetSystemTimeAsFileTime(&now);
    const auto units = [](const FILETIME& time) {
      return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    originMs = static_cast<double>(units(now) - units(created)) / kFileTimeUnitsPerMs;
  }
  double Now() const {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return originMs + static_cast<double>(counter.QuadPart - origin.QuadPart) * 1000 / frequency.QuadPart;
  }
};

struct Trace {
  Clock clock;
  std::vector<std::pair<std::string, double>> marks;
  // Negative until a paint has been dispatched.
  double lastPaint = -1;
  bool idle = false;
};

Trace& TheTrace() {
  static Trace trace;
  return trace;
}
}  // namespace

void TraceStep(const char* step) {
  Trace& trace = TheTrace();
  trace.marks.emplace_back(step, trace.clock.Now());
}

void TraceDispatched(const MSG& message) {
  if (message.message == WM_PAINT) TheTrace().lastPaint = TheTrace().clock.Now();
}

void TraceIdleIfNothingWaits() {
  Trace& trace = TheTrace();
  MSG waiting;
  // PM_NOREMOVE leaves the waiting message for the loop to fetch.
  if (trace.idle || PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) return;
  trace.idle = true;
  TraceStep("idle");
}

void WriteStartupTrace() {
  wchar_t path[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"FV_STARTUP_TRACE_FILE", path, MAX_PATH)) return;
  FILE* file = _wfopen(path, L"w");
  if (!file) return;
  Trace& trace = TheTrace();
  if (trace.lastPaint >= 0) trace.marks.emplace_back("last paint", trace.lastPaint);
  for (const auto& [step, ms] : trace.marks) std::fprintf(file, "%s\t%.3f\n", step.c_str(), ms);
  std::fclose(file);
}
#endif
