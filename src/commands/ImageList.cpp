#include "commands/ImageList.h"

#include <algorithm>
#include <optional>

#include "commands/core/CommandCatalogue.h"
#include "commands/core/IconDecoding.h"
#include "win/Drawing.h"

namespace {
constexpr DWORD kLargestIconFile = 1 << 20;

// The whole file, or nothing when it cannot be read or is far larger than any icon file.
std::vector<uint8_t> ReadIconFile(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  const UniqueKernelHandle owned(file);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart > kLargestIconFile) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
    return {};
  return bytes;
}

UINT ColourFlag(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 4:
      return ILC_COLOR4;
    case 8:
      return ILC_COLOR8;
    case 16:
      return ILC_COLOR16;
    case 24:
      return ILC_COLOR24;
    default:
      return ILC_COLOR32;
  }
}

template <size_t N>
ImageList BuildImageList(const std::wstring& programFolder, const std::array<IconFile, N>& files, int iconSize) {
  ImageList list;
  list.Create(iconSize, ImageList::SystemColourDepth());
  for (const IconFile& file : files) list.AddFromFile(programFolder + file.relativePath, file.imageKey);
  return list;
}
}  // namespace

int ImageList::SystemColourDepth() {
  const WindowDC screen(nullptr);
  return GetDeviceCaps(screen.get(), BITSPIXEL);
}

bool ImageList::Create(int iconSize, int colourDepth) {
  iconSize_ = iconSize;
  colourDepth_ = colourDepth;
  keys_.clear();
  list_.reset(ImageList_Create(iconSize, iconSize, ColourFlag(colourDepth) | ILC_MASK, 8, 0));
  return static_cast<bool>(list_);
}

bool ImageList::AddFromFile(const std::wstring& path, const std::wstring& key) {
  if (!list_) return false;
  const std::vector<uint8_t> file = ReadIconFile(path);
  const bool added = AddDecoded(file) || AddLoadedBySystem(file);
  if (!added && !AddEmptyImage()) return false;
  keys_.push_back(key);
  return added;
}

// The program's own icon files hold the 32-bit images the lists need at every usual DPI. Decoding them
// here takes a fraction of the system loader's time, which counts at start-up; and where a size is
// missing, scaling a larger image down here is smoother than the system loader's resizing.
bool ImageList::AddDecoded(const std::vector<uint8_t>& file) {
  std::optional<IconImage> image = DecodeIconImage(file, iconSize_);
  if (!image) return false;
  if (colourDepth_ < 32) BlendOverBlack(*image);
  void* bits = nullptr;
  const UniqueBitmap colour(CreateTopDownBitmap(nullptr, {iconSize_, iconSize_}, &bits));
  if (!colour) return false;
  std::copy(image->pixels.begin(), image->pixels.end(), static_cast<uint32_t*>(bits));
  return AddWithMask(colour.get(), image->transparent);
}

// Other kinds of image go to the system's loader, but only as the checked bytes of one image, in a buffer
// of exactly their size: given a damaged file, the loader may read past its end.
bool ImageList::AddLoadedBySystem(const std::vector<uint8_t>& file) {
  constexpr DWORD kIconFormatVersion = 0x00030000;
  const std::optional<IconBytes> checked = IconBytesForSystem(file, iconSize_);
  if (!checked) return false;
  std::vector<BYTE> image(file.begin() + checked->offset, file.begin() + checked->offset + checked->length);
  const UniqueIcon icon(CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                                 kIconFormatVersion, iconSize_, iconSize_, LR_DEFAULTCOLOR));
  return icon && ImageList_ReplaceIcon(list_.get(), -1, icon.get()) >= 0;
}

bool ImageList::AddEmptyImage() {
  const std::vector<DWORD> black(static_cast<size_t>(iconSize_ * iconSize_), 0);
  const UniqueBitmap colour(CreateBitmap(iconSize_, iconSize_, 1, 32, black.data()));
  return AddWithMask(colour.get(), std::vector<bool>(black.size(), true));
}

// `transparent` has a flag a pixel, rows from the top.
bool ImageList::AddWithMask(HBITMAP colour, const std::vector<bool>& transparent) {
  // Monochrome rows are padded to 16 bits; a set mask bit is a transparent pixel.
  const size_t side = static_cast<size_t>(iconSize_), stride = (side + 15) / 16 * 2;
  std::vector<BYTE> rows(stride * side, 0);
  for (size_t i = 0; i < transparent.size(); ++i)
    if (transparent[i]) rows[i / side * stride + i % side / 8] |= static_cast<BYTE>(0x80 >> (i % side % 8));
  const UniqueBitmap mask(CreateBitmap(iconSize_, iconSize_, 1, 1, rows.data()));
  return colour && mask && ImageList_Add(list_.get(), colour, mask.get()) >= 0;
}

ImageList BuildMenuImageList(const std::wstring& programFolder, int dpi) {
  return BuildImageList(programFolder, kMenuIconFiles, ScaleToDpi(kMenuIconSize, dpi));
}

ImageList BuildToolbarImageList(const std::wstring& programFolder, int dpi) {
  return BuildImageList(programFolder, kToolbarIconFiles, ScaleToDpi(kToolbarIconSize, dpi));
}
