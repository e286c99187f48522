/*
 * Widens the advances by overhanging ink: advance 50 with bearings -2 and 3 gives origin 2, width
 * 52.
 */
#include "core/LineBox.h"

#include <algorithm>

LineBox BoxForLine(int advanceWidth, int firstLeftBearing, int lastRightBearing) {
  const int before = std::max(0, -firstLeftBearing);
  const int after = std::max(0, -lastRightBearing);
  return {before, before + advanceWidth + after};
}
