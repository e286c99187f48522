/*
 * Collects each monitor's work area and DPI through an enumeration callback that receives the
 * result vector as its LPARAM.
 */
#include "win/Monitors.h"

#include "win/Dpi.h"

namespace {
BOOL CALLBACK AddMonitorArea(HMONITOR monitor, HDC, LPRECT, LPARAM param) {
  MONITORINFO info{sizeof(info)};
  if (GetMonitorInfoW(monitor, &info))
    reinterpret_cast<std::vector<MonitorArea>*>(param)->push_back({ToScreenRect(info.rcWork), DpiForMonitor(monitor)});
  // TRUE keeps the enumeration going, so a monitor whose information can't be read is merely left
  // out.
  return TRUE;
}
}  // namespace

std::vector<MonitorArea> MonitorAreas() {
  std::vector<MonitorArea> areas;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitorArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}
