#pragma once
#include "core/Geometry.h"

// The progress window as designed, in twips; the frame's children are placed relative to the frame.
namespace progress_layout {
inline constexpr int kClientWidth = 5745;
inline constexpr int kClientHeight = 1560;
inline constexpr TwipsRect kFrame1{120, 0, 5535, 1455};
inline constexpr TwipsRect kImage1{180, 270, 960, 960};
inline constexpr TwipsRect kInfo{1320, 240, 3975, 495};
inline constexpr TwipsRect kProgressBar{1320, 840, 3975, 375};
// The wait message, at kInfo.
inline constexpr wchar_t kInfoText[] = L"Чтение информации об установленных в системе шрифтах. Пожалуйста подождите...";
}  // namespace progress_layout
