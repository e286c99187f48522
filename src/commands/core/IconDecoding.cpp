/*
 * Picks the image of an .ico file that suits a wanted size, then either decodes it to pixels or
 * tells where its bytes lie. Both ways read the directory, choose an entry, check that its place
 * is inside the file and compare the image's own header with the entry; each failure ends in an
 * empty result. Decoding takes only 32-bit bitmaps and may pass them to ScaleDown, while the byte
 * range may also be a PNG or a smaller image. The low-level readers check no bounds, so lengths
 * must be tested before they are called.
 */
#include "commands/core/IconDecoding.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {
constexpr size_t kDirectoryHeader = 6;
constexpr size_t kDirectoryEntry = 16;
constexpr size_t kBitmapInfoHeader = 40;

// Puts together up to four bytes, lowest first: 28 00 00 00 in hex gives 40. The caller must know
// that at + width stays within the bytes.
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
  // The count is a 16-bit number, so this product stays near a million at most and cannot
  // overflow.
  if (file.size() < kDirectoryHeader + count * kDirectoryEntry) return std::nullopt;
  Directory directory;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kDirectoryHeader + i * kDirectoryEntry;
    // A stored 0 means 256 pixels.
    const int width = file[entry] ? file[entry] : 256, height = file[entry + 1] ? file[entry + 1] : 256;
    // The three vectors grow together, so one index finds an entry with its offset and length.
    directory.entries.push_back({width, height, static_cast<int>(Read(file, entry + 6, 2))});
    directory.lengths.push_back(Read(file, entry + 8, 4));
    directory.offsets.push_back(Read(file, entry + 12, 4));
  }
  return directory;
}

// An image's listed place in the file: its bytes, when they lie inside it.
struct Place {
  size_t offset, length;
};
std::optional<Place> PlaceOf(const std::vector<uint8_t>& file, const Directory& directory, size_t entry) {
  const size_t offset = directory.offsets[entry], length = directory.lengths[entry];
  // Comparing with what is left after the offset avoids a sum that could wrap around. In a file of
  // 100 bytes, offset 90 with length 20 is refused because only 10 remain.
  if (offset > file.size() || length > file.size() - offset) return std::nullopt;
  return Place{offset, length};
}

uint32_t ReadBigEndian(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// A PNG image: its signature, then the header chunk with the width and height.
bool IsPngOf(const std::vector<uint8_t>& file, Place place, const IconEntry& entry) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // The 16 bytes compared are followed by width and height, four bytes each, so 24 bytes must be
  // there before either is read.
  constexpr size_t kHeaderEnd = sizeof(kSignature) + 8;
  if (place.length < kHeaderEnd ||
      !std::equal(std::begin(kSignature), std::end(kSignature), file.begin() + place.offset))
    return false;
  return ReadBigEndian(file, place.offset + 16) == static_cast<uint32_t>(entry.width) &&
         ReadBigEndian(file, place.offset + 20) == static_cast<uint32_t>(entry.height);
}

// Where the colour rows of an uncompressed bitmap of the entry's size (twice its height: colour rows, then
// mask rows, each from the bottom) and depth begin, when that is what lies there, whole.
std::optional<size_t> BitmapColoursAt(const std::vector<uint8_t>& file, Place place, const IconEntry& entry) {
  const size_t at = place.offset;
  // The length test comes first because the header fields below are read without further checks,
  // the last of them ending at byte 36 of these 40.
  if (place.length < kBitmapInfoHeader || Read(file, at, 4) != kBitmapInfoHeader) return std::nullopt;
  const uint32_t bits = Read(file, at + 14, 2), coloursUsed = Read(file, at + 32, 4);
  const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  // A directory depth of 0 is taken as not stated and agrees with whatever the bitmap says.
  const bool depthAgrees = entry.bitsPerPixel == 0 || static_cast<uint32_t>(entry.bitsPerPixel) == bits;
  if (Read(file, at + 4, 4) != static_cast<uint32_t>(entry.width) ||
      Read(file, at + 8, 4) != 2 * static_cast<uint32_t>(entry.height) || Read(file, at + 12, 2) != 1 || !knownDepth ||
      !depthAgrees || Read(file, at + 16, 4) != 0)
    return std::nullopt;
  // Up to 8 bits the table can hold one colour per pixel value, 256 at 8 bits. Deeper images need
  // no table but may carry one, which still moves the colour rows further on.
  const size_t tableLimit = bits <= 8 ? size_t{1} << bits : 256;
  // A stored 0 means a full table at these depths, and no table at the deeper ones.
  const size_t tableColours = bits <= 8 && coloursUsed == 0 ? tableLimit : coloursUsed;
  if (tableColours > tableLimit) return std::nullopt;
  const size_t width = static_cast<size_t>(entry.width), height = static_cast<size_t>(entry.height);
  // Rows are padded to whole 4-byte units: 17 pixels of 24 bits fill 51 bytes and take 52, and
  // their mask row of 17 bits takes 4.
  const size_t colourStride = (width * bits + 31) / 32 * 4, maskStride = (width + 31) / 32 * 4;
  const size_t colours = kBitmapInfoHeader + tableColours * 4;
  if (place.length < colours + (colourStride + maskStride) * height) return std::nullopt;
  return at + colours;
}

