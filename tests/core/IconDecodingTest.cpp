/*
 * Checks how an icon file held in memory becomes an image, and which of its bytes may go to the
 * system's loader. DecodeIconImage picks a directory entry, reads a 32-bit bitmap with its mask
 * and scales it down if the exact size is missing; PickIconEntry, ScaleDown and BlendOverBlack are
 * also tested on their own. IconBytesForSystem accepts more formats but returns only an offset and
 * a length, after comparing the image's header with its entry. The files are built by helpers, and
 * most refusals come from changing a single field of a good one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/core/IconDecoding.h"
#include "support/IconFileBytes.h"

namespace {
// Fields of the first directory entry: the listed length and the offset.
constexpr size_t kFirstEntry = 6, kLength = 8, kOffset = 12;

// Pixels are 0xAARRGGBB, top row first. The two that the mask below marks have alpha 0, and one of
// them still holds a colour, 0x00ABCDEF, which decoding at the exact size has to return untouched.
const std::vector<uint32_t> kPixels3{0xFF112233, 0x00000000, 0x80FF4020, 0xFF0000FF, 0xFFFFFFFF,
                                     0x00ABCDEF, 0x10203040, 0xFF00FF00, 0xFFFF0000};
// True means transparent, in the same order as the pixels.
const std::vector<bool> kMask3{false, true, false, false, false, true, false, false, false};
}  // namespace

TEST(IconDecoding, ReadsTheImageOfTheAskedSizeTopRowFirstWithItsMask) {
  // Four different values show a swapped row or column at once; a bitmap with a positive height
  // stores its bottom row first. Their alpha is 0 throughout, and they still come back unchanged.
  const std::vector<uint32_t> pixels2{1, 2, 3, 4};
  const std::vector<bool> mask2{true, false, false, true};
  const auto file =
      IconFileBytes({{2, 32, IconBitmapBytes(2, pixels2, mask2)}, {3, 32, IconBitmapBytes(3, kPixels3, kMask3)}});
  // Size 3 is the second entry, so the reader has to follow that entry's own offset and not take
  // the first image in the file.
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

// Wider than a byte of mask, and than one 32-bit word of it: each row's bits are found in their own bytes.
TEST(IconDecoding, ReadsEachMaskBitOfAWideImage) {
  // A row of 33 mask bits needs 5 bytes and is padded to 8, as bitmap rows end on a 4-byte
  // boundary. The diagonal sets one bit per row, each in another column, so a wrong row length or
  // bit order moves it.
  constexpr int kSide = 33;
  std::vector<bool> diagonal(kSide * kSide);
  for (int i = 0; i < kSide; ++i) diagonal[i * kSide + i] = true;
  const auto file =
      IconFileBytes({{kSide, 32, IconBitmapBytes(kSide, std::vector<uint32_t>(kSide * kSide), diagonal)}});
  const auto image = DecodeIconImage(file, kSide);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->transparent, diagonal);
}

TEST(IconDecoding, LeavesEverythingElseToTheSystemLoader) {
  const std::vector<uint8_t> image3 = IconBitmapBytes(3, kPixels3, kMask3);
  // The PNG signature overwrites the first 8 bytes of a bitmap that is otherwise good, which
  // leaves the signature and the lost header size as the reasons to refuse it.
  std::vector<uint8_t> png = image3;
  const std::string signature = "\x89PNG\r\n\x1a\n";
  std::copy(signature.begin(), signature.end(), png.begin());
  std::vector<uint8_t> eightBit = image3;
  // Byte 14 of the bitmap header is the low byte of its depth; the directory entry can still list
  // 32.
  eightBit[14] = 8;
  std::vector<uint8_t> compressed = image3;
  // Byte 16 starts the compression field, which is 0 for plain rows of pixels.
  compressed[16] = 3;
  const auto whole = IconFileBytes({{3, 32, image3}});
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // The entry is chosen by size before its depth is judged: for size 3 the 4-pixel image is
  // nearest, and its 8 bits refuse the file although an 8-pixel image of 32 bits follows. A cut at
  // 12 bytes leaves the 6-byte file header and 6 of the entry's 16 bytes. A depth of 288 is 0x120,
  // whose low byte is 32, so it is caught only if both bytes are read.
  const Case cases[] = {
      {"empty file", {}},
      {"only a smaller image",
       IconFileBytes({{2, 32, IconBitmapBytes(2, std::vector<uint32_t>(4), std::vector<bool>(4))}})},
      {"the nearest larger image has 8 bits",
       IconFileBytes({{4, 8, IconBitmapBytes(4, std::vector<uint32_t>(16), std::vector<bool>(16))},
                      {8, 32, IconBitmapBytes(8, std::vector<uint32_t>(64), std::vector<bool>(64))}})},
      {"only an 8-bit image listed", IconFileBytes({{3, 8, image3}})},
      {"an entry that lists no depth", IconFileBytes({{3, 0, image3}})},
      {"a PNG image", IconFileBytes({{3, 32, png}})},
      {"bitmap of 8 bits behind a 32-bit entry", IconFileBytes({{3, 32, eightBit}})},
      {"compressed bitmap", IconFileBytes({{3, 32, compressed}})},
      {"a cursor file", IconFileBytes({{3, 32, image3}}, 2)},
      {"image cut short", std::vector<uint8_t>(whole.begin(), whole.end() - 1)},
      {"directory cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + 12)},
      {"offset past the end of the file",
       WithField(whole, kFirstEntry + kOffset, static_cast<uint32_t>(whole.size() + 1))},
      {"listed length one byte short of the mask rows",
       WithField(whole, kFirstEntry + kLength, static_cast<uint32_t>(image3.size() - 1))},
      {"a listed depth of 288", WithField(whole, kFirstEntry + 6, 0x120, 2)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeIconImage(c.file, 3)) << c.what;
  // No image has a size of 0, so it is refused although a larger image is there to scale.
  EXPECT_FALSE(DecodeIconImage(whole, 0));
  EXPECT_TRUE(DecodeIconImage(whole, 1)) << "the smallest size, scaled down";
  EXPECT_TRUE(DecodeIconImage(whole, 3));
}

TEST(IconDecoding, AStoredWidthOfZeroIs256Pixels) {
  // The width in a directory entry is a single byte, which cannot hold 256; 0 stands for it.
  const auto file = IconFileBytes(
      {{256, 32, IconBitmapBytes(256, std::vector<uint32_t>(256 * 256, 0xFF336699), std::vector<bool>(256 * 256))}});
  const auto image = DecodeIconImage(file, 48);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, 48);
  // 256 / 48 is no whole number, so source pixels are shared between neighbours. The shares have
  // to add up exactly, or an even colour would come back a shade off.
  EXPECT_EQ(image->pixels, std::vector<uint32_t>(48 * 48, 0xFF336699));
  const auto whole = DecodeIconImage(file, 256);
  ASSERT_TRUE(whole) << "the largest size there is";
  EXPECT_EQ(whole->size, 256);
  // Images are only scaled down here, so a size above the largest one gives nothing.
  EXPECT_FALSE(DecodeIconImage(file, 257));
}

TEST(IconDecoding, BlendsOverBlackOnlyAnImageWithAlpha) {
  // Each colour is multiplied by alpha / 255 and the alpha byte is cleared: in 0x80FF4020, 0x40
  // becomes 64 * 128 / 255 = 32.1, so 0x20. A pixel with alpha 0 turns black whatever its colour.
  IconImage withAlpha{2, {0x80FF4020, 0xFF123456, 0x00FFFFFF, 0x40808080}, std::vector<bool>(4)};
  BlendOverBlack(withAlpha);
  EXPECT_EQ(withAlpha.pixels, (std::vector<uint32_t>{0x00802010, 0x00123456, 0x00000000, 0x00202020}));
  // Results just beside a half: 1 * 128 / 255 = 0.502 goes up to 1, 3 * 128 / 255 = 1.506 up to 2,
  // and 127 * 1 / 255 = 0.498 down to 0.
  IconImage nearHalves{2, {0x80010203, 0x017F7F7F, 0xFF000000, 0xFF000000}, std::vector<bool>(4)};
  BlendOverBlack(nearHalves);
  EXPECT_EQ(nearHalves.pixels, (std::vector<uint32_t>{0x00010102, 0, 0, 0}));
  IconImage leastAlpha{1, {0x01FFFFFF}, std::vector<bool>(1)};
  BlendOverBlack(leastAlpha);
  EXPECT_EQ(leastAlpha.pixels, (std::vector<uint32_t>{0x00010101})) << "an alpha of 1 is an alpha channel";
  // With alpha 0 in all its pixels the image counts as having no alpha channel. Blending it would
  // turn it wholly black, so it stays as it is. The choice is made for the image as a whole, not
  // pixel by pixel.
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
  // An entry is width, height and depth, and the result is an index into the list. Size decides
  // first, then depth, then the earlier place: for 28 the 32-pixel entry at index 2 wins over 48
  // and 64, and at size 24 an exact entry of 8 bits wins over a 48-pixel one of 32 bits.
  const Case cases[] = {
      {"exact size among others", {{16, 16, 32}, {24, 24, 32}, {32, 32, 32}}, 24, 1},
      {"exact size: the most colours", {{24, 24, 8}, {24, 24, 32}, {24, 24, 4}}, 24, 1},
      {"two alike: the first", {{16, 16, 32}, {24, 24, 32}, {24, 24, 32}}, 24, 1},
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
  // The 4-pixel image comes last, behind one that is too small and a larger red one. Taking the
  // first image that is large enough would show red in the result.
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
    // Half the weight is opaque, so alpha is 127.5, rounded to 0x80. The blue stays at 0xFF
    // because clear pixels add nothing to the colour; a plain mean would darken the edge.
    EXPECT_EQ(three->pixels[row * 3 + 1], 0x800000FFu) << "row " << row;
    EXPECT_EQ(three->pixels[row * 3 + 2], 0u) << "row " << row;
    EXPECT_EQ(three->transparent[row * 3 + 0], false);
    // A pixel that is partly covered is not masked; the mask is set only where nothing opaque
    // reaches.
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
  // Alpha is the plain mean, while colours are weighed by alpha. One opaque pixel of four gives
  // 255 / 4 = 63.75, so 0x40, with its red still 0xFF. Two white pixels of alpha 128 and two
  // opaque black ones give 766 / 4 = 191.5, so 0xC0, and 255 * 256 / 766 = 85.2, so 0x55. Without
  // an alpha channel the mask decides: two unmasked pixels of four give 0x80, and the colour of a
  // masked one does not count.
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
      {"opaque without alpha", {2, std::vector<uint32_t>(4, 0x00123456), none}, 1, {0xFF123456}, {false}},
      {"an image without alpha is opaque through its mask",
       {2, {0x00FFFFFF, 0x00000000, 0x00FFFFFF, 0x00123456}, {false, true, false, true}},
       1,
       {0x80FFFFFF},
       {false}},
      {"each colour's mean rounds to the nearest: 3/4 up, 1/4 down",
       {2, {0xFF000101, 0xFF000001, 0xFF000001, 0xFF000000}, none},
       1,
       {0xFF000001},
       {false}},
      {"a mean of one half rounds up",
       {2, {0xFF000001, 0xFF000001, 0xFF000000, 0xFF000000}, none},
       1,
       {0xFF000001},
       {false}},
      {"the faintest pixel keeps its colour", {1, {0x01102030}, {false}}, 1, {0x01102030}, {false}},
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

// The system's loader gets an image only when its bytes are what the directory says, and lie in the file.
TEST(IconBytesForSystem, GivesOnlyAnEntryWhoseDataIsWhatTheDirectorySays) {
  // Unlike DecodeIconImage, this function also accepts bitmaps of fewer bits and PNG images, as
  // the system does the decoding; what it checks is that header and entry agree.
  const std::vector<uint8_t> bitmap32 = PlainBitmapBytes(3, 32), bitmap8 = PlainBitmapBytes(3, 8);
  const auto whole = IconFileBytes({{3, 32, bitmap32}});
  std::vector<uint8_t> compressed = bitmap32;
  compressed[16] = 1;
  std::vector<uint8_t> longTable = PlainBitmapBytes(3, 4);
  longTable[32] = 17;  // colours used: more than 4 bits allow
  std::vector<uint8_t> twoPlanes = bitmap32;
  twoPlanes[12] = 2;
  // The 6-byte file header and one 16-byte entry put the first image at 22. In a file of two
  // entries it starts 16 bytes later, at 38.
  constexpr size_t kFirstImage = 6 + 16;
  // Header fields at the offsets a BITMAPINFOHEADER keeps them.
  constexpr size_t kWidth = 4, kHeight = 8, kPlanes = 12, kBits = 14, kCompression = 16, kImageSize = 20,
                   kResolutions = 24, kColoursUsed = 32, kColoursImportant = 36;
  // Changes one header field of a good 32-bit bitmap; here width is the number of bytes the field
  // takes, not a width in pixels.
  const auto bitmapWith = [&bitmap32](size_t at, uint32_t value, int width = 4) {
    return IconFileBytes({{3, 32, WithField(bitmap32, at, value, width)}});
  };
  // A colour table of `colours` in a 32-bit bitmap, with the bytes to hold it.
  const auto tableOf = [&bitmap32](uint32_t colours) {
    std::vector<uint8_t> image = WithField(bitmap32, kColoursUsed, colours);
    // The table goes right behind the 40-byte header, 4 bytes a colour. With its bytes present,
    // 257 colours can be refused only for their count, not because the image is too short.
    image.insert(image.begin() + 40, colours * 4, 0);
    return IconFileBytes({{3, 32, image}});
  };
  // Starts from a good bitmap and fills only fields that have no part in finding the rows, so that
  // the image must still be accepted.
  std::vector<uint8_t> unusedFields = bitmap32;
  for (size_t at : {kImageSize, kResolutions, kResolutions + 4, kColoursImportant})
    unusedFields = WithField(unusedFields, at, 0xFFFFFFFF);
  // The same 17 colours as above, now with their bytes, so the limit of 16 for 4 bits is tested
  // apart from the length.
  std::vector<uint8_t> heldTable = PlainBitmapBytes(3, 4);
  heldTable[kColoursUsed] = 17;
  heldTable.insert(heldTable.begin() + 40, 4, 0);  // room for the 17th colour
  // Byte 1 of an entry is its height. The stored width stays 0, which is 256, so width and height
  // differ and the entry is not square.
  const auto only256By16 = WithField(IconFileBytes({{256, 8, PlainBitmapBytes(256, 8)}}), kFirstEntry + 1, 16, 1);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    int size;
    std::optional<size_t> offset;  // where the given image starts; its length is the listed one
  };
  // Values such as 2^24 + 3 or 257 keep the expected low bytes and set a higher one, so a field
  // that is not read in full would pass. A bitmap's height counts image and mask together, hence
  // 2^24 + 6 for 3 pixels. A PNG's height ends at byte 24: 8 of signature, 8 of chunk length and
  // type, 4 of width and 4 of height. An entry that lists no depth accepts the bitmap's own, while
  // one that lists 32 refuses 8 bits.
  const Case cases[] = {
      {"a 32-bit bitmap", whole, 3, kFirstImage},
      {"an 8-bit bitmap with its colour table", IconFileBytes({{3, 8, bitmap8}}), 3, kFirstImage},
      {"a 1-bit bitmap", IconFileBytes({{3, 1, PlainBitmapBytes(3, 1)}}), 3, kFirstImage},
      {"a 4-bit bitmap", IconFileBytes({{3, 4, PlainBitmapBytes(3, 4)}}), 3, kFirstImage},
      {"a 16-bit bitmap", IconFileBytes({{3, 16, PlainBitmapBytes(3, 16)}}), 3, kFirstImage},
      {"a 24-bit bitmap", IconFileBytes({{3, 24, PlainBitmapBytes(3, 24)}}), 3, kFirstImage},
      {"a 1-pixel 1-bit bitmap a byte short: each row takes 4 bytes",
       WithField(IconFileBytes({{1, 1, PlainBitmapBytes(1, 1)}}), kFirstEntry + kLength,
                 static_cast<uint32_t>(PlainBitmapBytes(1, 1).size() - 1)),
       1, std::nullopt},
      {"an entry that lists no depth", IconFileBytes({{3, 0, bitmap8}}), 3, kFirstImage},
      {"a PNG of the listed size", IconFileBytes({{3, 32, PngHeaderBytes(3, 3)}}), 3, kFirstImage},
      {"only smaller images: the largest, to be scaled up",
       IconFileBytes({{1, 32, PlainBitmapBytes(1, 32)}, {2, 32, PlainBitmapBytes(2, 32)}}), 3,
       kFirstImage + 16 + PlainBitmapBytes(1, 32).size()},
      {"only smaller images: the first of the largest",
       IconFileBytes({{2, 32, PlainBitmapBytes(2, 32)}, {2, 32, PlainBitmapBytes(2, 32)}}), 3, kFirstImage + 16},
      {"only smaller images, the larger one not square: the square one",
       WithField(IconFileBytes({{2, 32, PlainBitmapBytes(2, 32)}, {1, 32, PlainBitmapBytes(1, 32)}}), kFirstEntry + 1,
                 1, 1),
       3, kFirstImage + 16 + PlainBitmapBytes(2, 32).size()},
      {"a stored width of 0 is 256", IconFileBytes({{256, 8, PlainBitmapBytes(256, 8)}}), 48, kFirstImage},
      {"a PNG cut right after its height", IconFileBytes({{3, 32, CutTo(PngHeaderBytes(3, 3), 24)}}), 3, kFirstImage},
      {"a PNG cut inside its height", IconFileBytes({{3, 32, CutTo(PngHeaderBytes(3, 3), 23)}}), 3, std::nullopt},
      {"a PNG of another size", IconFileBytes({{3, 32, PngHeaderBytes(4, 3)}}), 3, std::nullopt},
      {"a bitmap wider and taller than its entry", IconFileBytes({{3, 32, PlainBitmapBytes(4, 32)}}), 3, std::nullopt},
      {"a bitmap of another depth", IconFileBytes({{3, 32, bitmap8}}), 3, std::nullopt},
      {"a compressed bitmap", IconFileBytes({{3, 32, compressed}}), 3, std::nullopt},
      {"a bitmap of two planes", IconFileBytes({{3, 32, twoPlanes}}), 3, std::nullopt},
      {"a colour table longer than the depth allows", IconFileBytes({{3, 4, longTable}}), 3, std::nullopt},
      {"the same, with the bytes for it", IconFileBytes({{3, 4, heldTable}}), 3, std::nullopt},
      {"a 32-bit bitmap with a table of 256 colours", tableOf(256), 3, kFirstImage},
      {"a 32-bit bitmap with a table of 257 colours", tableOf(257), 3, std::nullopt},
      {"a colour count of 2^24", bitmapWith(kColoursUsed, 0x1000000), 3, std::nullopt},
      {"an 8-bit bitmap a byte short of its 256 colours and rows",
       WithField(IconFileBytes({{3, 8, bitmap8}}), kFirstEntry + kLength, static_cast<uint32_t>(bitmap8.size() - 1)), 3,
       std::nullopt},
      {"the fields the reader has no use for, all set", IconFileBytes({{3, 32, unusedFields}}), 3, kFirstImage},
      {"a width of 2^24 + 3", bitmapWith(kWidth, 0x1000003), 3, std::nullopt},
      {"a height of 2^24 + 6", bitmapWith(kHeight, 0x1000006), 3, std::nullopt},
      {"257 planes", bitmapWith(kPlanes, 0x101, 2), 3, std::nullopt},
      {"a depth of 288", bitmapWith(kBits, 0x120, 2), 3, std::nullopt},
      {"a compression of 2^24", bitmapWith(kCompression, 0x1000000), 3, std::nullopt},
      {"a header size of 2^24 + 40", bitmapWith(0, 0x1000028), 3, std::nullopt},
      {"a PNG 2^24 + 3 wide", IconFileBytes({{3, 32, PngHeaderBytes(0x1000003, 3)}}), 3, std::nullopt},
      {"a PNG of 256 pixels", IconFileBytes({{256, 32, PngHeaderBytes(256, 256)}}), 256, kFirstImage},
      {"an entry 256 wide and 16 high is not square", only256By16, 48, std::nullopt},
      {"listed length past the end of the file",
       WithField(whole, kFirstEntry + kLength, static_cast<uint32_t>(bitmap32.size() + 1)), 3, std::nullopt},
      {"offset past the end of the file",
       WithField(whole, kFirstEntry + kOffset, static_cast<uint32_t>(whole.size() + 1)), 3, std::nullopt},
      {"listed length one byte short of the mask rows",
       WithField(whole, kFirstEntry + kLength, static_cast<uint32_t>(bitmap32.size() - 1)), 3, std::nullopt},
      {"a count far beyond the directory", WithField(whole, 4, 0xFFFF, 2), 3, std::nullopt},
      {"a count of 257 for one entry", WithField(whole, 4, 0x101, 2), 3, std::nullopt},
      {"a listed depth of 288", WithField(whole, kFirstEntry + 6, 0x120, 2), 3, std::nullopt},
      {"a listed length 2^24 too long",
       WithField(whole, kFirstEntry + kLength, static_cast<uint32_t>(bitmap32.size() + 0x1000000)), 3, std::nullopt},
      {"an offset 2^24 too far", WithField(whole, kFirstEntry + kOffset, kFirstImage + 0x1000000), 3, std::nullopt},
      {"a cursor file", IconFileBytes({{3, 32, bitmap32}}, 2), 3, std::nullopt},
      {"a reserved field that is not 0", WithField(whole, 0, 1, 2), 3, std::nullopt},
      {"a reserved field of 256", WithField(whole, 0, 0x100, 2), 3, std::nullopt},
      {"a type of 257", WithField(whole, 2, 0x101, 2), 3, std::nullopt},
      {"a bitmap header of another size", WithField(whole, kFirstImage, 108), 3, std::nullopt},
      {"no square image", IconFileBytes({}), 3, std::nullopt},
      {"an empty file", {}, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<IconBytes> given = IconBytesForSystem(c.file, c.size);
    // This has to be an ASSERT: the lines below dereference both the result and the expected
    // offset, so the two must be present or absent together.
    ASSERT_EQ(given.has_value(), c.offset.has_value()) << c.what;
    if (!given) continue;
    EXPECT_EQ(given->offset, *c.offset) << c.what;
    // The table's files have at most two entries, so any offset but 22 takes the length from the
    // second entry. Where the first of two equal images is expected, both entries list the same
    // length, and a new case of that kind has to keep to this.
    const size_t entry = kFirstEntry + (given->offset == kFirstImage ? 0 : 16);
    EXPECT_EQ(given->length, FieldAt(c.file, entry + kLength)) << c.what;
  }
}
