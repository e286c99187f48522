#pragma once
#include <windows.h>

// Marks of the start-up's steps, in the benchmark's build alone (FV_STARTUP_TRACE): each mark keeps the
// milliseconds since the process was created, and WriteStartupTrace writes them, one "step<TAB>ms" a line,
// to the file that the variable FV_STARTUP_TRACE_FILE names. Without the option every call is empty.
#if FV_STARTUP_TRACE
void TraceStep(const char* step);
// From the message loops: a paint's end (the last one is marked when the trace is written), and before
// waiting for a message: the first time nothing waits is the idle step.
void TraceDispatched(const MSG& message);
void TraceIdleIfNothingWaits();
void WriteStartupTrace();
#else
inline void TraceStep(const char*) {}
inline void TraceDispatched(const MSG&) {}
inline void TraceIdleIfNothingWaits() {}
inline void WriteStartupTrace() {}
#endif
