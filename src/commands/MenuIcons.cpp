/*
 * Each image of a list becomes a 32-bit bitmap with alpha once, in the constructor; after that
 * Bitmap only looks up handles, which the object keeps owning. An image is drawn over black and
 * again over white, because the difference between the two drawings shows how opaque each pixel
 * is.
 */
#include "commands/MenuIcons.h"

#include <algorithm>
#include <cstdint>

#include "commands/core/MenuIconPixels.h"
#include "win/Drawing.h"

namespace {
// The image drawn as the list draws it, over one plain colour.
std::vector<uint32_t> DrawnOver(HIMAGELIST images, int position, int size, int backdrop) {
  void* bits = nullptr;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap canvas(CreateTopDownBitmap(dc.get(), {size, size}, &bits));
  if (!canvas) return {};
  {
    const ScopedSelect select(dc.get(), canvas.get());
    const RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(backdrop)));
    ImageList_Draw(images, position, dc.get(), 0, 0, ILD_TRANSPARENT);
  }
  // GDI may batch drawing calls, so without the flush the pixels could be read before they are
  // drawn.
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  return {first, first + static_cast<size_t>(size) * static_cast<size_t>(size)};
}

UniqueBitmap MenuBitmap(HIMAGELIST images, int position, int size) {
  const std::vector<uint32_t> pixels = PremultipliedFromBackdrops(DrawnOver(images, position, size, BLACK_BRUSH),
                                                                  DrawnOver(images, position, size, WHITE_BRUSH));
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateTopDownBitmap(nullptr, {size, size}, &bits));
  if (!bitmap || pixels.size() != static_cast<size_t>(size) * static_cast<size_t>(size)) return {};
  std::copy(pixels.begin(), pixels.end(), static_cast<uint32_t*>(bits));
  return bitmap;
}
}  // namespace

MenuIcons::MenuIcons(HIMAGELIST images) {
  int width = 0, height = 0;
  if (!images || !ImageList_GetIconSize(images, &width, &height)) return;
  // An image whose bitmap fails still gets an empty entry, so later positions keep matching the
  // list's.
  for (int i = 0; i < ImageList_GetImageCount(images); ++i) bitmaps_.push_back(MenuBitmap(images, i, width));
}

HBITMAP MenuIcons::Bitmap(int position) const {
  // An icon number of -1, meaning none, also ends here.
  if (position < 0 || static_cast<size_t>(position) >= bitmaps_.size()) return nullptr;
  return bitmaps_[static_cast<size_t>(position)].get();
}
