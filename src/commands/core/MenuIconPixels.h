#pragma once
#include <cstdint>
#include <vector>

// The pixels of a menu item's bitmap, 0xAARRGGBB with each colour already multiplied by its alpha, as
// the system blends a 32-bit bitmap beside an item, from two drawings of the icon: once over black and
// once over white, pixel for pixel. Over black a pixel keeps alpha times its colour; over white the
// background adds what the icon lets through, which is the same for every channel and tells the alpha.
std::vector<uint32_t> PremultipliedFromBackdrops(const std::vector<uint32_t>& overBlack,
                                                 const std::vector<uint32_t>& overWhite);
