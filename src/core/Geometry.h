#pragma once

// Places and sizes in pixels, on the screen or in a window's client area. Right and bottom are
// exclusive, as in Windows' rectangles.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};
struct Size {
  int width = 0, height = 0;
  bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  Point origin() const { return {left, top}; }
  bool operator==(const Rect& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
  }
};

// The DPI of a screen at 100 %, which the designs' pixels are counted at.
constexpr int kDefaultDpi = 96;

// A monitor's work area (without the taskbar and docked bars) and its DPI.
struct MonitorArea {
  Rect workArea;
  int dpi = kDefaultDpi;
};

// Moves a span of `length` starting at `start` inside [low, high), keeping `low` when it cannot fit.
int KeepInside(int start, int length, int low, int high);
// The top-left corner of a window of `size` centred over `over` (a half pixel goes right and down), then
// kept inside `workArea` where it fits (its top-left corner wins when it is too big).
Point CentreOver(const Rect& over, const Size& size, const Rect& workArea);

// Windows are designed in twips (1/1440 inch), relative to the containing control: 15 twips are one
// pixel at 96 DPI.
struct TwipsRect {
  int left, top, width, height;
  bool operator==(const TwipsRect& other) const {
    return left == other.left && top == other.top && width == other.width && height == other.height;
  }
};
struct TwipsLine {
  int x1, y1, x2, y2;
};
constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(double twips, int dpi);
double PixelsToTwips(int pixels, int dpi);
Rect TwipsToPixels(const TwipsRect& place, int dpi);

// A length in pixels at `fromDpi` as long at `toDpi`, rounded to the nearest pixel.
constexpr int ScaleToDpi(int pixels, int toDpi, int fromDpi = kDefaultDpi) {
  const long long scaled = static_cast<long long>(pixels) * toDpi;
  const long long half = fromDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / fromDpi : -((-scaled + half) / fromDpi));
}

// Font heights for LOGFONT: points to pixels at the given DPI (negative: character height), at least one
// pixel for a positive size.
int PointsToFontHeight(double points, int dpi);
