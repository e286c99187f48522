/*
 * Recovers colour and alpha for each pixel by comparing its drawing over black with its drawing
 * over white.
 */
#include "commands/core/MenuIconPixels.h"

#include <algorithm>

namespace {
int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

uint32_t Premultiplied(uint32_t overBlack, uint32_t overWhite) {
  constexpr int kShifts[] = {16, 8, 0};
  // Each channel's rounding may differ by one: the alpha is their mean.
  int throughSum = 0;
  // A channel darker over white than over black counts as 0, which keeps the alpha within 0 to
  // 255.
  for (int shift : kShifts) throughSum += std::clamp(Channel(overWhite, shift) - Channel(overBlack, shift), 0, 255);
  // Adding 1 before dividing rounds the mean to nearest: 0x80 over black and 0xFF over white
  // differ by 127 in each channel, so the alpha is 128.
  const int alpha = 255 - (throughSum + 1) / 3;
  uint32_t pixel = static_cast<uint32_t>(alpha) << 24;
  // A premultiplied colour never exceeds its alpha.
  for (int shift : kShifts) pixel |= static_cast<uint32_t>(std::min(Channel(overBlack, shift), alpha)) << shift;
  return pixel;
}
}  // namespace

std::vector<uint32_t> PremultipliedFromBackdrops(const std::vector<uint32_t>& overBlack,
                                                 const std::vector<uint32_t>& overWhite) {
  // When the sizes differ, the longer drawing's extra pixels are dropped.
  std::vector<uint32_t> pixels(std::min(overBlack.size(), overWhite.size()));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Premultiplied(overBlack[i], overWhite[i]);
  return pixels;
}
