#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "progress/core/ProgressModel.h"

// The plainest window that shows a read's progress as the program's progress window does: a small
// window with a comctl32 progress bar as wide as the program's and the rounded percentage above it. The bar
// and the percentage change exactly when the program's bar would draw a new picture, and each change
// lets the pending messages run, as the program's does.
class ProgressFloor {
 public:
  ProgressFloor() = default;
  ~ProgressFloor();
  ProgressFloor(const ProgressFloor&) = delete;
  ProgressFloor& operator=(const ProgressFloor&) = delete;

  // Shows the window at 0 %, centred over `over`; the first showing creates it.
  void Show(HWND over);
  // `done` of `total` read.
  void Step(size_t done, size_t total);
  void Hide();

 private:
  void Create();
  void ShowPicture(const progress::StripPicture& picture);

  HWND window_ = nullptr, bar_ = nullptr, percentage_ = nullptr;
  int barWidth_ = 0, dpi_ = USER_DEFAULT_SCREEN_DPI;
  std::optional<progress::StripPicture> shown_;
};

// The names into a sorted list box with its drawing off and the list drawn once at the end. With
// `progress`, that window is shown over `over` for the fill, shows each step and is hidden at its end.
void FillSortedList(HWND list, const std::vector<std::wstring>& names, ProgressFloor* progress = nullptr,
                    HWND over = nullptr);
