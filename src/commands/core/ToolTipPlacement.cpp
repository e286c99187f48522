#include "commands/core/ToolTipPlacement.h"

#include <algorithm>

namespace {
// Moves a span of `length` starting at `start` inside [low, high), keeping `low` when it cannot fit.
int Inside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }
}  // namespace

ScreenPoint PlaceBesideItem(const ScreenRect& item, int width, int height, const ScreenRect& workArea) {
  const bool roomOnTheRight = item.right + width <= workArea.right;
  const int left = roomOnTheRight ? item.right : item.left - width;
  return {Inside(left, width, workArea.left, workArea.right), Inside(item.top, height, workArea.top, workArea.bottom)};
}
