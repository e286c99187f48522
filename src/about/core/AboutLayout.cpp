/*
 * Plain arithmetic that turns a label's measured text into its rectangle, then moves that
 * rectangle right where it would crowd its neighbour.
 */
#include "about/core/AboutLayout.h"

namespace about_layout {

Rect FitLabel(const Rect& designed, const Size& text, Look look, Sizing sizing) {
  if (sizing == Sizing::WrapsDownward) return {designed.left, designed.top, designed.right, designed.top + text.height};
  const int left = look == Look::Heading ? (designed.left + designed.right - text.width) / 2 : designed.left;
  return {left, designed.top, left + text.width, designed.top + text.height};
}

Rect ClearOfPrevious(const Rect& previous, const Rect& label, int gap) {
  // A previous right edge of 200, a gap of 6 and a left edge of 190 shift the label by 16.
  const int shift = previous.right + gap - label.left;
  if (previous.top != label.top || shift <= 0) return label;
  return {label.left + shift, label.top, label.right + shift, label.bottom};
}

}  // namespace about_layout
