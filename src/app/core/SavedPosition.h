#pragma once
#include <vector>

#include "core/Geometry.h"

// MainLeft and MainTop: the main window's top-left corner in twips at the system DPI. That factor is
// the same on every monitor and for the whole session, so a window comes back to the pixel it left
// whichever monitor it was on, and a value saved at 96 DPI means what it always has.
namespace saved_position {

long ToTwips(int pixels, int systemDpi);
// A hand-edited value can be as large as a float gets; it is pulled in to a distance that is off every
// screen yet still a whole number of pixels.
int ToPixels(float twips, int systemDpi);

// The window's normal place comes in workspace coordinates, which start at the corner of its monitor's
// work area: beside a taskbar on the left or at the top they differ from screen coordinates.
Point WorkspaceToScreen(Point corner, const Rect& monitor, const Rect& workArea);

// The main window's title bar as measured at `dpi`, from the window's top-left corner.
struct TitleBar {
  int dpi;
  int width, height;              // the outer width; from the top edge down to the client area
  int buttonWidth, buttonHeight;  // one caption button
  int buttonCount;                // at the right end, where the bar cannot be dragged
};

// Whether the user could drag a window whose corner is at `corner`: some monitor's work area holds a
// piece of its title bar, outside the caption buttons, at least two buttons wide and half a button high,
// all as large as they are at that monitor's DPI. Two buttons leave one button's width of caption even
// where the system draws its buttons wider than the metric says.
bool TitleBarCanBeGrabbed(Point corner, const TitleBar& titleBar, const std::vector<MonitorArea>& monitors);

}  // namespace saved_position
