#pragma once

// Screen rectangles and points in pixels, right and bottom exclusive.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint& other) const { return x == other.x && y == other.y; }
};

// A monitor's work area (without the taskbar and docked bars) and its DPI.
struct MonitorArea {
  ScreenRect workArea;
  int dpi = 96;
};
