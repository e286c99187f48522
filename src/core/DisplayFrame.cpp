/*
 * Turns a refresh rate into a frame time, trying the compositor before the display.
 */
#include "core/DisplayFrame.h"

namespace {
std::optional<double> FrameOf(double hz) {
  // Written as a negated range check so that NaN is refused too.
  if (!(hz >= kSlowestHz && hz <= kFastestHz)) return std::nullopt;
  return 1000 / hz;
}
}  // namespace

double FrameMilliseconds(std::optional<RefreshRate> compositor, int displayHz) {
  // A zero denominator falls through to the display's rate.
  if (compositor && compositor->denominator != 0)
    if (const auto frame = FrameOf(static_cast<double>(compositor->numerator) / compositor->denominator)) return *frame;
  if (const auto frame = FrameOf(displayHz)) return *frame;
  return kDefaultFrameMilliseconds;
}
