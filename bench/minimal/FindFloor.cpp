// The floor of a keystroke in the find line: a bare program with the program's list box (the same style,
// place and font) filled with the same names, the list's heading (the program's place and font) above it and
// a single-line edit box over the list's top, where the program's find line is. Each change of the edit's text puts the
// names the system finds it in (ignoring case and diacritics, as the program's find line asks) into the list with its
// drawing off, appended in the list's order as the program's refill appends them, and the heading says how many are
// shown, in its long form where it fits and its short one otherwise. The text emptied hides the edit box and gives the
// list its top again, the keyboard going to the list; the next key shows it and puts the list back under it, as the
// program's find line closes and opens.
//
//   fv_find_floor.exe
//
// It reads the names before its window is shown and selects the first, as the program shows it after a
// start with the read.
#include <windows.h>
#include <commctrl.h>

#include <optional>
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
constexpr int kFindLineId = 103;
constexpr DWORD kFinding = FIND_FROMSTART | LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC;

HWND findLine = nullptr, heading = nullptr, list = nullptr;
// The control that gets the keyboard when the window is activated.
HWND focused = nullptr;
int dpi = kDefaultDpi;
ListBox listBox;
UniqueFont listFont, headingFont;
// In the list's order, as the program keeps them: appended in it, the names shown stay sorted.
std::vector<std::wstring> names;
// The face chosen at the start, which the program keeps chosen while it matches.
std::wstring chosen;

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

// The edit box's own flag, as the program asks its find line's.
bool IsFindLineOpen() { return (GetWindowLongPtrW(findLine, GWL_STYLE) & WS_VISIBLE) != 0; }

void ShowFindLine(bool shown) {
  if (IsFindLineOpen() == shown) return;
  ShowWindow(findLine, shown ? SW_SHOW : SW_HIDE);
  MoveTo(list, shown ? ml::kFontListUnderFindLine : ml::kFontList, dpi);
  if (shown) return;
  focused = list;
  SetFocus(list);
}

void ShowMatches() {
  const std::wstring text = ControlText(findLine);
  size_t shown = 0;
  std::optional<size_t> chosenAt;
  AppendInOrder(list, names, [&](const std::wstring& name) {
    const bool matches = text.empty() || Contains(name, text);
    if (matches && name == chosen) chosenAt = shown;
    shown += matches ? 1 : 0;
    return matches;
  });
  // The chosen face stays chosen while it matches, as in the program.
  if (chosenAt) listBox.Select(static_cast<int>(*chosenAt));
  const ListHeading counts = ListHeadingText(shown, names.size(), !text.empty());
  SetWindowTextW(heading, (FitsHeading(counts.full) ? counts.full : counts.brief).c_str());
  ShowFindLine(!text.empty());
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == findLine && HIWORD(wParam) == EN_CHANGE) ShowMatches();
      return 0;
    case WM_ACTIVATE:  // the keyboard goes back where it was, as in the program
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(focused);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// In the program's places: the heading on top, the find line over the list's top and the list under it.
void CreateControls(HWND window) {
  listFont = CreateDesignFont(kDefaultWindowFont, dpi);
  headingFont = CreateDesignFont(kHeadingFont, dpi);
  heading = CreateChild(window, {L"STATIC", ml::kListCaptionText, SS_CENTER | SS_NOPREFIX},
                        TwipsToPixels(ml::kListCaption, dpi));
  findLine = CreateChild(window, {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, kFindLineId},
                         TwipsToPixels(ml::kFindLine, dpi));
  focused = findLine;
  listBox.Create(window, kFontListControl);
  list = listBox.hwnd();
  MoveTo(list, ml::kFontListUnderFindLine, dpi);
  SendMessageW(findLine, WM_SETFONT, reinterpret_cast<WPARAM>(listFont.get()), FALSE);
  SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(headingFont.get()), FALSE);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont.get()), FALSE);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  dpi = ScreenDpi();

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Find floor", COLOR_BTNFACE);
  if (!window) return 1;
  CreateControls(window);
  FillSortedList(list, SystemFontSource().ReadFontNames());
  for (int i = 0; i < listBox.Count(); ++i) names.push_back(listBox.TextAt(i));
  listBox.Select(0);
  if (!names.empty()) chosen = names.front();
  ShowWindow(window, show);
  UpdateWindow(window);
  SetFocus(findLine);
  return RunMessageLoop();
}
