/*
 * Checks PremultipliedFromBackdrops, which recovers a picture's transparency from two drawings of
 * it, one over black and one over white.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "commands/core/MenuIconPixels.h"

namespace {

TEST(MenuIconPixels, TwoBackdropsGiveEachPixelItsAlphaAndItsPremultipliedColour) {
  struct Case {
    const char* what;
    uint32_t overBlack, overWhite, expected;
  };
  // Alpha is 255 less the mean of the three channel differences, white minus black, and the colour
  // is the one over black. Half-transparent blue differs by 0x7F in each channel: 255 - 127 =
  // 0x80. In the held colour the differences 155, 200 and 200 average 185, so alpha is 70, 0x46,
  // and red 0x64 drops to 0x46.
  const Case cases[] = {
      {"opaque", 0x00C03010, 0x00C03010, 0xFFC03010},
      {"transparent", 0x00000000, 0x00FFFFFF, 0x00000000},
      {"half-transparent blue", 0x00000080, 0x007F7FFF, 0x80000080},
      {"a quarter of white", 0x00404040, 0x00FFFFFF, 0x40404040},
      {"channels rounded apart", 0x0040403F, 0x00FFFEFF, 0x4040403F},
      {"a third and a third: 4/3 of a step through rounds to 1", 0x00000000, 0x00020101, 0xFE000000},
      {"two thirds and two thirds: 5/3 rounds to 2", 0x00000000, 0x00020201, 0xFD000000},
      {"the drawings' own alpha bytes count for nothing", 0xFF102030, 0x00102030, 0xFF102030},
      {"a colour above its alpha is held to it", 0x00640000, 0x00FFC8C8, 0x46460000},
      {"white drawn darker than black counts as opaque", 0x00808080, 0x00707070, 0xFF808080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PremultipliedFromBackdrops({c.overBlack}, {c.overWhite}), std::vector<uint32_t>{c.expected});
  }
  EXPECT_EQ(PremultipliedFromBackdrops({0x00C03010, 0}, {0x00C03010}), std::vector<uint32_t>{0xFFC03010})
      << "pixels that only one drawing has are left out";
}

}  // namespace
