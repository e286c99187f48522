#pragma once
#include <windows.h>

#include <functional>

#include "progress/ProgressBar.h"
#include "win/Accessible.h"
#include "win/Handles.h"
#include "win/Panel.h"
#include "win/TopLevelWindow.h"

// A white frame with an etched border and no caption.
class WhiteFrame : public Panel {
 public:
  void Paint(HDC dc, const RECT& area) override;
};

// The small window shown while the font names are read: a picture, a wait message and the progress bar.
// It has no title bar, is not in the taskbar and cannot be closed by the user. It is created at its first
// showing and afterwards only hidden and shown again, keeping its first position and top-most state.
class frmProgress : public TopLevelWindow {
 public:
  frmProgress() = default;
  ~frmProgress() override;
  // Shows the window without disabling or deactivating anything, owned by `owner` (nullptr: no owner). The
  // first showing creates it, runs its load handler and centres it over the owner, or over `mainWindow`
  // without one. `setUp` gets the progress bar before the window appears, so that the window's first
  // picture is the one it sets up.
  void Show(HWND owner, HWND mainWindow, const std::function<void(ProgressBar&)>& setUp = {});
  void Hide();

  ProgressBar& progressBar() { return progressBar_; }
  HWND Frame1() const { return frame1_.hwnd(); }
  HWND Image1() const { return image1_.hwnd(); }
  HWND lblInfo() const { return lblInfo_; }

 protected:
  COLORREF SurfaceColour() const override;
  void OnDpiTaken() override;
  HBRUSH OnControlColour(HDC dc, HWND control) override;
  // Only the code that showed the window hides it.
  void OnClose() override {}
  LRESULT OnGetObject(WPARAM flags, LPARAM objectId) override;
  void OnDestroy() override;

 private:
  void Create();
  void CreateControls();
  // The label's font at the window's DPI.
  void ApplyFont();
  // The controls' places at the window's DPI.
  void LayOut();
  // Runs once per run, at the first showing.
  void Form_Load();
  // Centred over `window`, or over the primary screen without one.
  void CentreOverWindow(HWND window);

  WhiteFrame frame1_;
  PicturePanel image1_;
  HWND lblInfo_ = nullptr;
  ProgressBar progressBar_;
  UniqueFont font_;
  AccessibleSlot accessible_;
  // What the first showing centred it over; it is centred there again when its DPI changes.
  HWND centredOver_ = nullptr;
};
