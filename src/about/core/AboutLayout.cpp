#include "about/core/AboutLayout.h"

#include <algorithm>

namespace about_layout {
namespace {
// Pulls a span of `length` starting at `start` inside [low, high] when it fits there.
int KeepInside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}
}  // namespace

Bounds FitLabel(const Bounds& designed, const Size& text, Look look, Sizing sizing) {
  if (sizing == Sizing::WrapsDownward) return {designed.left, designed.top, designed.right, designed.top + text.height};
  const int left = look == Look::Heading ? (designed.left + designed.right - text.width) / 2 : designed.left;
  return {left, designed.top, left + text.width, designed.top + text.height};
}

Bounds ClearOfPrevious(const Bounds& previous, const Bounds& label, int gap) {
  const int shift = previous.right + gap - label.left;
  if (previous.top != label.top || shift <= 0) return label;
  return {label.left + shift, label.top, label.right + shift, label.bottom};
}

Point CentreOver(const Bounds& owner, const Size& size, const Bounds& workArea) {
  const int x = owner.left + (owner.right - owner.left - size.width) / 2;
  const int y = owner.top + (owner.bottom - owner.top - size.height) / 2;
  return {KeepInside(x, size.width, workArea.left, workArea.right),
          KeepInside(y, size.height, workArea.top, workArea.bottom)};
}
}  // namespace about_layout
