#pragma once
#include <windows.h>

#include <vector>

#include "core/Geometry.h"

#include "win/Handles.h"
#include "win/Window.h"

// A borderless child area with a system background colour (a picture box of the designed windows).
// It asks its parent for its children's colours and drawing, so the top-level window gives all that have
// none of their own; the notifications of children made as a `Control` go to their wrappers.
class Panel : public Window {
 public:
  void Create(HWND parent, int systemColour, bool visible);
  // Painting goes through here for WM_PAINT and WM_PRINTCLIENT alike.
  virtual void Paint(HDC dc, const RECT& area);

 protected:
  // For a panel that needs a window class of its own (a class style such as CS_OWNDC) or an extended
  // style beside WS_EX_CONTROLPARENT (an edge).
  void CreateWithClass(const ClassSpec& windowClass, HWND parent, int systemColour, bool visible, DWORD exStyle = 0);
  int systemColour() const { return systemColour_; }

  // Transparent children (a toolbar) ask their parent to erase under them into their own DC.
  bool OnEraseBackground(HDC dc) override;
  void OnPaint() override;
  void OnPrintClient(HDC dc) override;
  // The children's colours and drawing come from the parent.
  HBRUSH OnControlColour(HDC dc, HWND control) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  void PaintClient(HDC dc);
  int systemColour_ = COLOR_BTNFACE;
};

// A panel that is part of a window's designed surface: its colour gives way to the system's window
// colour while high contrast is on.
class SurfacePanel : public Panel {
 public:
  void Paint(HDC dc, const RECT& area) override;
};

// A surface panel with dotted rules across it, designed in twips.
class RuledPanel : public SurfacePanel {
 public:
  // `dpi`: the window's, until SetDpi tells another.
  void Create(HWND parent, int systemColour, std::vector<TwipsLine> rules, int dpi);
  // The DPI the rules are drawn at: the window's, which a DPI change tells before the system does.
  void SetDpi(int dpi) { dpi_ = dpi; }
  void Paint(HDC dc, const RECT& area) override;

 private:
  std::vector<TwipsLine> rules_;
  int dpi_ = kDefaultDpi;
};

// A panel that shows one bitmap resource, stretched to the panel. The bitmap is loaded once, not on
// every paint.
class PicturePanel : public Panel {
 public:
  void Create(HWND parent, int bitmapResource);
  void Paint(HDC dc, const RECT& area) override;

 private:
  UniqueBitmap bitmap_;
};

// A picture of a separator line. While high contrast is on it is drawn as a line in the system's colours
// instead, as the picture's pale colours vanish against some schemes.
class SeparatorPicture : public PicturePanel {
 public:
  void Paint(HDC dc, const RECT& area) override;
};
