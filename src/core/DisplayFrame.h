#pragma once
#include <cstdint>
#include <optional>

// How often the display shows a new picture. Nobody sees more pictures than that, so work that only
// changes what is shown need not be done more often.

// A rate as a ratio of whole numbers of frames a second.
struct RefreshRate {
  std::uint32_t numerator = 0, denominator = 0;
};

// Rates outside this range are not believed: no display shows fewer pictures, and more would only cost.
inline constexpr double kSlowestHz = 20, kFastestHz = 500;
inline constexpr double kDefaultFrameMilliseconds = 16;

// One display frame in milliseconds: the compositor's rate where it gives a believable one, else the
// display's refresh rate in Hz (0 and 1 stand for the hardware's default, which is not told), else 16 ms.
double FrameMilliseconds(std::optional<RefreshRate> compositor, int displayHz);
