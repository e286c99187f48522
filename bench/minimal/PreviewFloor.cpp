// The floor of showing a font: a bare program with the program's edit box (common controls 6, read-only,
// multi-line, the same styles and size), given the font and the text and nothing else to do.
//
//   fv_preview_floor.exe [--read-fonts] WIDTH HEIGHT POINTS "FACE" "TEXT"
//
// shows FACE at POINTS in a WIDTH × HEIGHT edit box with TEXT; with --read-fonts it first asks the system
// for every installed face, as a font list must. WM_COPYDATA with "FACE\0TEXT" shows another face.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cmath>
#include <cwchar>
#include <string>

#include "BareWindow.h"

namespace {
constexpr wchar_t kClassName[] = L"PreviewFloor";

HWND viewer = nullptr;
HFONT font = nullptr;
double points = 10;
int dpi = 96;

void Show(const wchar_t* face, const wchar_t* text) {
  LOGFONTW design{};
  design.lfHeight = -static_cast<int>(std::lround(points * dpi / 72.0));
  design.lfWeight = FW_NORMAL;
  design.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(design.lfFaceName, face, LF_FACESIZE);
  const HFONT next = CreateFontIndirectW(&design);
  SendMessageW(viewer, WM_SETFONT, reinterpret_cast<WPARAM>(next), TRUE);
  SetWindowTextW(viewer, text);
  if (font) DeleteObject(font);
  font = next;
}

int CALLBACK CountFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return 1;
}

void ReadFontNames() {
  LOGFONTW everyFace{};
  everyFace.lfCharSet = DEFAULT_CHARSET;
  int count = 0;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &everyFace, &CountFace, reinterpret_cast<LPARAM>(&count), 0);
  ReleaseDC(nullptr, screen);
}

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dotsPerInch;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA: {
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      const std::wstring faceAndText(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
      const size_t end = faceAndText.find(L'\0');
      Show(faceAndText.substr(0, end).c_str(), faceAndText.c_str() + end + 1);
      return TRUE;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  int first = 1;
  if (argc > 1 && std::wcscmp(argv[1], L"--read-fonts") == 0) {
    ReadFontNames();
    ++first;
  }
  if (argc - first != 5) return 2;
  const int width = _wtoi(argv[first]), height = _wtoi(argv[first + 1]);
  points = _wtof(argv[first + 2]);
  dpi = ScreenDpi();

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Preview floor", COLOR_BTNFACE);
  if (!window) return 1;
  viewer = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                           WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL |
                               WS_TABSTOP | WS_CLIPSIBLINGS,
                           8, 8, width, height, window, nullptr, instance, nullptr);
  Show(argv[first + 3], argv[first + 4]);
  ShowWindow(window, show);
  UpdateWindow(window);
  const int exitCode = RunMessageLoop();
  if (font) DeleteObject(font);
  return exitCode;
}
