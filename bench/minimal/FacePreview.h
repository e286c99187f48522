#pragma once
#include <windows.h>

#include <string>

#include "ProgressFloor.h"
#include "win/Handles.h"

// The list of faces and the viewer of the floors that read the fonts: the installed faces go into the
// sorted list, and the selected one is shown in the viewer at the given size, with the text composed from
// its name and the sample as the program composes it.
class FacePreview {
 public:
  FacePreview(HWND list, HWND viewer, double points, std::wstring sample, int dpi)
      : list_(list), viewer_(viewer), points_(points), sample_(std::move(sample)), dpi_(dpi) {}

  // Asks the system for every face, puts the names in the list with `progress` shown over `over` (when
  // given) while it does, then selects the first face and shows it. With `cyrillicOnly`, as the program's
  // Cyrillic view: each face is asked whether it draws the whole Russian alphabet, the same way the
  // program asks, and only those that do are listed.
  void ReadAndShowFirst(ProgressFloor* progress, HWND over, bool cyrillicOnly);
  void ShowSelected();
  void Show(const std::wstring& face);
  // The viewer's colours, for its WM_CTLCOLORSTATIC, as the program shows them where the bench stores
  // black on white; nothing for another control.
  HBRUSH ColoursOf(HWND control, HDC dc) const;

 private:
  HWND list_, viewer_;
  double points_;
  std::wstring sample_;
  int dpi_;
  UniqueFont font_;
};

// The selection floor's list and viewer in `window`: the list at the top left with the window's default
// font, the viewer beside it, each of the given size.
struct ListAndViewer {
  HWND list, viewer;
  UniqueFont listFont;
};
ListAndViewer CreateListAndViewer(HWND window, SIZE listSize, SIZE viewerSize, int dpi);

// Whether `word` is among the command line's arguments from `first` on.
bool IsAmongArguments(int argc, wchar_t** argv, int first, const wchar_t* word);
