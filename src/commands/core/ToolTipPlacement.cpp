/*
 * Chooses the side first and clamps afterwards, so a tip that fits on neither side slides over the
 * item.
 */
#include "commands/core/ToolTipPlacement.h"

Point PlaceBesideItem(const Rect& item, int width, int height, const Rect& workArea) {
  const bool roomOnTheRight = item.right + width <= workArea.right;
  const int left = roomOnTheRight ? item.right : item.left - width;
  return {KeepInside(left, width, workArea.left, workArea.right),
          KeepInside(item.top, height, workArea.top, workArea.bottom)};
}
