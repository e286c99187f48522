#include "win/Geometry.h"

#include "win/Dpi.h"
#include "win/Failure.h"

namespace {
using Areas = GuardedCollection<MonitorArea>;

BOOL CALLBACK AddMonitorArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  return reinterpret_cast<Areas*>(areas)->Collect([&](auto& found) {
    MONITORINFO info{sizeof(info)};
    if (GetMonitorInfoW(monitor, &info)) found.push_back({ToRect(info.rcWork), DpiForMonitor(monitor)});
  });
}
}  // namespace

Rect WindowRectOf(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return ToRect(outer);
}

Rect PrimaryScreen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

MonitorRects MonitorRectsOf(HMONITOR monitor) {
  MONITORINFO info{sizeof(info)};
  // The whole primary screen stands in for both rectangles, so the work area then includes the
  // taskbar.
  if (!GetMonitorInfoW(monitor, &info)) return {PrimaryScreen(), PrimaryScreen()};
  return {ToRect(info.rcMonitor), ToRect(info.rcWork)};
}

Rect WorkAreaOf(HWND window) {
  const HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                  : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  return MonitorRectsOf(monitor).workArea;
}

std::vector<MonitorArea> MonitorAreas() {
  Areas areas(SystemCallback::Monitor);
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitorArea, reinterpret_cast<LPARAM>(&areas));
  return areas.Take();
}

void MoveTo(HWND control, const Rect& place) {
  MoveWindow(control, place.left, place.top, place.width(), place.height(), TRUE);
}

void MoveTo(HWND control, const TwipsRect& place, int dpi) { MoveTo(control, TwipsToPixels(place, dpi)); }

namespace {
constexpr UINT kLeavingErase = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;
}  // namespace

void ShowLeavingErase(HWND control, bool shown) {
  SetWindowPos(control, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | kLeavingErase | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void MoveLeavingErase(HWND control, const TwipsRect& place, int dpi) {
  const Rect at = TwipsToPixels(place, dpi);
  SetWindowPos(control, nullptr, at.left, at.top, at.width(), at.height(), kLeavingErase);
}

void PlaceFrame(HWND window, std::optional<Point> corner, std::optional<Size> size) {
  const Point at = corner.value_or(Point{});
  const Size extent = size.value_or(Size{});
  // The zeros standing in for a missing corner or size are never applied: the flags tell the
  // system to ignore them. With only a size of 300 by 200, the window keeps its position.
  SetWindowPos(window, nullptr, at.x, at.y, extent.width, extent.height,
               (corner ? 0 : SWP_NOMOVE) | (size ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
}
