// The icon files beside the program: any bytes, decoded at the sizes the program asks for, and the
// image that would be handed to the system's icon loader instead.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "commands/core/CommandCatalogue.h"
#include "commands/core/IconDecoding.h"

namespace {

uint32_t LittleEndian(const uint8_t* bytes, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

struct ListedImage {
  IconEntry entry;
  uint32_t length, offset;
};

// The images the directory lists, read here on their own: a 6-byte header (0, type 1, count), then 16
// bytes an image: width, height (a stored 0 means 256 pixels), colours, reserved, planes, bits per pixel,
// length and offset. Nothing for another file.
std::vector<ListedImage> ListedImages(const std::vector<uint8_t>& file) {
  if (file.size() < 6 || LittleEndian(&file[0], 2) != 0 || LittleEndian(&file[2], 2) != 1) return {};
  const size_t end = 6 + 16 * static_cast<size_t>(LittleEndian(&file[4], 2));
  if (file.size() < end) return {};
  std::vector<ListedImage> images;
  for (size_t at = 6; at < end; at += 16) {
    const IconEntry entry{file[at] ? file[at] : 256, file[at + 1] ? file[at + 1] : 256,
                          static_cast<int>(LittleEndian(&file[at + 6], 2))};
    images.push_back({entry, LittleEndian(&file[at + 8], 4), LittleEndian(&file[at + 12], 4)});
  }
  return images;
}

// What the system's icon loader reads of the image it is given must lie in the file and in the listed
// length: a PNG's signature and header chunk, or a bitmap's header, colour table, colour rows and mask rows.
void CheckBytesForSystem(const std::vector<uint8_t>& file, const std::vector<ListedImage>& listed,
                         const std::vector<IconEntry>& entries, int size) {
  const std::optional<IconBytes> given = IconBytesForSystem(file, size);
  if (!given) return;
  CHECK(given->offset <= file.size() && given->length <= file.size() - given->offset, "the bytes lie in the file");
  std::optional<size_t> chosen = PickIconEntry(entries, size);
  if (!chosen) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].width == entries[i].height && (!chosen || entries[i].width > entries[*chosen].width)) chosen = i;
  }
  CHECK(chosen && listed[*chosen].offset == given->offset && listed[*chosen].length == given->length,
        "the image given is the one picked, else the largest square one");
  const IconEntry& entry = entries[*chosen];
  const uint8_t* image = file.data() + given->offset;
  const size_t length = given->length;
  static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (length >= sizeof(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), image)) {
    const auto bigEndian = [image](size_t at) {
      return uint32_t{image[at]} << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3];
    };
    CHECK(length >= 24 && bigEndian(16) == static_cast<uint32_t>(entry.width) &&
              bigEndian(20) == static_cast<uint32_t>(entry.height),
          "a PNG's header chunk is whole and of the listed size");
    return;
  }
  CHECK(length >= 40 && LittleEndian(image, 4) == 40, "anything else is a bitmap with its whole header");
  const uint64_t width = LittleEndian(image + 4, 4), height = LittleEndian(image + 8, 4) / 2;
  const uint32_t bits = LittleEndian(image + 14, 2), coloursUsed = LittleEndian(image + 32, 4);
  CHECK(width == static_cast<uint64_t>(entry.width) && height == static_cast<uint64_t>(entry.height) &&
            LittleEndian(image + 8, 4) % 2 == 0 &&
            (entry.bitsPerPixel == 0 || static_cast<uint32_t>(entry.bitsPerPixel) == bits) &&
            LittleEndian(image + 16, 4) == 0,
        "a bitmap is uncompressed, of the listed size and depth");
  const uint64_t table = coloursUsed ? coloursUsed : (bits <= 8 ? uint64_t{1} << bits : 0);
  const uint64_t rows = ((width * bits + 31) / 32 * 4 + (width + 31) / 32 * 4) * height;
  CHECK(40 + table * 4 + rows <= length, "a bitmap's colour table and rows lie in the listed length");
}

void CheckPick(const std::vector<IconEntry>& entries, int size) {
  const std::optional<size_t> picked = PickIconEntry(entries, size);
  const auto fits = [size](const IconEntry& e) { return e.width == e.height && e.width >= size; };
  if (!picked) {
    CHECK(std::none_of(entries.begin(), entries.end(), fits), "a square image large enough was passed over");
    return;
  }
  CHECK(*picked < entries.size() && fits(entries[*picked]), "the picked image is square and large enough");
  const IconEntry& chosen = entries[*picked];
  for (const IconEntry& entry : entries) {
    if (!fits(entry)) continue;
    CHECK(entry.width > chosen.width || (entry.width == chosen.width && entry.bitsPerPixel <= chosen.bitsPerPixel),
          "a nearer size, or the same size with more colours, was passed over");
  }
}

// How much of a pixel shows: its alpha, or where the image has no alpha at all, its mask.
std::vector<uint32_t> Opacities(const IconImage& image) {
  const bool alpha = std::any_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p >> 24; });
  std::vector<uint32_t> opacity(image.pixels.size());
  for (size_t i = 0; i < opacity.size(); ++i)
    opacity[i] = alpha ? image.pixels[i] >> 24 : (image.transparent[i] ? 0 : 255);
  return opacity;
}

