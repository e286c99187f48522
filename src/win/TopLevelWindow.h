#pragma once
#include <windows.h>

#include "core/Geometry.h"
#include "win/Window.h"

// What the program's top-level windows do alike: they are laid out for their DPI and take the place
// Windows suggests when it changes, erase as their designed surface and repaint when the system's
// colours change.
class TopLevelWindow : public Window {
 public:
  // The DPI the window is laid out for: WM_DPICHANGED's, once Windows has moved it to another monitor.
  int dpi() const { return dpi_; }

 protected:
  struct Frame {
    ClassSpec windowClass;
    DWORD exStyle;
    DWORD style;
    const wchar_t* title;
  };
  // Creates the window bound to this object at `x`, `y`, and takes its DPI.
  void CreateFrame(const Frame& frame, HWND owner, int x = 0, int y = 0);
  // Creates it centred over its owner, in the owner's work area, around a client area of the designed size,
  // so that it is neither sized nor moved after; made at another DPI than the owner's, it is sized again.
  void CreateFrameCentredOver(const Frame& frame, HWND owner, int widthTwips, int heightTwips);
  // Sizes the frame around a client area of the designed size at the window's DPI.
  void SizeClientToTwips(int widthTwips, int heightTwips);
  // Sizes the frame as wide as a client area of the designed width needs, and to the designed outer height.
  void SizeClientWidthAndOuterHeightToTwips(int clientWidthTwips, int outerHeightTwips);
  // Moves the window centred over `over`, kept inside `workArea`.
  void CentreOver(const Rect& over, const Rect& workArea);
  // Sizes the frame as SizeClientToTwips does and centres it as CentreOver does, in one move.
  void SizeClientToTwipsCentredOver(int widthTwips, int heightTwips, const Rect& over, const Rect& workArea);

  // The colour the window's surface is designed in; high contrast has its say over it.
  virtual COLORREF SurfaceColour() const = 0;
  // The window has moved to the place Windows suggested for `dpi()`, its new DPI, and tells its controls.
  virtual void OnDpiTaken() {}
  // The user switched the colour scheme, the colour set or high contrast.
  virtual void OnColoursChanged();

  bool OnEraseBackground(HDC dc) override;
  void OnSystemColoursChanged() override;
  void OnSettingChange(UINT action, const wchar_t* area) override;
  void OnDpiChanged(int dpi, const RECT& suggested) final;

 private:
  DWORD style_ = 0, exStyle_ = 0;
  int dpi_ = kDefaultDpi;
};
