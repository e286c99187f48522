#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/core/CommandCatalogue.h"
#include "commands/core/IconDecoding.h"
#include "support/IconFileBytes.h"
#include "support/TestSupport.h"
#include "win/Handles.h"
#include "win/ProgramFolder.h"

namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 64};

struct IconCase {
  std::wstring name;
  std::vector<uint8_t> file;
};

// A smooth opaque image in the sizes given: red rises from 0 to 255 to the right, green downwards.
std::vector<uint8_t> GradientIcon(const std::vector<int>& sizes) {
  std::vector<IconFileEntry> entries;
  for (int size : sizes) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        pixels.push_back(0xFF000080 | static_cast<uint32_t>(255 * x / (size - 1)) << 16 |
                         static_cast<uint32_t>(255 * y / (size - 1)) << 8);
    entries.push_back({size, 32, IconBitmapBytes(size, pixels, std::vector<bool>(pixels.size()))});
  }
  return IconFileBytes(entries);
}

std::vector<IconCase> IconCases() {
  std::vector<IconCase> cases;
  for (const auto* files : {&kMenuIconFiles, &kToolbarIconFiles})
    for (const IconFile& icon : *files)
      cases.push_back({icon.relativePath, ReadFileBytes(ProgramFolder() + icon.relativePath)});
  // The fuzzing seeds of the icon decoder, from the source tree (Wine maps the root as drive Z:).
  std::wstring corpus = L"Z:" FV_ICON_CORPUS;
  for (wchar_t& c : corpus)
    if (c == L'/') c = L'\\';
  for (const FolderEntry& seed : FolderEntries(corpus, L"*.ico"))
    cases.push_back({seed.name, ReadFileBytes(corpus + L"\\" + seed.name)});
  return cases;
}

// What the system's loader makes of the same image: its colour bitmap's pixels (alpha included) and its
// mask, rows from the top.
IconImage SystemLoaded(const std::vector<uint8_t>& file, int size) {
  const std::optional<IconBytes> bytes = IconBytesForSystem(file, size);
  if (!bytes) return {};
  std::vector<BYTE> image(file.begin() + bytes->offset, file.begin() + bytes->offset + bytes->length);
  const UniqueIcon icon(CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE, 0x00030000, size,
                                                 size, LR_DEFAULTCOLOR));
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon.get(), &info)) return {};
  const UniqueBitmap colour(info.hbmColor), mask(info.hbmMask);
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
  IconImage loaded{size, std::vector<uint32_t>(static_cast<size_t>(size) * size), {}};
  std::vector<uint32_t> maskPixels(loaded.pixels.size());
  const HDC screen = GetDC(nullptr);
  const bool read = GetDIBits(screen, colour.get(), 0, size, loaded.pixels.data(), &format, DIB_RGB_COLORS) == size &&
                    GetDIBits(screen, mask.get(), 0, size, maskPixels.data(), &format, DIB_RGB_COLORS) == size;
  ReleaseDC(nullptr, screen);
  if (!read) return {};
  for (uint32_t m : maskPixels) loaded.transparent.push_back((m & 0xFFFFFF) != 0);
  return loaded;
}

// Whether the image both are given is stored at `size` pixels, or must be scaled.
bool StoredAtSize(const std::vector<uint8_t>& file, int size) {
  const std::optional<IconBytes> bytes = IconBytesForSystem(file, size);
  return FieldAt(file, bytes->offset + 4) == static_cast<uint32_t>(size);
}

int LargestChannelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8)
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return largest;
}

// The program decodes 32-bit icons itself. Where the file holds an image of the size asked for, the
// system's loader must give exactly the same colours, alpha and mask.
TEST(IconLoaderAgreement, ImagesOfTheFilesOwnSizesAgreeExactlyWithTheSystemLoader) {
  int compared = 0;
  for (const IconCase& c : IconCases()) {
    for (int size : kSizes) {
      const std::optional<IconImage> decoded = DecodeIconImage(c.file, size);
      if (!decoded || !StoredAtSize(c.file, size)) continue;
      SCOPED_TRACE(testing::Message() << std::string(c.name.begin(), c.name.end()) << " at " << size);
      const IconImage loaded = SystemLoaded(c.file, size);
      ASSERT_EQ(loaded.pixels.size(), decoded->pixels.size());
      EXPECT_EQ(loaded.pixels, decoded->pixels);
      EXPECT_EQ(loaded.transparent, decoded->transparent);
      ++compared;
    }
  }
  EXPECT_GE(compared, 14 * 5) << "the program's own icons at every size they hold";
}

// Where the file holds only larger images, both shrink one, each its own way: the program averages the
// part of the image a pixel covers, Wine 8's loader samples one point of it. On a smooth opaque image the
// two then differ by at most the image's rise across a few pixels: for a gradient from 0 to 255, 3 * 255
// / size. Noisy images (the seeds) and semi-transparent ones cannot agree this way: Wine 8 shrinks a
// semi-transparent 32-bit icon keeping only a few bits of its alpha, and drops the colour where it is
// faint (measured: alpha off by up to 64, black where the colour is kept). They are compared only where
// the file holds them at their size.
TEST(IconLoaderAgreement, ShrunkSmoothImagesDifferOnlyAsAveragingAndPointSamplingDo) {
  int compared = 0;
  for (const std::vector<int>& stored : {std::vector<int>{48, 64}, std::vector<int>{256}}) {
    const std::vector<uint8_t> file = GradientIcon(stored);
    for (int size : kSizes) {
      if (StoredAtSize(file, size)) continue;
      SCOPED_TRACE(testing::Message() << "from " << stored.front() << " to " << size);
      const std::optional<IconImage> decoded = DecodeIconImage(file, size);
      ASSERT_TRUE(decoded);
      const IconImage loaded = SystemLoaded(file, size);
      ASSERT_EQ(loaded.pixels.size(), decoded->pixels.size());
      int largest = 0;
      for (size_t i = 0; i < loaded.pixels.size(); ++i) {
        EXPECT_EQ(loaded.pixels[i] >> 24, 0xFFu) << "opaque stays opaque";
        EXPECT_EQ(decoded->pixels[i] >> 24, 0xFFu) << "opaque stays opaque";
        largest = std::max(largest, LargestChannelDifference(loaded.pixels[i], decoded->pixels[i]));
      }
      EXPECT_LE(largest, 3 * 255 / size);
      EXPECT_EQ(loaded.transparent, decoded->transparent);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 11);
}

}  // namespace
