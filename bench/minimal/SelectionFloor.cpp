// The floor of reading the fonts and showing one: a bare program with the program's list box and edit box
// (common controls 6, the same styles, sizes and fonts) and nothing else to do.
//
//   fv_selection_floor.exe LIST_WIDTH LIST_HEIGHT VIEWER_WIDTH VIEWER_HEIGHT POINTS "SAMPLE"
//
// It asks the system for every face as the program does, puts the names in a sorted list with its drawing off,
// selects the first and shows it: the face at POINTS in the viewer, with the viewer's text composed from
// the face's name and SAMPLE as the program composes it. A selection in the list shows that face.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "BareWindow.h"
#include "core/Geometry.h"
#include "fonts/FontSource.h"
#include "fonts/core/SampleText.h"

namespace {
constexpr wchar_t kClassName[] = L"SelectionFloor";
constexpr int kListId = 1;
constexpr int kMargin = 8;

HWND list = nullptr;
HWND viewer = nullptr;
HFONT listFont = nullptr;
HFONT viewerFont = nullptr;
double points = 10;
int dpi = 96;
std::wstring sample;

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dotsPerInch;
}

HFONT CreateFontAt(const wchar_t* face, double size, BYTE charset) {
  LOGFONTW design{};
  design.lfHeight = PointsToFontHeight(size, dpi);
  design.lfWeight = FW_NORMAL;
  design.lfCharSet = charset;
  lstrcpynW(design.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&design);
}

void ShowSelectedFace() {
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selected < 0) return;
  std::wstring face(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, selected, 0)), L'\0');
  SendMessageW(list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(face.data()));
  const HFONT next = CreateFontAt(face.c_str(), points, DEFAULT_CHARSET);
  SendMessageW(viewer, WM_SETFONT, reinterpret_cast<WPARAM>(next), TRUE);
  SetWindowTextW(viewer, ViewerCaption(face, sample).c_str());
  if (viewerFont) DeleteObject(viewerFont);
  viewerFont = next;
}

void FillList() {
  SystemFontSource installed;
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (const std::wstring& name : installed.ReadFontNames())
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  ShowSelectedFace();
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kListId && HIWORD(wParam) == LBN_SELCHANGE) ShowSelectedFace();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void CreateControls(HWND window, HINSTANCE instance, SIZE listSize, SIZE viewerSize) {
  list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                         WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
                             WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
                         kMargin, kMargin, listSize.cx, listSize.cy, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), instance, nullptr);
  // The program's list font: MS Sans Serif 8.25 points, Cyrillic.
  listFont = CreateFontAt(L"MS Sans Serif", 8.25, RUSSIAN_CHARSET);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont), FALSE);
  viewer = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
      2 * kMargin + listSize.cx, kMargin, viewerSize.cx, viewerSize.cy, window, nullptr, instance, nullptr);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 7) return 2;
  const SIZE listSize{_wtoi(argv[1]), _wtoi(argv[2])}, viewerSize{_wtoi(argv[3]), _wtoi(argv[4])};
  points = _wtof(argv[5]);
  sample = argv[6];
  LocalFree(argv);
  dpi = ScreenDpi();

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Selection floor", COLOR_BTNFACE);
  if (!window) return 1;
  CreateControls(window, instance, listSize, viewerSize);
  FillList();
  ShowWindow(window, show);
  UpdateWindow(window);
  const int exitCode = RunMessageLoop();
  DeleteObject(viewerFont);
  DeleteObject(listFont);
  return exitCode;
}
