#pragma once
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

#include "FacePreview.h"

// The floor of opening a dropped font file: the program's list box and edit box in a bare window of this
// process, the installed faces read into the list at its creation. A drop adds the file for this process
// alone, asks the system once for the faces it lists to find the file's, puts each in the list with the
// program's mark, selects the first and shows it; its removal is the window's end.
class OpenFloor {
 public:
  OpenFloor(SIZE listSize, SIZE viewerSize, double points, const std::wstring& sample);
  ~OpenFloor();
  OpenFloor(const OpenFloor&) = delete;
  OpenFloor& operator=(const OpenFloor&) = delete;

  HWND window() const { return window_; }
  HWND list() const { return list_; }
  // The entry selected, empty while none is.
  std::wstring Selected() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Open(HDROP drop);

  HWND window_ = nullptr, list_ = nullptr, viewer_ = nullptr;
  UniqueFont listFont_;
  std::optional<FacePreview> preview_;
  std::wstring file_;
};