// The plain 32-bit square bitmap the entry lists, if that is what lies there.
std::optional<IconImage> DecodeBitmap(const std::vector<uint8_t>& file, Place place, const IconEntry& entry) {
  // The entry must be square and 32-bit, which DecodeIconImage sees to beforehand. A colour row is
  // then exactly side * 4 bytes, without padding, and the offsets below rely on that.
  const std::optional<size_t> colours = BitmapColoursAt(file, place, entry);
  if (!colours) return std::nullopt;
  const size_t side = static_cast<size_t>(entry.width), maskStride = (side + 31) / 32 * 4;
  const size_t mask = *colours + side * side * 4;
  IconImage image{entry.width, std::vector<uint32_t>(side * side), std::vector<bool>(side * side)};
  for (size_t row = 0; row < side; ++row) {
    // The file stores the bottom row first, so in a 16-pixel image row 0 comes from stored row 15.
    const size_t fromBottom = side - 1 - row;
    for (size_t column = 0; column < side; ++column) {
      image.pixels[row * side + column] = Read(file, *colours + (fromBottom * side + column) * 4, 4);
      const uint8_t maskByte = file[mask + fromBottom * maskStride + column / 8];
      // The leftmost pixel is the highest bit of its byte: column 10 is bit 5 of the second byte.
      image.transparent[row * side + column] = (maskByte >> (7 - column % 8)) & 1;
    }
  }
  return image;
}

// Of several equally large images the first listed wins, whatever their depth.
std::optional<size_t> LargestSquare(const std::vector<IconEntry>& entries) {
  std::optional<size_t> largest;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].width == entries[i].height && (!largest || entries[i].width > entries[*largest].width)) largest = i;
  return largest;
}

// Alpha bytes that are all zero mean that the image has no alpha channel, not that it is
// invisible; its mask then decides what shows.
bool HasAlpha(const IconImage& image) {
  for (uint32_t pixel : image.pixels)
    if ((pixel >> 24) != 0) return true;
  return false;
}

// How much of source pixel `from` (of `sourceSize`) lies under target pixel `to` (of `targetSize`), in
// 1/targetSize of a source pixel: target pixel `to` spans [to * sourceSize, (to + 1) * sourceSize).
uint64_t Overlap(int from, int to, int sourceSize, int targetSize) {
  // Both spans are scaled to whole numbers so that nothing is lost to rounding. Going from 3
  // pixels to 2, target 0 spans 0 to 3 and source 1 spans 2 to 4, so they share 1; source 0 gives
  // the other 2.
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
    // The strict comparison keeps the earlier entry on a tie. For size 24 among 16, 32 and 48, the
    // 16 is skipped above and 32 wins with a distance of 8.
    if (!best || rank(entry) < rank(entries[*best])) best = i;
  }
  return best;
}

std::optional<IconImage> DecodeIconImage(const std::vector<uint8_t>& file, int size) {
  // A directory entry cannot list more than 256 pixels, and a size of 0 would make ScaleDown
  // divide by zero.
  if (size <= 0 || size > 256) return std::nullopt;
  const std::optional<Directory> directory = ReadDirectory(file);
  if (!directory) return std::nullopt;
  const std::optional<size_t> picked = PickIconEntry(directory->entries, size);
  // A chosen entry of another depth ends the attempt; no second-best entry is tried.
  if (!picked || directory->entries[*picked].bitsPerPixel != 32) return std::nullopt;
  const std::optional<Place> place = PlaceOf(file, *directory, *picked);
  if (!place) return std::nullopt;
  const std::optional<IconImage> image = DecodeBitmap(file, *place, directory->entries[*picked]);
  // This also hands on an empty result. What goes further is larger than `size`, because
  // PickIconEntry passes over smaller images.
  if (!image || image->size == size) return image;
  return ScaleDown(*image, size);
}

std::optional<IconBytes> IconBytesForSystem(const std::vector<uint8_t>& file, int size) {
  const std::optional<Directory> directory = ReadDirectory(file);
  if (!directory) return std::nullopt;
  const std::vector<IconEntry>& entries = directory->entries;
  std::optional<size_t> picked = PickIconEntry(entries, size);
  // Reached when no square image is large enough, so the largest one here is smaller than `size`.
  if (!picked) picked = LargestSquare(entries);
  if (!picked) return std::nullopt;
  const std::optional<Place> place = PlaceOf(file, *directory, *picked);
  if (!place) return std::nullopt;
  const IconEntry& entry = entries[*picked];
  if (!IsPngOf(file, *place, entry) && !BitmapColoursAt(file, *place, entry)) return std::nullopt;
  return IconBytes{place->offset, place->length};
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
  // The overlaps of one target pixel add up to `from` in each direction, so this is its total
  // weight before opacity.
  const uint64_t area = static_cast<uint64_t>(from) * static_cast<uint64_t>(from);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Sums of opacity and of each colour times opacity, each weighted by the area covered.
      uint64_t alpha = 0, channel[3] = {0, 0, 0};
      // Starts at the first source row that the target row touches and stops where the target row
      // ends. From 3 to 2, row 1 takes source row 1 with weight 1 and row 2 with weight 2.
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
      // The pixel stays 0, and the divisions by alpha below are never reached with 0.
      if (alpha == 0) continue;
      uint32_t pixel = static_cast<uint32_t>((alpha + area / 2) / area) << 24;
      // Dividing by the summed opacity rather than the area keeps colours from darkening at the
      // edges. Two opaque red pixels and two transparent ones merged into one give alpha 128 with
      // red still at 255. Adding half the divisor rounds to nearest.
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
    // Adding 127 rounds the division: a channel of 200 at alpha 128 becomes 100. The top byte is
    // left 0, so a second call finds no alpha and changes nothing.
    for (int shift : {0, 8, 16}) blended |= (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift;
    pixel = blended;
  }
}
