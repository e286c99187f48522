#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/core/IconDecoding.h"
#include "support/IconFileBytes.h"

namespace {
const std::vector<uint32_t> kPixels3{0xFF112233, 0x00000000, 0x80FF4020, 0xFF0000FF, 0xFFFFFFFF,
                                     0x00ABCDEF, 0x10203040, 0xFF00FF00, 0xFFFF0000};
const std::vector<bool> kMask3{false, true, false, false, false, true, false, false, false};
}  // namespace

TEST(IconDecoding, ReadsTheImageOfTheAskedSizeTopRowFirstWithItsMask) {
  const std::vector<uint32_t> pixels2{1, 2, 3, 4};
  const std::vector<bool> mask2{true, false, false, true};
  const auto file =
      IconFileBytes({{2, 32, IconBitmapBytes(2, pixels2, mask2)}, {3, 32, IconBitmapBytes(3, kPixels3, kMask3)}});
  const auto three = DecodeIconImage(file, 3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->size, 3);
  EXPECT_EQ(three->pixels, kPixels3);
  EXPECT_EQ(three->transparent, kMask3);
  const auto two = DecodeIconImage(file, 2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->pixels, pixels2);
  EXPECT_EQ(two->transparent, mask2);
}

TEST(IconDecoding, LeavesEverythingElseToTheSystemLoader) {
  const std::vector<uint8_t> image3 = IconBitmapBytes(3, kPixels3, kMask3);
  std::vector<uint8_t> png = image3;
  const std::string signature = "\x89PNG\r\n\x1a\n";
  std::copy(signature.begin(), signature.end(), png.begin());
  std::vector<uint8_t> eightBit = image3;
  eightBit[14] = 8;
  std::vector<uint8_t> compressed = image3;
  compressed[16] = 3;
  const auto whole = IconFileBytes({{3, 32, image3}});
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"only a smaller image",
       IconFileBytes({{2, 32, IconBitmapBytes(2, std::vector<uint32_t>(4), std::vector<bool>(4))}})},
      {"the nearest larger image has 8 bits",
       IconFileBytes({{4, 8, IconBitmapBytes(4, std::vector<uint32_t>(16), std::vector<bool>(16))},
                      {8, 32, IconBitmapBytes(8, std::vector<uint32_t>(64), std::vector<bool>(64))}})},
      {"only an 8-bit image listed", IconFileBytes({{3, 8, image3}})},
      {"a PNG image", IconFileBytes({{3, 32, png}})},
      {"bitmap of 8 bits behind a 32-bit entry", IconFileBytes({{3, 32, eightBit}})},
      {"compressed bitmap", IconFileBytes({{3, 32, compressed}})},
      {"a cursor file", IconFileBytes({{3, 32, image3}}, 2)},
      {"image cut short", std::vector<uint8_t>(whole.begin(), whole.end() - 1)},
      {"directory cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + 12)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeIconImage(c.file, 3)) << c.what;
  EXPECT_FALSE(DecodeIconImage(whole, 0));
  EXPECT_TRUE(DecodeIconImage(whole, 3));
}

TEST(IconDecoding, BlendsOverBlackOnlyAnImageWithAlpha) {
  IconImage withAlpha{2, {0x80FF4020, 0xFF123456, 0x00FFFFFF, 0x40808080}, std::vector<bool>(4)};
  BlendOverBlack(withAlpha);
  EXPECT_EQ(withAlpha.pixels, (std::vector<uint32_t>{0x00802010, 0x00123456, 0x00000000, 0x00202020}));
  IconImage opaque{2, {0x00FF4020, 0x00123456, 0x00000000, 0x00808080}, std::vector<bool>(4)};
  const std::vector<uint32_t> before = opaque.pixels;
  BlendOverBlack(opaque);
  EXPECT_EQ(opaque.pixels, before);
}

