#pragma once
// .ico files made in memory, for the tests of the program's own icon reading; no windows needed.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace icon_file_bytes {
inline void Put(std::vector<uint8_t>& bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The header of an image of `size` pixels and `bits` per pixel: twice as tall, for the mask rows.
inline std::vector<uint8_t> BitmapHeader(int size, int bits) {
  std::vector<uint8_t> header;
  Put(header, 40, 4);
  Put(header, size, 4);
  Put(header, 2 * size, 4);
  Put(header, 1, 2);
  Put(header, bits, 2);
  for (int i = 0; i < 6; ++i) Put(header, 0, 4);
  return header;
}
}  // namespace icon_file_bytes

// A little-endian field of `width` bytes at `at`, as the file's header, directory and image headers keep
// theirs; bytes past the end count as 0.
inline uint32_t FieldAt(const std::vector<uint8_t>& bytes, size_t at, int width = 4) {
  uint32_t value = 0;
  for (size_t i = 0; i < static_cast<size_t>(width) && at + i < bytes.size(); ++i)
    value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// The bytes with that field set to `value`, as far as they reach.
inline std::vector<uint8_t> WithField(std::vector<uint8_t> bytes, size_t at, uint32_t value, int width = 4) {
  for (size_t i = 0; i < static_cast<size_t>(width) && at + i < bytes.size(); ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// One image of the file as its directory lists it, and its bytes.
struct IconFileEntry {
  int size;
  int bitsPerPixel;
  std::vector<uint8_t> image;
};

// A 32-bit image as an .ico file stores it: header, colour rows from the bottom, mask rows from the bottom.
inline std::vector<uint8_t> IconBitmapBytes(int size, const std::vector<uint32_t>& topDownPixels,
                                            const std::vector<bool>& topDownMask) {
  using icon_file_bytes::Put;
  std::vector<uint8_t> image = icon_file_bytes::BitmapHeader(size, 32);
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

// An image of `bits` per pixel, all zero, as an .ico file stores it: header, colour table (up to 8 bits),
// colour rows, mask rows.
inline std::vector<uint8_t> PlainBitmapBytes(int size, int bits) {
  std::vector<uint8_t> image = icon_file_bytes::BitmapHeader(size, bits);
  const size_t table = bits <= 8 ? size_t{4} << bits : 0;
  const size_t rows = static_cast<size_t>((size * bits + 31) / 32 * 4 + (size + 31) / 32 * 4) * size;
  image.resize(image.size() + table + rows, 0);
  return image;
}

// The start of a PNG image of `width` x `height` pixels: signature and header chunk, as far as the
// program reads it.
// The first `size` bytes, or all of them when there are fewer.
inline std::vector<uint8_t> CutTo(const std::vector<uint8_t>& bytes, size_t size) {
  return {bytes.begin(), bytes.begin() + std::min(size, bytes.size())};
}

inline std::vector<uint8_t> PngHeaderBytes(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(value >> shift));
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return png;
}

// The directory, then the images in the order given; `type` 2 makes a cursor file.
inline std::vector<uint8_t> IconFileBytes(const std::vector<IconFileEntry>& entries, int type = 1) {
  using icon_file_bytes::Put;
  std::vector<uint8_t> file;
  Put(file, 0, 2);
  Put(file, type, 2);
  Put(file, static_cast<uint32_t>(entries.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const IconFileEntry& entry : entries) {
    file.push_back(static_cast<uint8_t>(entry.size == 256 ? 0 : entry.size));
    file.push_back(static_cast<uint8_t>(entry.size == 256 ? 0 : entry.size));
    Put(file, 0, 2);
    Put(file, 1, 2);
    Put(file, entry.bitsPerPixel, 2);
    Put(file, static_cast<uint32_t>(entry.image.size()), 4);
    Put(file, offset, 4);
    offset += static_cast<uint32_t>(entry.image.size());
  }
  for (const IconFileEntry& entry : entries) file.insert(file.end(), entry.image.begin(), entry.image.end());
  return file;
}
