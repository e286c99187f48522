#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

int KeepInside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

Point CentreOver(const Rect& over, const Size& size, const Rect& workArea) {
  const auto centred = [](int start, int span, int length) {
    return start + static_cast<int>(std::floor((span - length) / 2.0 + 0.5));
  };
  return {KeepInside(centred(over.left, over.width(), size.width), size.width, workArea.left, workArea.right),
          KeepInside(centred(over.top, over.height(), size.height), size.height, workArea.top, workArea.bottom)};
}

int TwipsToPixels(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }

double PixelsToTwips(int pixels, int dpi) { return static_cast<double>(pixels) * kTwipsPerInch / dpi; }

Rect TwipsToPixels(const TwipsRect& place, int dpi) {
  const int left = TwipsToPixels(place.left, dpi), top = TwipsToPixels(place.top, dpi);
  return {left, top, left + TwipsToPixels(place.width, dpi), top + TwipsToPixels(place.height, dpi)};
}

// A positive size that rounds to no pixel at all is drawn one pixel high: height 0 would ask the system
// for its default size instead.
int PointsToFontHeight(double points, int dpi) {
  const long pixels = std::lround(points * dpi / 72.0);
  return -static_cast<int>(pixels == 0 && points > 0 ? 1 : pixels);
}
