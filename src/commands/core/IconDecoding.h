#pragma once
#include <cstddef>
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

// An image as the file's directory lists it.
struct IconEntry {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// The entry to draw an icon of `size` pixels from: a square one of exactly that size (the one with most
// colours when there are several), otherwise the smallest larger square one, to be scaled down. Nothing
// when every square image is smaller.
std::optional<size_t> PickIconEntry(const std::vector<IconEntry>& entries, int size);

// The icon of `size` pixels from the entry PickIconEntry chooses, when that is a plain 32-bit image:
// as it is at that size, scaled down from a larger one otherwise. Anything else (fewer colours, a PNG
// image, only smaller images, a damaged file) gives nothing, and is left to the system's icon loader.
std::optional<IconImage> DecodeIconImage(const std::vector<uint8_t>& file, int size);

// Where the image for an icon of `size` pixels lies in the file, for the system's icon loader: the entry
// PickIconEntry chooses, else the largest square one (the loader scales it up). Only an entry whose data lies
// inside the file and is what the directory says: a PNG of the listed size, or an uncompressed bitmap of the
// listed size and depth whose colour table, colour rows and mask rows its listed length holds. Anything
// else counts as no image: a loader given a damaged file may read past its end.
struct IconBytes {
  size_t offset = 0;
  size_t length = 0;
};
std::optional<IconBytes> IconBytesForSystem(const std::vector<uint8_t>& file, int size);

// `image` made `size` pixels square (no larger than it was): each new pixel is the mean of the part of
// the image it covers, weighted by area and by opacity, so that transparent pixels lend no colour. An
// image without any alpha counts as opaque where its mask is. A pixel is transparent where nothing of
// the image reaches it.
IconImage ScaleDown(const IconImage& image, int size);

// The colours as they are drawn over black: what an image list without an alpha channel keeps of a
// semi-transparent pixel.
void BlendOverBlack(IconImage& image);
