/*
 * Keeps the main window's top-left corner in two preferences, in twips. Saving takes the restored
 * rectangle, shifts it from workspace to screen coordinates and converts it at the system DPI.
 * Reading converts back at that same DPI, then gives the corner up unless the title bar, measured
 * from the live window, could be grabbed there.
 */
#include "app/MainWindowPosition.h"

#include "app/core/SavedPosition.h"
#include "core/Text.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/Dpi.h"
#include "win/Geometry.h"

namespace {
// Minimise and close, and the maximise button that Windows shows greyed beside them.
constexpr int kCaptionButtons = 3;

// The title bar as the window has it now, at its DPI.
saved_position::TitleBar MeasureTitleBar(HWND window, int dpi) {
  const Rect outer = WindowRectOf(window);
  // The client area's origin on the screen; its distance below the outer top edge is frame and
  // caption together.
  POINT client{0, 0};
  ClientToScreen(window, &client);
  return {dpi,
          outer.width(),
          client.y - outer.top,
          SystemMetricForDpi(SM_CXSIZE, dpi),
          SystemMetricForDpi(SM_CYSIZE, dpi),
          kCaptionButtons};
}
}  // namespace

std::optional<Point> SavedMainWindowPosition(HWND window, int dpi) {
  if (!IsText(ReadPreference(pref::SaveSize), pref::kOn)) return std::nullopt;
  // The corner converts at the system DPI, as it was saved; `dpi` only serves to measure the title
  // bar.
  const int systemDpi = SystemDpi();
  const Point corner{saved_position::ToPixels(ToSingle(ReadPreference(pref::MainLeft)), systemDpi),
                     saved_position::ToPixels(ToSingle(ReadPreference(pref::MainTop)), systemDpi)};
  if (!saved_position::TitleBarCanBeGrabbed(corner, MeasureTitleBar(window, dpi), MonitorAreas())) return std::nullopt;
  return corner;
}

void SaveMainWindowPosition(HWND window) {
  WINDOWPLACEMENT placement{sizeof(placement)};
  GetWindowPlacement(window, &placement);
  const RECT& normal = placement.rcNormalPosition;
  const MonitorRects monitor = MonitorRectsOf(MonitorFromRect(&normal, MONITOR_DEFAULTTOPRIMARY));
  const Point corner = saved_position::WorkspaceToScreen({normal.left, normal.top}, monitor.monitor, monitor.workArea);
  const int systemDpi = SystemDpi();
  WritePreference(pref::MainLeft, IntToText(saved_position::ToTwips(corner.x, systemDpi)));
  WritePreference(pref::MainTop, IntToText(saved_position::ToTwips(corner.y, systemDpi)));
}
