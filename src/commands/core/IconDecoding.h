#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// One square image of an .ico file, rows from the top, each pixel 0xAARRGGBB with its bit of the
// transparency mask (true: the background shows through).
struct IconImage {
  int size = 0;
  std::vector<uint32_t> pixels;
  std::vector<bool> transparent;
};

// The 32-bit image of exactly `size` pixels that the file holds. Anything else (another size, fewer
// colours, a PNG image, a damaged file) gives nothing, and is left to the system's icon loader.
std::optional<IconImage> DecodeIconImage(const std::vector<uint8_t>& file, int size);

// The colours as they are drawn over black: what an image list without an alpha channel keeps of a
// semi-transparent pixel.
void BlendOverBlack(IconImage& image);
