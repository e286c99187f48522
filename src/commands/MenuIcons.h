#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "win/Handles.h"

// The icons of an image list as the bitmaps that drop-down items show beside their text: a 32-bit
// top-down DIB section per image, of the list's icon size, its colours premultiplied by alpha. The
// system draws such a bitmap blended and keeps the menu in the visual style; an owner-drawn icon
// (HBMMENU_CALLBACK) would turn the whole drop-down back to the classic look. An empty image gives a
// fully transparent bitmap, so its item keeps the icon's place.
class MenuIcons {
 public:
  MenuIcons() = default;
  // No list, no icons.
  explicit MenuIcons(HIMAGELIST images);

  // The bitmap of the image at `position`; none past the end of the list.
  HBITMAP Bitmap(int position) const;

 private:
  std::vector<UniqueBitmap> bitmaps_;
};
