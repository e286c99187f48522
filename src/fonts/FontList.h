#pragma once
#include <windows.h>

#include <functional>

#include "fonts/FontSource.h"
#include "progress/frmProgress.h"
#include "win/Controls.h"

// Fills the main window's font list (lstFontName) from a font source while the progress window shows
// the share of names read, then selects the first name.
class FontList {
 public:
  // `mainWindow` is where the progress window is centred when a read has no owner for it. The list's
  // selection changes run the selection handling from now on.
  FontList(ListBox& lstFontName, HWND mainWindow, FontSource& source);

  // Reads the names into the list. `owner` owns the progress window while it is shown (nullptr: none).
  // A read asked for while one runs (from the messages the read lets run) does nothing.
  void LoadFontList(HWND owner);

  // The list's selection handling: runs for every selection change, the user's and a read's own.
  using SelectionHandler = std::function<void()>;
  void SetSelectionHandler(SelectionHandler handler) { onSelection_ = std::move(handler); }
  void RunSelectionHandling();

  bool reading() const { return reading_; }
  frmProgress& progressWindow() { return frmProgress_; }

 private:
  void FillList(ProgressBar& bar);
  void SelectFirstEntry();

  ListBox& lstFontName_;
  HWND mainWindow_;
  FontSource& source_;
  SelectionHandler onSelection_;
  frmProgress frmProgress_;
  bool reading_ = false;
};
