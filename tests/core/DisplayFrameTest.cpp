/*
 * Checks the length of one frame in milliseconds, taken from the compositor's rate, else from the
 * display's, else fixed at 16.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/DisplayFrame.h"

namespace {

struct FrameCase {
  const char* label;
  // A fraction in hertz. Without a value, or with a zero in either part, the display's rate is
  // used.
  std::optional<RefreshRate> compositor;
  int displayHz;
  double milliseconds;
};

TEST(DisplayFrame, TakesTheCompositorsRateThenTheDisplaysThenSixteenMilliseconds) {
  // A frame lasts 1000 * denominator / numerator, so 60000/1001 gives 1001/60, about 16.68 ms.
  // Rates from 20 to 500 Hz count, both ends included, and a source outside them is passed over:
  // 39/2 is 19.5 Hz, so the display's 100 Hz gives 10 ms.
  const FrameCase cases[] = {
      {"compositor at 60 Hz", RefreshRate{60, 1}, 75, 1000.0 / 60},
      {"compositor at NTSC's 59.94 Hz", RefreshRate{60000, 1001}, 60, 1001.0 / 60},
      {"compositor at 144 Hz", RefreshRate{144, 1}, 0, 1000.0 / 144},
      {"no compositor, display at 75 Hz", std::nullopt, 75, 1000.0 / 75},
      {"compositor without a rate", RefreshRate{0, 0}, 120, 1000.0 / 120},
      {"compositor rate over zero", RefreshRate{60, 0}, 50, 20},
      {"compositor's zero rate", RefreshRate{0, 1}, 30, 1000.0 / 30},
      {"the hardware's default (1 Hz)", std::nullopt, 1, 16},
      {"the hardware's default (0 Hz)", std::nullopt, 0, 16},
      {"a negative rate", std::nullopt, -60, 16},
      {"too slow to believe", RefreshRate{19, 1}, 19, 16},
      {"slowest believed", std::nullopt, 20, 50},
      {"fastest believed", RefreshRate{500, 1}, 0, 2},
      {"just too fast, so the display's rate", RefreshRate{501, 1}, 100, 10},
      {"slowest believed compositor", RefreshRate{20, 1}, 100, 50},
      {"compositor just too slow", RefreshRate{39, 2}, 100, 10},
      {"too fast to believe", RefreshRate{4294967295u, 1}, 100000, 16},
      {"a huge denominator", RefreshRate{1, 4294967295u}, 60, 1000.0 / 60},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.label);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the order of multiplying and
    // dividing is free.
    EXPECT_DOUBLE_EQ(FrameMilliseconds(c.compositor, c.displayHz), c.milliseconds);
  }
}

}  // namespace