bool HasSquareShape(const IconImage& image, int size) {
  const size_t count = static_cast<size_t>(size) * size;
  return image.size == size && image.pixels.size() == count && image.transparent.size() == count;
}

// Each new pixel is a weighted mean of the source pixels under it: its alpha lies within theirs, each
// colour within that of those that show, and it is transparent exactly where none of them shows.
IconImage CheckScaledDown(const IconImage& image, int size) {
  const IconImage scaled = ScaleDown(image, size);
  CHECK(HasSquareShape(scaled, size), "a scaled image has size x size pixels and mask bits");
  const std::vector<uint32_t> opacity = Opacities(image);
  const int from = image.size;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      uint32_t leastAlpha = 255, mostAlpha = 0, least[3] = {255, 255, 255}, most[3] = {0, 0, 0};
      // The source pixels that lie at least partly under this one.
      for (int y = row * from / size; y * size < (row + 1) * from; ++y) {
        for (int x = column * from / size; x * size < (column + 1) * from; ++x) {
          const size_t i = static_cast<size_t>(y) * from + x;
          leastAlpha = std::min(leastAlpha, opacity[i]);
          mostAlpha = std::max(mostAlpha, opacity[i]);
          if (opacity[i] == 0) continue;
          for (int c = 0; c < 3; ++c) {
            least[c] = std::min(least[c], image.pixels[i] >> (8 * c) & 0xFF);
            most[c] = std::max(most[c], image.pixels[i] >> (8 * c) & 0xFF);
          }
        }
      }
      const size_t at = static_cast<size_t>(row) * size + column;
      CHECK(scaled.transparent[at] == (mostAlpha == 0), "a pixel is transparent exactly where nothing shows");
      if (mostAlpha == 0) continue;
      const uint32_t pixel = scaled.pixels[at];
      CHECK(pixel >> 24 >= leastAlpha && pixel >> 24 <= mostAlpha, "the alpha is a mean of the alphas under it");
      for (int c = 0; c < 3; ++c)
        CHECK((pixel >> (8 * c) & 0xFF) >= least[c] && (pixel >> (8 * c) & 0xFF) <= most[c],
              "a colour is a mean of the colours that show under it");
    }
  }
  return scaled;
}

void CheckBlendedOverBlack(IconImage image) {
  const std::vector<uint32_t> before = image.pixels;
  const bool alpha = std::any_of(before.begin(), before.end(), [](uint32_t p) { return p >> 24; });
  BlendOverBlack(image);
  for (size_t i = 0; i < before.size(); ++i) {
    if (!alpha) {
      CHECK(image.pixels[i] == before[i], "an image without alpha keeps its colours");
      continue;
    }
    CHECK(image.pixels[i] >> 24 == 0, "nothing of the alpha is left");
    for (int shift : {0, 8, 16}) {
      const uint32_t was = before[i] >> shift & 0xFF, is = image.pixels[i] >> shift & 0xFF;
      CHECK(is <= was, "black never lightens a colour");
      if (before[i] >> 24 == 255) CHECK(is == was, "an opaque pixel keeps its colour");
      if (before[i] >> 24 == 0) CHECK(is == 0, "a clear pixel shows the black");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  const std::vector<ListedImage> listed = ListedImages(file);
  std::vector<IconEntry> entries;
  for (const ListedImage& image : listed) entries.push_back(image.entry);
  // The menu's and the toolbar's sizes at the usual DPIs, the extremes, and the first listed sizes with
  // the size below each, which that image is scaled down for.
  std::vector<int> sizes{1, 256};
  for (int dpi : {96, 120, 144, 192})
    for (int side : {kMenuIconSize, kToolbarIconSize}) sizes.push_back(ScaleToDpi(side, dpi));
  for (size_t i = 0; i < entries.size() && i < 4; ++i)
    sizes.insert(sizes.end(), {entries[i].width, entries[i].width - 1});
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

  for (int side : sizes) {
    if (side < 1) continue;
    CheckPick(entries, side);
    CheckBytesForSystem(file, listed, entries, side);
    const std::optional<IconImage> image = DecodeIconImage(file, side);
    if (!image) continue;
    CHECK(HasSquareShape(*image, side), "a decoded image has size x size pixels and mask bits");
    const std::optional<size_t> picked = PickIconEntry(entries, side);
    CHECK(picked && entries[*picked].bitsPerPixel == 32, "only a listed 32-bit image is decoded");
    const int listed = entries[*picked].width;
    if (listed != side) {
      const std::optional<IconImage> whole = DecodeIconImage(file, listed);
      CHECK(whole.has_value(), "an image decoded scaled down decodes at its own size too");
      const IconImage scaled = CheckScaledDown(*whole, side);
      CHECK(scaled.pixels == image->pixels && scaled.transparent == image->transparent,
            "a missing size is the nearest larger image scaled down");
    }
    CheckScaledDown(*image, std::max(1, side / 2));
    CheckBlendedOverBlack(*image);
  }
  return 0;
}
