#pragma once
#include <cmath>

// Windows are laid out as designed, in twips, relative to the containing control.
struct TwipsRect {
  int left, top, width, height;
};
struct TwipsLine {
  int x1, y1, x2, y2;
};

// Layout is designed in twips (1/1440 inch); 15 twips are one pixel at 96 DPI.
constexpr int kTwipsPerInch = 1440;
constexpr int kDefaultDpi = 96;

inline int TwipsToPixels(double twips, int dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

inline double PixelsToTwips(int pixels, int dpi) {
  return static_cast<double>(pixels) * kTwipsPerInch / dpi;
}

// Font heights for LOGFONT: points to pixels at the given DPI (negative: character height).
inline int PointsToFontHeight(double points, int dpi) {
  return -static_cast<int>(std::lround(points * dpi / 72.0));
}
