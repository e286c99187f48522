#pragma once

// The box that shows all of a line of text set at its font's advances: the first glyph may start left of
// its origin, and the last may reach past its advance (italics do).
struct LineBox {
  int origin;  // of the first glyph, from the box's left edge
  int width;
};

// `advanceWidth` is the line's advances added up. A bearing is the room between a glyph's ink and the end
// of its advance on that side: the first glyph's on the left, the last one's on the right; a negative
// bearing is ink outside the advances.
LineBox BoxForLine(int advanceWidth, int firstLeftBearing, int lastRightBearing);
