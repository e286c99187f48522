#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "core/LineBox.h"

// One line of text in the font selected into a DC, set at the advances that font reports. Left to itself
// a renderer may place glyphs at advances of its own (Wine does, at sizes where it draws a face without
// smoothing), and the text then runs past the width it was measured at.
class TextLine {
 public:
  TextLine(HDC dc, std::wstring text);
  // The box that shows all of its ink.
  SIZE size() const { return {box_.width, height_}; }
  // Draws it in the DC's font and colours, in its box placed at `topLeft`.
  void Draw(HDC dc, POINT topLeft) const;

 private:
  std::wstring text_;
  std::vector<int> advances_;
  LineBox box_{};
  int height_ = 0;
};
