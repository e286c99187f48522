// The icon files beside the program: any bytes, decoded at the sizes the program asks for, and the
// image that would be handed to the system's icon loader instead. The checks hold each answer to what it
// promises (its size, its place in the file, the same answer every time) without reading the file a
// second way: a second reader would share the decoder's mistakes.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "commands/core/CommandCatalogue.h"
#include "commands/core/IconDecoding.h"

namespace {

bool SameImage(const std::optional<IconImage>& a, const std::optional<IconImage>& b) {
  if (!a || !b) return !a && !b;
  return a->size == b->size && a->pixels == b->pixels && a->transparent == b->transparent;
}

bool SameBytes(const std::optional<IconBytes>& a, const std::optional<IconBytes>& b) {
  if (!a || !b) return !a && !b;
  return a->offset == b->offset && a->length == b->length;
}

bool HasSquareShape(const IconImage& image, int size) {
  const size_t count = static_cast<size_t>(size) * size;
  return image.size == size && image.pixels.size() == count && image.transparent.size() == count;
}

// The sizes the program asks for: the menu's and the toolbar's at the usual DPIs, each with the size below
// it, which a file made for those sizes holds only scaled down, and the extremes.
std::vector<int> AskedSizes() {
  std::vector<int> sizes{1, 2, 255, 256};
  for (int dpi : {96, 120, 144, 192})
    for (int side : {kMenuIconSize, kToolbarIconSize})
      for (int below : {0, 1}) sizes.push_back(ScaleToDpi(side, dpi) - below);
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

// The image given to the system lies in the file and needs every byte of it: cut short of its end, the
// file gives neither that image nor a decoded one. Bytes after the file's end change nothing, and the same
// file gives the same answers again.
void CheckGivenBytes(const std::vector<uint8_t>& file, const IconBytes& given, int size,
                     const std::optional<IconImage>& decoded) {
  CHECK(given.offset <= file.size() && given.length <= file.size() - given.offset, "the bytes lie in the file");
  CHECK(given.length > 0, "an image has bytes");
  const std::vector<uint8_t> cut(file.begin(),
                                 file.begin() + static_cast<std::ptrdiff_t>(given.offset + given.length - 1));
  CHECK(!IconBytesForSystem(cut, size), "an image cut short is not given");
  CHECK(!DecodeIconImage(cut, size), "an image cut short is not decoded");
  std::vector<uint8_t> longer = file;
  longer.insert(longer.end(), 64, 0xFF);
  CHECK(SameBytes(IconBytesForSystem(longer, size), given), "bytes past the end change which image is given");
  CHECK(SameImage(DecodeIconImage(longer, size), decoded), "bytes past the end change the decoded image");
}

// Each new pixel is a weighted mean of the source pixels under it: its alpha lies within theirs, each
// colour within that of those that show, and it is transparent exactly where none of them shows.
std::vector<uint32_t> Opacities(const IconImage& image) {
  const bool alpha = std::any_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p >> 24; });
  std::vector<uint32_t> opacity(image.pixels.size());
  for (size_t i = 0; i < opacity.size(); ++i)
    opacity[i] = alpha ? image.pixels[i] >> 24 : (image.transparent[i] ? 0 : 255);
  return opacity;
}

void CheckScaledDown(const IconImage& image, int size) {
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

// Entries made of the input's bytes, three an entry (width, height and depth; sizes from 1 to 256): the
// image picked for `size` is square and large enough, and no other such image is nearer in size, or as
// near with more colours.
void CheckPick(const uint8_t* data, size_t size) {
  std::vector<IconEntry> entries;
  for (size_t at = 0; at + 3 <= size && entries.size() < 64; at += 3)
    entries.push_back({data[at] + 1, data[at + 1] + 1, data[at + 2]});
  for (const int side : AskedSizes()) {
    const std::optional<size_t> picked = PickIconEntry(entries, side);
    const auto fits = [side](const IconEntry& e) { return e.width == e.height && e.width >= side; };
    if (!picked) {
      CHECK(std::none_of(entries.begin(), entries.end(), fits), "a square image large enough was passed over");
      continue;
    }
    CHECK(*picked < entries.size() && fits(entries[*picked]), "the picked image is square and large enough");
    const IconEntry& chosen = entries[*picked];
    for (const IconEntry& entry : entries) {
      if (!fits(entry)) continue;
      CHECK(entry.width > chosen.width || (entry.width == chosen.width && entry.bitsPerPixel <= chosen.bitsPerPixel),
            "a nearer size, or the same size with more colours, was passed over");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  CheckPick(data, size);
  for (const int side : AskedSizes()) {
    const std::optional<IconBytes> given = IconBytesForSystem(file, side);
    const std::optional<IconImage> image = DecodeIconImage(file, side);
    if (given) CheckGivenBytes(file, *given, side, image);
    if (!image) continue;
    CHECK(HasSquareShape(*image, side), "a decoded image has size x size pixels and mask bits");
    CHECK(given.has_value(), "a decoded image is one the system's loader would be given as well");
    CheckScaledDown(*image, std::max(1, side / 2));
    CheckBlendedOverBlack(*image);
  }
  return 0;
}
