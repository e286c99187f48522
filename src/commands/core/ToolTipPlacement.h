#pragma once
#include "core/Geometry.h"

// Where the top-left corner of a tool tip of `width` × `height` goes beside a drop-down item: right of
// the item with their tops level, or left of it when the right has no room on the work area; then
// moved as little as needed to lie on the work area (its top-left corner wins when it is too big).
Point PlaceBesideItem(const Rect& item, int width, int height, const Rect& workArea);
