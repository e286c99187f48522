/*
 * Converts the window's corner between pixels, twips and coordinate systems, and tests whether
 * enough of its title bar would lie on a monitor to drag it by.
 */
#include "app/core/SavedPosition.h"

#include <algorithm>
#include <cmath>

#include "core/Geometry.h"

namespace saved_position {
long ToTwips(int pixels, int systemDpi) { return std::lround(PixelsToTwips(pixels, systemDpi)); }

int ToPixels(float twips, int systemDpi) {
  constexpr double kFarOff = 1e9;
  return TwipsToPixels(std::clamp<double>(twips, -kFarOff, kFarOff), systemDpi);
}

Point WorkspaceToScreen(Point corner, const Rect& monitor, const Rect& workArea) {
  // With a 60-pixel taskbar at the left of a monitor that starts at 1920, x 2000 becomes 2000 +
  // 1980 - 1920 = 2060.
  return {corner.x + workArea.left - monitor.left, corner.y + workArea.top - monitor.top};
}

bool TitleBarCanBeGrabbed(Point corner, const TitleBar& titleBar, const std::vector<MonitorArea>& monitors) {
  for (const MonitorArea& monitor : monitors) {
    const auto scaled = [&](int pixels) { return ScaleToDpi(pixels, monitor.dpi, titleBar.dpi); };
    const int dragRight = corner.x + scaled(titleBar.width - titleBar.buttonCount * titleBar.buttonWidth);
    const int bottom = corner.y + scaled(titleBar.height);
    // Negative when the bar misses this work area, which then fails the test below.
    const int pieceWidth = std::min(dragRight, monitor.workArea.right) - std::max(corner.x, monitor.workArea.left);
    const int pieceHeight = std::min(bottom, monitor.workArea.bottom) - std::max(corner.y, monitor.workArea.top);
    // Half a button rounded up (23 gives 12), but no more than the bar's own height and never
    // below one pixel.
    const int leastHeight = std::max(1, std::min(scaled((titleBar.buttonHeight + 1) / 2), bottom - corner.y));
    if (pieceWidth >= scaled(2 * titleBar.buttonWidth) && pieceHeight >= leastHeight) return true;
  }
  return false;
}

}  // namespace saved_position
