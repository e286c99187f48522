#include "commands/core/IconDecoding.h"

namespace {
constexpr size_t kDirectoryHeader = 6;
constexpr size_t kDirectoryEntry = 16;
constexpr size_t kBitmapInfoHeader = 40;

uint32_t Read(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Where the image of `size` x `size` pixels begins and how long it is, if the directory lists one.
std::optional<std::pair<size_t, size_t>> FindEntry(const std::vector<uint8_t>& file, int size) {
  if (file.size() < kDirectoryHeader || Read(file, 0, 2) != 0 || Read(file, 2, 2) != 1) return std::nullopt;
  const size_t count = Read(file, 4, 2);
  if (file.size() < kDirectoryHeader + count * kDirectoryEntry) return std::nullopt;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kDirectoryHeader + i * kDirectoryEntry;
    // A stored 0 means 256 pixels.
    const int width = file[entry] ? file[entry] : 256, height = file[entry + 1] ? file[entry + 1] : 256;
    if (width != size || height != size || Read(file, entry + 6, 2) != 32) continue;
    const size_t length = Read(file, entry + 8, 4), offset = Read(file, entry + 12, 4);
    if (offset > file.size() || length > file.size() - offset) return std::nullopt;
    return std::make_pair(offset, length);
  }
  return std::nullopt;
}
}  // namespace

std::optional<IconImage> DecodeIconImage(const std::vector<uint8_t>& file, int size) {
  if (size <= 0 || size > 256) return std::nullopt;
  const auto entry = FindEntry(file, size);
  if (!entry) return std::nullopt;
  const auto [offset, length] = *entry;
  const size_t side = static_cast<size_t>(size);
  const size_t maskStride = (side + 31) / 32 * 4;
  // The header, then the colour rows from the bottom, then the mask rows from the bottom.
  if (length < kBitmapInfoHeader + side * side * 4 + maskStride * side) return std::nullopt;
  const bool plainBitmap = Read(file, offset, 4) == kBitmapInfoHeader && Read(file, offset + 4, 4) == side &&
                           Read(file, offset + 8, 4) == 2 * side && Read(file, offset + 12, 2) == 1 &&
                           Read(file, offset + 14, 2) == 32 && Read(file, offset + 16, 4) == 0;
  if (!plainBitmap) return std::nullopt;

  IconImage image{size, std::vector<uint32_t>(side * side), std::vector<bool>(side * side)};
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

void BlendOverBlack(IconImage& image) {
  bool hasAlpha = false;
  for (uint32_t pixel : image.pixels) hasAlpha = hasAlpha || (pixel >> 24) != 0;
  // Without any alpha the colours are drawn as they are, through the mask.
  if (!hasAlpha) return;
  for (uint32_t& pixel : image.pixels) {
    const uint32_t alpha = pixel >> 24;
    uint32_t blended = 0;
    for (int shift : {0, 8, 16}) blended |= (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift;
    pixel = blended;
  }
}
