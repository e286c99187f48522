#include "about/core/AboutLayout.h"

#include <cmath>

namespace about_layout {

namespace {
// The left edge of a span of `width` centred between `left` and `right`; a half pixel goes left, also for a
// span wider than twice the right edge (integer division would send it right there).
int CentredLeft(int left, int right, int width) { return static_cast<int>(std::floor((left + right - width) / 2.0)); }
}  // namespace

Rect FitLabel(const Rect& designed, const Size& text, Look look, Sizing sizing) {
  if (sizing == Sizing::WrapsDownward) return {designed.left, designed.top, designed.right, designed.top + text.height};
  const int left = look == Look::Heading ? CentredLeft(designed.left, designed.right, text.width) : designed.left;
  return {left, designed.top, left + text.width, designed.top + text.height};
}

Rect ClearOfPrevious(const Rect& previous, const Rect& label, int gap) {
  // A previous right edge of 200, a gap of 6 and a left edge of 190 shift the label by 16.
  const int shift = previous.right + gap - label.left;
  if (previous.top != label.top || shift <= 0) return label;
  return {label.left + shift, label.top, label.right + shift, label.bottom};
}

}  // namespace about_layout
