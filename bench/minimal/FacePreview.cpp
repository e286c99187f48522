#include "FacePreview.h"

#include <cwchar>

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
  font_ = std::move(next);
}

bool IsAmongArguments(int argc, wchar_t** argv, int first, const wchar_t* word) {
  for (int i = first; i < argc; ++i)
    if (std::wcscmp(argv[i], word) == 0) return true;
  return false;
}
