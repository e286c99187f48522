#pragma once
#include <windows.h>

#include "win/Panel.h"

// Holds one colour as its background: the swatch through which a chosen colour passes to the store.
class ColourLabel : public Panel {
 public:
  void Create(HWND parent);
  COLORREF colour() const { return colour_; }
  void SetColour(COLORREF colour);
  void Paint(HDC dc, const RECT& area) override;

 private:
  COLORREF colour_ = RGB(0, 0, 0);
};
