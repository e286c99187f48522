/*
 * Draws installed faces in the viewer. ReadAndShowFirst fills the list and selects its first
 * entry, ShowSelected reads the selection back from the list box, and Show builds the font for it.
 * Show also takes a name directly, for lists whose entries are more than the face name.
 */
#include "FacePreview.h"

#include <cwchar>

#include "BareWindow.h"
#include "app/MainControls.h"
#include "fonts/FontSource.h"
#include "fonts/GlyphCoverage.h"
#include "fonts/core/Cyrillic.h"
#include "fonts/core/SampleText.h"
#include "win/Fonts.h"
#include "win/StartupTrace.h"

namespace {
bool DrawsRussianAlphabet(const std::wstring& face) { return MissingCharacters(face, RussianAlphabet()).empty(); }
}  // namespace

void FacePreview::ReadAndShowFirst(ProgressFloor* progress, HWND over, bool cyrillicOnly) {
  SystemFontSource installed;
  const std::vector<std::wstring> names = installed.ReadFontNames();
  TraceStep("names asked");
  FillSortedList(list_, names, progress, over, cyrillicOnly ? DrawsRussianAlphabet : KeepsName());
  TraceStep("list filled");
  // LB_SETCURSEL sends the parent no LBN_SELCHANGE, so the viewer is filled by the explicit call
  // below. On an empty list nothing gets selected and ShowSelected returns at once.
  SendMessageW(list_, LB_SETCURSEL, 0, 0);
  ShowSelected();
  TraceStep("first selection");
}

void FacePreview::ShowSelected() {
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (selected < 0) return;
  std::wstring face(static_cast<size_t>(SendMessageW(list_, LB_GETTEXTLEN, selected, 0)), L'\0');
  SendMessageW(list_, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(face.data()));
  Show(face);
}

void FacePreview::Show(const std::wstring& face) {
  UniqueFont next = CreateDesignFont({face.c_str(), points_, FW_NORMAL, false, false, false, DEFAULT_CHARSET}, dpi_);
  SendMessageW(viewer_, WM_SETFONT, reinterpret_cast<WPARAM>(next.get()), TRUE);
  SetWindowTextW(viewer_, ViewerCaption(face, sample_).c_str());
  // The viewer uses the font without owning it, so the old one is let go only after WM_SETFONT has
  // put the new one in its place.
  font_ = std::move(next);
}

HBRUSH FacePreview::ColoursOf(HWND control, HDC dc) const {
  if (control != viewer_) return nullptr;
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

ListAndViewer CreateListAndViewer(HWND window, SIZE listSize, SIZE viewerSize, int dpi) {
  constexpr int kMargin = 8;
  const HWND list =
      CreateChild(window, kFontListControl, {kMargin, kMargin, kMargin + listSize.cx, kMargin + listSize.cy});
  UniqueFont listFont = CreateDesignFont(kDefaultWindowFont, dpi);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont.get()), FALSE);
  // A list 200 wide spans 8 to 208 and the viewer starts at 216, one margin on.
  const int viewerLeft = 2 * kMargin + listSize.cx;
  const HWND viewer =
      CreateChild(window, kViewerControl, {viewerLeft, kMargin, viewerLeft + viewerSize.cx, kMargin + viewerSize.cy});
  // The list goes on using this font, so the caller must keep it as long as the list.
  return {list, viewer, std::move(listFont)};
}

bool IsAmongArguments(int argc, wchar_t** argv, int first, const wchar_t* word) {
  for (int i = first; i < argc; ++i)
    if (std::wcscmp(argv[i], word) == 0) return true;
  return false;
}
