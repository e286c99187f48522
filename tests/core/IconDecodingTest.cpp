#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/core/IconDecoding.h"

namespace {
void Put(std::vector<uint8_t>& bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

struct Entry {
  int size;
  int bitsPerPixel;
  std::vector<uint8_t> image;
};

// A 32-bit image as an .ico file stores it: header, colour rows from the bottom, mask rows from the bottom.
std::vector<uint8_t> BitmapImage(int size, const std::vector<uint32_t>& topDownPixels,
                                 const std::vector<bool>& topDownMask) {
  std::vector<uint8_t> image;
  Put(image, 40, 4);
  Put(image, size, 4);
  Put(image, 2 * size, 4);
  Put(image, 1, 2);
  Put(image, 32, 2);
  for (int i = 0; i < 6; ++i) Put(image, 0, 4);
  for (int row = size - 1; row >= 0; --row)
    for (int column = 0; column < size; ++column) Put(image, topDownPixels[row * size + column], 4);
  const int stride = (size + 31) / 32 * 4;
  for (int row = size - 1; row >= 0; --row) {
    std::vector<uint8_t> bits(stride, 0);
    for (int column = 0; column < size; ++column)
      if (topDownMask[row * size + column]) bits[column / 8] |= static_cast<uint8_t>(0x80 >> (column % 8));
    image.insert(image.end(), bits.begin(), bits.end());
  }
  return image;
}

std::vector<uint8_t> IconFile(const std::vector<Entry>& entries, int type = 1) {
  std::vector<uint8_t> file;
  Put(file, 0, 2);
  Put(file, type, 2);
  Put(file, static_cast<uint32_t>(entries.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const Entry& entry : entries) {
    file.push_back(static_cast<uint8_t>(entry.size == 256 ? 0 : entry.size));
    file.push_back(static_cast<uint8_t>(entry.size == 256 ? 0 : entry.size));
    Put(file, 0, 2);
    Put(file, 1, 2);
    Put(file, entry.bitsPerPixel, 2);
    Put(file, static_cast<uint32_t>(entry.image.size()), 4);
    Put(file, offset, 4);
    offset += static_cast<uint32_t>(entry.image.size());
  }
  for (const Entry& entry : entries) file.insert(file.end(), entry.image.begin(), entry.image.end());
  return file;
}

const std::vector<uint32_t> kPixels3{0xFF112233, 0x00000000, 0x80FF4020, 0xFF0000FF, 0xFFFFFFFF,
                                     0x00ABCDEF, 0x10203040, 0xFF00FF00, 0xFFFF0000};
const std::vector<bool> kMask3{false, true, false, false, false, true, false, false, false};
}  // namespace

TEST(IconDecoding, ReadsTheImageOfTheAskedSizeTopRowFirstWithItsMask) {
  const std::vector<uint32_t> pixels2{1, 2, 3, 4};
  const std::vector<bool> mask2{true, false, false, true};
  const auto file = IconFile({{2, 32, BitmapImage(2, pixels2, mask2)}, {3, 32, BitmapImage(3, kPixels3, kMask3)}});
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
  const std::vector<uint8_t> image3 = BitmapImage(3, kPixels3, kMask3);
  std::vector<uint8_t> png = image3;
  const std::string signature = "\x89PNG\r\n\x1a\n";
  std::copy(signature.begin(), signature.end(), png.begin());
  std::vector<uint8_t> eightBit = image3;
  eightBit[14] = 8;
  std::vector<uint8_t> compressed = image3;
  compressed[16] = 3;
  const auto whole = IconFile({{3, 32, image3}});
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"no image of that size", IconFile({{4, 32, BitmapImage(4, std::vector<uint32_t>(16), std::vector<bool>(16))}})},
      {"only an 8-bit image listed", IconFile({{3, 8, image3}})},
      {"a PNG image", IconFile({{3, 32, png}})},
      {"bitmap of 8 bits behind a 32-bit entry", IconFile({{3, 32, eightBit}})},
      {"compressed bitmap", IconFile({{3, 32, compressed}})},
      {"a cursor file", IconFile({{3, 32, image3}}, 2)},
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
