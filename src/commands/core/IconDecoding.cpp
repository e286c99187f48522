#include "commands/core/IconDecoding.h"

#include <algorithm>
#include <tuple>

namespace {
constexpr size_t kDirectoryHeader = 6;
constexpr size_t kDirectoryEntry = 16;
constexpr size_t kBitmapInfoHeader = 40;

uint32_t Read(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

struct Directory {
  std::vector<IconEntry> entries;
  std::vector<size_t> offsets, lengths;
};

// The images the file lists, or nothing when it is no icon file or its directory is cut short.
std::optional<Directory> ReadDirectory(const std::vector<uint8_t>& file) {
  if (file.size() < kDirectoryHeader || Read(file, 0, 2) != 0 || Read(file, 2, 2) != 1) return std::nullopt;
  const size_t count = Read(file, 4, 2);
  if (file.size() < kDirectoryHeader + count * kDirectoryEntry) return std::nullopt;
  Directory directory;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kDirectoryHeader + i * kDirectoryEntry;
    // A stored 0 means 256 pixels.
    const int width = file[entry] ? file[entry] : 256, height = file[entry + 1] ? file[entry + 1] : 256;
    directory.entries.push_back({width, height, static_cast<int>(Read(file, entry + 6, 2))});
    directory.lengths.push_back(Read(file, entry + 8, 4));
    directory.offsets.push_back(Read(file, entry + 12, 4));
  }
  return directory;
}

// The plain 32-bit bitmap of `side` pixels at `offset`, if that is what lies there.
std::optional<IconImage> DecodeBitmap(const std::vector<uint8_t>& file, size_t offset, size_t length, size_t side) {
  if (offset > file.size() || length > file.size() - offset) return std::nullopt;
  const size_t maskStride = (side + 31) / 32 * 4;
  // The header, then the colour rows from the bottom, then the mask rows from the bottom.
  if (length < kBitmapInfoHeader + side * side * 4 + maskStride * side) return std::nullopt;
  const bool plainBitmap = Read(file, offset, 4) == kBitmapInfoHeader && Read(file, offset + 4, 4) == side &&
                           Read(file, offset + 8, 4) == 2 * side && Read(file, offset + 12, 2) == 1 &&
                           Read(file, offset + 14, 2) == 32 && Read(file, offset + 16, 4) == 0;
  if (!plainBitmap) return std::nullopt;

  IconImage image{static_cast<int>(side), std::vector<uint32_t>(side * side), std::vector<bool>(side * side)};
  const size_t colours = offset + kBitmapInfoHeader, mask = colours + side * side * 4;
  for (size_t row = 0; row < side; ++row) {
    const size_t fromBottom = side - 1 - row;
    for (size_t column = 0; column < side; ++column) {
      image.pixels[row * side + column] = Read(file, colours + (fromBottom * side + column) * 4, 4);
      const uint8_t maskByte = file[mask + fromBottom * maskStride + column / 8];
      image.transparent[row * side + column] = (maskByte >> (7 - column % 8)) & 1;
    }
  }
  return image;
}

bool HasAlpha(const IconImage& image) {
  for (uint32_t pixel : image.pixels)
    if ((pixel >> 24) != 0) return true;
  return false;
}

// How much of source pixel `from` (of `sourceSize`) lies under target pixel `to` (of `targetSize`), in
// 1/targetSize of a source pixel: target pixel `to` spans [to * sourceSize, (to + 1) * sourceSize).
uint64_t Overlap(int from, int to, int sourceSize, int targetSize) {
  const int64_t start = std::max<int64_t>(int64_t{from} * targetSize, int64_t{to} * sourceSize);
  const int64_t end = std::min<int64_t>(int64_t{from + 1} * targetSize, int64_t{to + 1} * sourceSize);
  return end > start ? static_cast<uint64_t>(end - start) : 0;
}
}  // namespace

std::optional<size_t> PickIconEntry(const std::vector<IconEntry>& entries, int size) {
  std::optional<size_t> best;
  // Among the square images at least `size` wide: the nearest size first, then the most colours.
  const auto rank = [size](const IconEntry& e) { return std::make_tuple(e.width - size, -e.bitsPerPixel); };
  for (size_t i = 0; i < entries.size(); ++i) {
    const IconEntry& entry = entries[i];
    if (entry.width != entry.height || entry.width < size) continue;
    if (!best || rank(entry) < rank(entries[*best])) best = i;
  }
  return best;
}

std::optional<IconImage> DecodeIconImage(const std::vector<uint8_t>& file, int size) {
  if (size <= 0 || size > 256) return std::nullopt;
  const std::optional<Directory> directory = ReadDirectory(file);
  if (!directory) return std::nullopt;
  const std::optional<size_t> picked = PickIconEntry(directory->entries, size);
  if (!picked || directory->entries[*picked].bitsPerPixel != 32) return std::nullopt;
  const std::optional<IconImage> image = DecodeBitmap(file, directory->offsets[*picked], directory->lengths[*picked],
                                                      static_cast<size_t>(directory->entries[*picked].width));
  if (!image || image->size == size) return image;
  return ScaleDown(*image, size);
}

IconImage ScaleDown(const IconImage& image, int size) {
  const int from = image.size;
  const bool alphaChannel = HasAlpha(image);
  const auto opacity = [&](size_t i) -> uint64_t {
    if (alphaChannel) return image.pixels[i] >> 24;
    return image.transparent[i] ? 0 : 255;
  };
  IconImage scaled{size, std::vector<uint32_t>(static_cast<size_t>(size) * size),
                   std::vector<bool>(static_cast<size_t>(size) * size)};
  const uint64_t area = static_cast<uint64_t>(from) * static_cast<uint64_t>(from);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Sums of opacity and of each colour times opacity, each weighted by the area covered.
      uint64_t alpha = 0, channel[3] = {0, 0, 0};
      for (int y = row * from / size; y < from && y * size < (row + 1) * from; ++y) {
        const uint64_t height = Overlap(y, row, from, size);
        for (int x = column * from / size; x < from && x * size < (column + 1) * from; ++x) {
          const size_t i = static_cast<size_t>(y) * from + x;
          const uint64_t weight = height * Overlap(x, column, from, size) * opacity(i);
          alpha += weight;
          for (int c = 0; c < 3; ++c) channel[c] += weight * ((image.pixels[i] >> (8 * c)) & 0xFF);
        }
      }
      const size_t at = static_cast<size_t>(row) * size + column;
      scaled.transparent[at] = alpha == 0;
      if (alpha == 0) continue;
      uint32_t pixel = static_cast<uint32_t>((alpha + area / 2) / area) << 24;
      for (int c = 0; c < 3; ++c) pixel |= static_cast<uint32_t>((channel[c] + alpha / 2) / alpha) << (8 * c);
      scaled.pixels[at] = pixel;
    }
  }
  return scaled;
}

void BlendOverBlack(IconImage& image) {
  // Without any alpha the colours are drawn as they are, through the mask.
  if (!HasAlpha(image)) return;
  for (uint32_t& pixel : image.pixels) {
    const uint32_t alpha = pixel >> 24;
    uint32_t blended = 0;
    for (int shift : {0, 8, 16}) blended |= (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift;
    pixel = blended;
  }
}
