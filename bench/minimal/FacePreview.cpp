/*
 * Fills the list with the installed faces and shows the selected one in the viewer, in a font this
 * object keeps until the next replaces it.
 */
#include "FacePreview.h"

#include "fonts/FontSource.h"
#include "fonts/core/SampleText.h"
#include "win/Fonts.h"

void FacePreview::ReadAndShowFirst(ProgressFloor* progress, HWND over) {
  SystemFontSource installed;
  FillSortedList(list_, installed.ReadFontNames(), progress, over);
  SendMessageW(list_, LB_SETCURSEL, 0, 0);
  ShowSelected();
}

void FacePreview::ShowSelected() {
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  // LB_ERR is negative: nothing is selected, as in an empty list.
  if (selected < 0) return;
  std::wstring face(static_cast<size_t>(SendMessageW(list_, LB_GETTEXTLEN, selected, 0)), L'\0');
  SendMessageW(list_, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(face.data()));
  UniqueFont next = CreateDesignFont({face.c_str(), points_, FW_NORMAL, false, false, false, DEFAULT_CHARSET}, dpi_);
  SendMessageW(viewer_, WM_SETFONT, reinterpret_cast<WPARAM>(next.get()), TRUE);
  SetWindowTextW(viewer_, ViewerCaption(face, sample_).c_str());
  // Comes last, so that the viewer has the new font before the old one goes.
  font_ = std::move(next);
}
