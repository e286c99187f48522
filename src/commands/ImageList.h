#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win/Handles.h"

// A list of square icons addressed by 0-based position, each stored with a text key.
class ImageList {
 public:
  // Bits per pixel of the screen at this moment.
  static int SystemColourDepth();

  // Makes the empty list with a transparency mask; false when the system refuses.
  bool Create(int iconSize, int colourDepth);
  // Loads the icon at the list's size and appends it: the file's image of that size, or its nearest
  // larger one scaled down. A missing or unreadable file still takes its position, as an empty image,
  // so that every later icon stays where the buttons expect it; the result is then false.
  bool AddFromFile(const std::wstring& path, const std::wstring& key);

  HIMAGELIST hIml() const { return list_.get(); }
  int IconSize() const { return iconSize_; }
  const std::vector<std::wstring>& Keys() const { return keys_; }

 private:
  bool AddDecoded(const std::vector<uint8_t>& file);
  bool AddLoadedBySystem(const std::vector<uint8_t>& file);
  bool AddEmptyImage();
  bool AddWithMask(HBITMAP colour, const std::vector<bool>& transparent);

  UniqueImageList list_;
  int iconSize_ = 0;
  int colourDepth_ = 32;
  std::vector<std::wstring> keys_;
};

// The icons of the drop-downs (16 pixels at 96 DPI) and of the toolbar (32 pixels), at `dpi`, from
// "Data\icons" in `programFolder`. Without the files the lists hold empty images and everything else
// works as usual.
ImageList BuildMenuImageList(const std::wstring& programFolder, int dpi);
ImageList BuildToolbarImageList(const std::wstring& programFolder, int dpi);
