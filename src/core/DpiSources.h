#pragma once
#include <functional>

// One way of asking Windows for a DPI. Each came with a later Windows: a query is empty where this
// Windows lacks its function, and answers 0 where the call fails.
using DpiQuery = std::function<unsigned()>;

// Where a DPI can come from, best first.
struct DpiSources {
  DpiQuery window;   // the window's own DPI (Windows 10 1607)
  DpiQuery monitor;  // the DPI of the monitor that holds the window (Windows 8.1)
  DpiQuery system;   // the system DPI (Windows 10 1607)
  DpiQuery screen;   // the screen's logical DPI, the system DPI on every Windows
};

// The first answer in the order above, asking no further once one answers; 96 when none does. A
// caller that wants the system DPI leaves out the window and its monitor.
int ChooseDpi(const DpiSources& sources);