TEST(IconDecoding, PicksTheExactSizeElseTheNearestLargerSquareImage) {
  struct Case {
    const char* what;
    std::vector<IconEntry> entries;
    int size;
    std::optional<size_t> picked;
  };
  const Case cases[] = {
      {"exact size among others", {{16, 16, 32}, {24, 24, 32}, {32, 32, 32}}, 24, 1},
      {"exact size: the most colours", {{24, 24, 8}, {24, 24, 32}, {24, 24, 4}}, 24, 1},
      {"exact size with fewer colours beats a larger one", {{48, 48, 32}, {24, 24, 8}}, 24, 1},
      {"missing: the nearest larger", {{64, 64, 32}, {16, 16, 32}, {32, 32, 32}, {48, 48, 32}}, 28, 2},
      {"missing: nearest larger, most colours", {{32, 32, 8}, {32, 32, 32}, {64, 64, 32}}, 28, 1},
      {"not square: passed over", {{24, 48, 32}, {48, 24, 32}, {64, 64, 32}}, 24, 2},
      {"256 pixels serve any size", {{256, 256, 32}}, 40, 0},
      {"only smaller images", {{16, 16, 32}, {20, 20, 32}}, 24, std::nullopt},
      {"no images", {}, 16, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PickIconEntry(c.entries, c.size), c.picked) << c.what;
}

TEST(IconDecoding, ScalesANearestLargerImageDownWhenTheSizeIsMissing) {
  // 4 x 4: the left half opaque blue, the right half transparent.
  std::vector<uint32_t> pixels(16);
  std::vector<bool> mask(16);
  for (int i = 0; i < 16; ++i) {
    pixels[i] = i % 4 < 2 ? 0xFF0000FF : 0;
    mask[i] = i % 4 >= 2;
  }
  const auto file =
      IconFileBytes({{2, 8, IconBitmapBytes(2, {0, 0, 0, 0}, {true, true, true, true})},
                     {8, 32, IconBitmapBytes(8, std::vector<uint32_t>(64, 0xFFFF0000), std::vector<bool>(64))},
                     {4, 32, IconBitmapBytes(4, pixels, mask)}});
  const auto three = DecodeIconImage(file, 3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->size, 3);
  // Column 0 takes column 0 and a third of column 1 (all blue), column 1 two thirds of columns 1 and 2
  // (half blue), column 2 the rest (clear).
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(three->pixels[row * 3 + 0], 0xFF0000FFu) << "row " << row;
    EXPECT_EQ(three->pixels[row * 3 + 1], 0x800000FFu) << "row " << row;
    EXPECT_EQ(three->pixels[row * 3 + 2], 0u) << "row " << row;
    EXPECT_EQ(three->transparent[row * 3 + 0], false);
    EXPECT_EQ(three->transparent[row * 3 + 1], false);
    EXPECT_EQ(three->transparent[row * 3 + 2], true);
  }
}

TEST(IconDecoding, ScalingDownWeighsColoursByOpacity) {
  struct Case {
    const char* what;
    IconImage image;
    int size;
    std::vector<uint32_t> expected;
    std::vector<bool> transparent;
  };
  const std::vector<bool> none(4, false);
  const Case cases[] = {
      {"one opaque pixel of four keeps its colour",
       {2, {0xFFFF0000, 0, 0, 0}, {false, true, true, true}},
       1,
       {0x40FF0000},
       {false}},
      {"half-transparent pixels count half",
       {2, {0x80FFFFFF, 0xFF000000, 0x80FFFFFF, 0xFF000000}, none},
       1,
       {0xC0555555},
       {false}},
      {"nothing reaches it: transparent", {2, {0, 0, 0, 0}, {true, true, true, true}}, 1, {0}, {true}},
      {"an image without alpha is opaque through its mask",
       {2, {0x00FFFFFF, 0x00000000, 0x00FFFFFF, 0x00123456}, {false, true, false, true}},
       1,
       {0x80FFFFFF},
       {false}},
      {"whole-pixel halving",
       {4, std::vector<uint32_t>(16, 0xFF204060), std::vector<bool>(16)},
       2,
       std::vector<uint32_t>(4, 0xFF204060),
       none},
  };
  for (const Case& c : cases) {
    const IconImage scaled = ScaleDown(c.image, c.size);
    EXPECT_EQ(scaled.size, c.size) << c.what;
    EXPECT_EQ(scaled.pixels, c.expected) << c.what;
    EXPECT_EQ(scaled.transparent, c.transparent) << c.what;
  }
}
