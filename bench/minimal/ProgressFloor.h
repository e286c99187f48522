#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "progress/core/ProgressModel.h"
#include "win/Handles.h"

// The plainest window that shows a read's progress as the program's progress window does: a small
// window with the program's wait message in its font, a comctl32 progress bar as wide as the program's
// and the rounded percentage beside them, shown
// without taking the activation over the given window. Paced to frames, as the program's bar is during a
// read, it shows a new picture and lets the pending messages run at most once a display frame, and shows
// the read's last picture before it is hidden. Paced to every change, the bar and the percentage change
// exactly when the program's bar at rest would draw a new picture, each change followed by a message pass.
class ProgressFloor {
 public:
  enum class Pace { Frames, EveryChange };
  explicit ProgressFloor(Pace pace) : pace_(pace) {}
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
  progress::StripPicture PictureOf(float percentage) const;

  Pace pace_;
  HWND window_ = nullptr, bar_ = nullptr, percentage_ = nullptr;
  UniqueFont messageFont_;
  int barWidth_ = 0, dpi_ = kDefaultDpi;
  std::optional<progress::StripPicture> shown_;
  float last_ = 0;
  progress::StripPacer pacer_;
};

// The names into a sorted list box with its drawing off and the list drawn once at the end; with `keeps`,
// only the names it keeps, each asked in turn. With `progress`, that window is shown over `over` for the
// fill, shows each step and is hidden at its end.
using KeepsName = std::function<bool(const std::wstring& name)>;
void FillSortedList(HWND list, const std::vector<std::wstring>& names, ProgressFloor* progress = nullptr,
                    HWND over = nullptr, const KeepsName& keeps = nullptr);
// The names `keeps` keeps, already in the list's order, appended at its end with the same drawing off and
// the one drawing at the end: the list box searches no name's place.
void AppendInOrder(HWND list, const std::vector<std::wstring>& names, const KeepsName& keeps);
