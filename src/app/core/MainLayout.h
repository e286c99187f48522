#pragma once
#include "core/Geometry.h"

// The main window as designed, in twips, relative to the containing control.
namespace main_layout {
inline constexpr int kClientWidth = 11415;
inline constexpr int kOuterHeightWithToolbar = 8175;
inline constexpr int kOuterHeightWithoutToolbar = 7465;

// The docked stack on the window, top to bottom; each spans the full client width.
inline constexpr int kMenuBarHeight = 375;
inline constexpr int kMenuLineHeight = 30;
inline constexpr int kToolbarStripHeight = 690;
inline constexpr int kWorkingAreaHeight = 6495;
// Separator pictures keep the picture's own width.
inline constexpr int kSeparatorPictureWidth = 15360;

// Inside the toolbar strip.
inline constexpr TwipsRect kToolbar{0, 0, 11415, 615};
inline constexpr TwipsRect kToolbarLine{0, 615, 15360, 30};

// Inside the working area.
inline constexpr TwipsRect kListCaption{0, 0, 3375, 375};
inline constexpr TwipsRect kViewerCaption{3360, 0, 8055, 375};
inline constexpr TwipsRect kFontList{240, 600, 3015, 5715};
inline constexpr TwipsRect kViewer{3720, 600, 7455, 5745};
// The find line over the top of the font list while it is open; the list gives up that much of its top.
inline constexpr int kFindLineHeight = 330;
inline constexpr int kFindLineGap = 60;
inline constexpr TwipsRect kFindLine{kFontList.left, kFontList.top, kFontList.width, kFindLineHeight};
inline constexpr TwipsRect kFontListUnderFindLine{kFontList.left, kFontList.top + kFindLineHeight + kFindLineGap,
                                                  kFontList.width, kFontList.height - kFindLineHeight - kFindLineGap};
inline constexpr TwipsRect kFontColourHolder{360, 1560, 615, 315};
inline constexpr TwipsRect kBackColourHolder{360, 1920, 615, 315};

// The headings of the list and the viewer.
inline constexpr wchar_t kListCaptionText[] = L"Список шрифтов:";
inline constexpr wchar_t kViewerCaptionText[] = L"Просмотр:";
// The find line's accessible name, which its empty box shows in grey.
inline constexpr wchar_t kFindLineName[] = L"Найти шрифт";

inline constexpr TwipsLine kCaptionRule{0, 360, 11400, 360};
inline constexpr TwipsLine kListViewerRule{3480, 600, 3480, 6360};

// Top of each docked control; the strip's space closes up while it is hidden.
struct DockedTops {
  int menuBar, menuLine, toolbarStrip, workingArea;
};
constexpr DockedTops StackDocked(bool toolbarShown) {
  const int menuLine = kMenuBarHeight;
  const int toolbarStrip = menuLine + kMenuLineHeight;
  const int workingArea = toolbarStrip + (toolbarShown ? kToolbarStripHeight : 0);
  return {0, menuLine, toolbarStrip, workingArea};
}
}  // namespace main_layout
