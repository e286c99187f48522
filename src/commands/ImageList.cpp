#include "commands/ImageList.h"

#include "commands/core/CommandCatalogue.h"

namespace {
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
  keys_.clear();
  list_.reset(ImageList_Create(iconSize, iconSize, ColourFlag(colourDepth) | ILC_MASK, 8, 0));
  return static_cast<bool>(list_);
}

bool ImageList::AddFromFile(const std::wstring& path, const std::wstring& key) {
  if (!list_) return false;
  const UniqueIcon icon(
      static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, iconSize_, iconSize_, LR_LOADFROMFILE)));
  const bool added = icon && ImageList_ReplaceIcon(list_.get(), -1, icon.get()) >= 0;
  if (!added && !AddEmptyImage()) return false;
  keys_.push_back(key);
  return added;
}

bool ImageList::AddEmptyImage() {
  const std::vector<DWORD> black(static_cast<size_t>(iconSize_ * iconSize_), 0);
  const UniqueBitmap colour(CreateBitmap(iconSize_, iconSize_, 1, 32, black.data()));
  // Monochrome rows are padded to 16 bits; a set mask bit is a transparent pixel.
  const std::vector<BYTE> transparent(static_cast<size_t>((iconSize_ + 15) / 16 * 2 * iconSize_), 0xFF);
  const UniqueBitmap mask(CreateBitmap(iconSize_, iconSize_, 1, 1, transparent.data()));
  return ImageList_Add(list_.get(), colour.get(), mask.get()) >= 0;
}

ImageList BuildMenuImageList(const std::wstring& programFolder) {
  return BuildImageList(programFolder, kMenuIconFiles, kMenuIconSize);
}

ImageList BuildToolbarImageList(const std::wstring& programFolder) {
  return BuildImageList(programFolder, kToolbarIconFiles, kToolbarIconSize);
}
