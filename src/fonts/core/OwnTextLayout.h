#pragma once
#include "core/Geometry.h"

// The own text editor as designed, in twips: a label naming the box, the box, and the two buttons bottom
// right, all with a 120-twip margin.
namespace own_text_layout {
inline constexpr int kClientWidth = 6000;
inline constexpr int kClientHeight = 3615;

// The window's title is also the label's text, which is how a screen reader names the box after it.
inline constexpr wchar_t kCaption[] = L"Свой текст";
inline constexpr TwipsRect kLabel{120, 120, 5760, 255};
inline constexpr TwipsRect kBox{120, 420, 5760, 2580};
inline constexpr TwipsRect kOkButton{3360, 3120, 1215, 375};
inline constexpr TwipsRect kCancelButton{4665, 3120, 1215, 375};
inline constexpr wchar_t kOkText[] = L"ОК";
inline constexpr wchar_t kCancelText[] = L"Отмена";
}  // namespace own_text_layout
