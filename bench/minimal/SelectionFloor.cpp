// The floor of reading the fonts and showing one: a bare program with the program's list box and edit box
// (common controls 6, the same styles, sizes and fonts) and nothing else to do.
//
//   fv_selection_floor.exe LIST_WIDTH LIST_HEIGHT VIEWER_WIDTH VIEWER_HEIGHT POINTS "SAMPLE" [progress] [cyrillic]
//
// It asks the system for every face as the program does, puts the names in a sorted list with its drawing off,
// selects the first and shows it: the face at POINTS in the viewer, black on white as the program shows the
// colours the benchmarks store, with the viewer's text composed from the face's name and SAMPLE as the
// program composes it. A selection in the list shows that face.
//
// Without "progress" it reads before its window is shown, and shows no progress. With it, it shows its
// window first and then reads as the program does: the plainest progress window (ProgressFloor) over it,
// shown without taking the activation, paced to the display's frames as the program's bar is during a read,
// and hidden at the end of the read. With "cyrillic" it lists only the faces that draw the whole Russian
// alphabet, asking each as the program's Cyrillic view does.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "BareWindow.h"
#include "FacePreview.h"
#include "app/MainControls.h"
#include "core/Geometry.h"
#include "win/Fonts.h"

namespace {
constexpr wchar_t kClassName[] = L"SelectionFloor";

HWND mainWindow = nullptr;
std::optional<FacePreview> preview;
int dpi = kDefaultDpi;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kFontListControl.id && HIWORD(wParam) == LBN_SELCHANGE) preview->ShowSelected();
      return 0;
    case WM_CTLCOLORSTATIC:
      if (const HBRUSH brush = preview->ColoursOf(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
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
  if (argc < 7 || argc > 9) return 2;
  const SIZE listSize{_wtoi(argv[1]), _wtoi(argv[2])}, viewerSize{_wtoi(argv[3]), _wtoi(argv[4])};
  const double points = _wtof(argv[5]);
  const std::wstring sample = argv[6];
  const bool withProgress = IsAmongArguments(argc, argv, 7, L"progress");
  const bool cyrillicOnly = IsAmongArguments(argc, argv, 7, L"cyrillic");
  LocalFree(argv);
  dpi = ScreenDpi();

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  mainWindow = CreateBareWindow(instance, Procedure, kClassName, L"Selection floor", COLOR_BTNFACE);
  if (!mainWindow) return 1;
  const ListAndViewer shown = CreateListAndViewer(mainWindow, listSize, viewerSize, dpi);
  preview.emplace(shown.list, shown.viewer, points, sample, dpi);
  ProgressFloor progress(ProgressFloor::Pace::Frames);
  if (withProgress) {
    ShowWindow(mainWindow, show);
    UpdateWindow(mainWindow);
    preview->ReadAndShowFirst(&progress, mainWindow, cyrillicOnly);
  } else {
    preview->ReadAndShowFirst(nullptr, mainWindow, cyrillicOnly);
    ShowWindow(mainWindow, show);
    UpdateWindow(mainWindow);
  }
  return RunMessageLoop();
}
