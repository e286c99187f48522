#pragma once
#include <windows.h>

#include "win/Handles.h"
#include "win/Window.h"

// A borderless child area with a system background colour (a picture box of the designed windows).
// It passes its children's notifications on to its parent, so the top-level window handles them all.
class Panel : public Window {
 public:
  void Create(HWND parent, int systemColour, bool visible);
  // Painting goes through here for WM_PAINT and WM_PRINTCLIENT alike.
  virtual void Paint(HDC dc, const RECT& area);

 protected:
  // For a panel that needs a window class of its own (a class style such as CS_OWNDC).
  void CreateWithClass(const ClassSpec& windowClass, HWND parent, int systemColour, bool visible);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int systemColour_ = COLOR_BTNFACE;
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
