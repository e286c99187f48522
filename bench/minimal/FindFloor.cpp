// The floor of a keystroke in the find line: a bare program with the program's list box (the same style,
// size and font) filled with the same names, the list's heading (the program's size and font) above it and
// a single-line edit box above that. Each change of the edit's text puts the names the system finds it in (ignoring
// case and diacritics, as the program's find line asks) into the list with its drawing off, appended in the
// list's order as the program's refill appends them, and the heading says how many are shown, in its long form
// where it fits and its short one otherwise.
//
//   fv_find_floor.exe LIST_WIDTH LIST_HEIGHT HEADING_WIDTH HEADING_HEIGHT
//
// It reads the names before its window is shown and selects the first, as the program shows it after a
// start with the read.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "BareWindow.h"
#include "ProgressFloor.h"
#include "app/MainControls.h"
#include "app/core/ListHeading.h"
#include "app/core/MainLayout.h"
#include "core/Geometry.h"
#include "fonts/FontSource.h"
#include "win/Controls.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/Handles.h"

namespace ml = main_layout;

namespace {
constexpr wchar_t kClassName[] = L"FindFloor";
constexpr int kMargin = 8;
constexpr int kFindLineHeight = 22;
constexpr int kFindLineId = 103;
constexpr DWORD kFinding = FIND_FROMSTART | LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC;

HWND findLine = nullptr, heading = nullptr, list = nullptr;
ListBox listBox;
UniqueFont listFont, headingFont;
// In the list's order, as the program keeps them: appended in it, the names shown stay sorted.
std::vector<std::wstring> names;

bool Contains(const std::wstring& name, const std::wstring& text) {
  return FindNLSStringEx(LOCALE_NAME_USER_DEFAULT, kFinding, name.c_str(), static_cast<int>(name.size()), text.c_str(),
                         static_cast<int>(text.size()), nullptr, nullptr, nullptr, 0) >= 0;
}

bool FitsHeading(const std::wstring& text) {
  const WindowDC dc(heading);
  const ScopedSelect selected(dc.get(), headingFont.get());
  SIZE extent{};
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  RECT client{};
  GetClientRect(heading, &client);
  return extent.cx <= client.right;
}

void ShowMatches() {
  const std::wstring text = ControlText(findLine);
  size_t shown = 0;
  AppendInOrder(list, names, [&](const std::wstring& name) {
    const bool matches = text.empty() || Contains(name, text);
    shown += matches ? 1 : 0;
    return matches;
  });
  const ListHeading counts = ListHeadingText(shown, names.size(), !text.empty());
  SetWindowTextW(heading, (FitsHeading(counts.full) ? counts.full : counts.brief).c_str());
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == findLine && HIWORD(wParam) == EN_CHANGE) ShowMatches();
      return 0;
    case WM_ACTIVATE:  // the find line keeps the keyboard, as the program's does
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(findLine);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The find line on top, the heading under it and the list under the heading.
void CreateControls(HWND window, SIZE listSize, SIZE headingSize, int dpi) {
  listFont = CreateDesignFont(kDefaultWindowFont, dpi);
  headingFont = CreateDesignFont(kHeadingFont, dpi);
  findLine = CreateChild(window, {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, kFindLineId},
                         {kMargin, kMargin, kMargin + listSize.cx, kMargin + kFindLineHeight});
  const int headingTop = 2 * kMargin + kFindLineHeight, listTop = headingTop + headingSize.cy;
  heading = CreateChild(window, {L"STATIC", ml::kListCaptionText, SS_CENTER | SS_NOPREFIX},
                        {kMargin, headingTop, kMargin + headingSize.cx, listTop});
  listBox.Create(window, kFontListControl);
  list = listBox.hwnd();
  MoveTo(list, {kMargin, listTop, kMargin + listSize.cx, listTop + listSize.cy});
  SendMessageW(findLine, WM_SETFONT, reinterpret_cast<WPARAM>(listFont.get()), FALSE);
  SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(headingFont.get()), FALSE);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont.get()), FALSE);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 5) return 2;
  const SIZE listSize{_wtoi(argv[1]), _wtoi(argv[2])}, headingSize{_wtoi(argv[3]), _wtoi(argv[4])};
  LocalFree(argv);
  const int dpi = ScreenDpi();

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Find floor", COLOR_BTNFACE);
  if (!window) return 1;
  CreateControls(window, listSize, headingSize, dpi);
  FillSortedList(list, SystemFontSource().ReadFontNames());
  for (int i = 0; i < listBox.Count(); ++i) names.push_back(listBox.TextAt(i));
  listBox.Select(0);
  ShowWindow(window, show);
  UpdateWindow(window);
  SetFocus(findLine);
  return RunMessageLoop();
}
