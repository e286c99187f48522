// The floor of the program's start-up: the plainest window that shows what the main window shows then. A
// native menu bar with the same six titles; a flat comctl32 toolbar with the same icons, loaded from the
// same files beside the program, two of them with their captions; the two headings in their font; the
// font list; and the read-only viewer. Built with the program's manifest and run from the program's folder.
//
//   fv_startup_floor.exe [POINTS "SAMPLE" [progress] [cyrillic]]
//
// Without arguments, as after a start without the read: the viewer gets the notice that no fonts are
// loaded once the window is shown. With them, as after a start with the read: once the window is shown it
// asks the system for every face, puts the names in the list, selects the first and shows it at POINTS
// with the text composed from its name and SAMPLE. With "progress" the plainest progress window
// (ProgressFloor, paced to the display's frames) shows the share read over the window meanwhile. With
// "cyrillic" it lists only the faces that draw the whole Russian alphabet, asking each as the program's
// Cyrillic view does.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "FacePreview.h"
#include "app/MainControls.h"
#include "app/core/MainLayout.h"
#include "commands/core/CommandCatalogue.h"
#include "commands/core/CommandKey.h"
#include "core/Geometry.h"
#include "fonts/core/SampleText.h"
#include "win/Fonts.h"
#include "win/Handles.h"
#include "win/ProgramFolder.h"
#include "win/StartupTrace.h"

namespace ml = main_layout;

namespace {
constexpr wchar_t kClassName[] = L"StartupFloor";
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

int dpi = kDefaultDpi;
UniqueFont headingFont, listFont;
UniqueImageList toolbarIcons;
HWND list = nullptr;
std::optional<FacePreview> preview;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:  // the headings and the read-only viewer, on the window's white
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == list && HIWORD(wParam) == LBN_SELCHANGE && preview) preview->ShowSelected();
      return 0;
    case WM_DESTROY:
      WriteStartupTrace();
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HMENU CreateMenuBar() {
  const HMENU bar = CreateMenu();
  for (const CommandRow& row : kCommandTable) {
    const std::vector<std::wstring> segments = SplitCommandKey(row.key);
    if (segments.size() == 2 && segments[0] == kMenuBarKey)
      AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), row.caption);
  }
  return bar;
}

HIMAGELIST LoadToolbarIcons() {
  const int side = ScaleToDpi(kToolbarIconSize, dpi);
  const HIMAGELIST icons = ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, kToolbarIconFiles.size(), 0);
  const std::wstring folder = ProgramFolder();
  for (const IconFile& file : kToolbarIconFiles) {
    const HICON icon = static_cast<HICON>(
        LoadImageW(nullptr, (folder + file.relativePath).c_str(), IMAGE_ICON, side, side, LR_LOADFROMFILE));
    ImageList_AddIcon(icons, icon);
    DestroyIcon(icon);
  }
  return icons;
}

// A child at its designed place in the working area, which lies `top` twips down the client area.
HWND CreateChildAt(HWND window, const ControlSpec& control, const TwipsRect& place, int top, HFONT font) {
  Rect at = TwipsToPixels(place, dpi);
  const int down = TwipsToPixels(top, dpi);
  at.top += down;
  at.bottom += down;
  const HWND child = CreateChild(window, control, at);
  if (font) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

void CreateToolbar(HWND window) {
  const HWND toolbar = CreateChildAt(
      window, {TOOLBARCLASSNAMEW, L"", TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN},
      ml::kToolbar, 0, nullptr);
  SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
  toolbarIcons.reset(LoadToolbarIcons());
  SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolbarIcons.get()));
  std::vector<TBBUTTON> buttons;
  const std::wstring prefix = std::wstring(kToolbarBarKey) + L":";
  for (const CommandRow& row : kCommandTable) {
    if (std::wstring(row.key).rfind(prefix, 0) != 0) continue;
    TBBUTTON button{};
    if (row.style == ButtonStyle::Separator) {
      button.fsStyle = BTNS_SEP;
    } else {
      button.iBitmap = row.icon;
      button.fsState = TBSTATE_ENABLED;
      button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | (row.captionOnBar ? BTNS_SHOWTEXT : 0);
      if (row.captionOnBar) button.iString = reinterpret_cast<INT_PTR>(row.caption);
    }
    buttons.push_back(button);
  }
  SendMessageW(toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
}

// The working area lies under the toolbar strip, where the main window has it below its menu bar.
HWND CreateControls(HWND window) {
  CreateToolbar(window);
  const int area = ml::kToolbarStripHeight;
  CreateChildAt(window, {L"STATIC", ml::kListCaptionText, SS_CENTER | SS_NOPREFIX}, ml::kListCaption, area,
                headingFont.get());
  list = CreateChildAt(window, kFontListControl, ml::kFontList, area, listFont.get());
  CreateChildAt(window, {L"STATIC", ml::kViewerCaptionText, SS_CENTER | SS_NOPREFIX}, ml::kViewerCaption, area,
                headingFont.get());
  return CreateChildAt(window, kViewerControl, ml::kViewer, area, listFont.get());
}

// The main window's client area below its menu bar, with the native menu bar above it.
SIZE OuterSize(HMENU menu) {
  RECT outer{0, 0, TwipsToPixels(ml::kClientWidth, dpi),
             TwipsToPixels(ml::kToolbarStripHeight + ml::kWorkingAreaHeight, dpi)};
  AdjustWindowRectEx(&outer, kFrameStyle, menu != nullptr, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// What the command line asks for: the read's size and sample, whether it shows progress and whether it
// lists the Cyrillic faces alone.
struct Read {
  double points = 0;
  std::wstring sample;
  bool progress = false;
  bool cyrillicOnly = false;
};

std::optional<Read> ReadAskedFor() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::optional<Read> read;
  if (argc >= 3 && argc <= 5)
    read = Read{_wtof(argv[1]), argv[2], IsAmongArguments(argc, argv, 3, L"progress"),
                IsAmongArguments(argc, argv, 3, L"cyrillic")};
  LocalFree(argv);
  return read;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  TraceStep("first line");
  const std::optional<Read> read = ReadAskedFor();
  dpi = ScreenDpi();
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  headingFont = CreateDesignFont(kHeadingFont, dpi);
  listFont = CreateDesignFont(kDefaultWindowFont, dpi);
  const HMENU menu = CreateMenuBar();
  const HWND window =
      CreateBareWindow(instance, Procedure, kClassName, L"Start-up floor", COLOR_WINDOW, OuterSize(menu), menu);
  if (!window) return 1;
  TraceStep("main window created");
  const HWND viewer = CreateControls(window);
  TraceStep("controls created");
  ShowWindow(window, show);
  UpdateWindow(window);
  TraceStep("main window shown");
  if (!read) {
    SetWindowTextW(viewer, kFontsNotLoadedNotice);
    return RunMessageLoop();
  }
  preview.emplace(list, viewer, read->points, read->sample, dpi);
  ProgressFloor progress(ProgressFloor::Pace::Frames);
  preview->ReadAndShowFirst(read->progress ? &progress : nullptr, window, read->cyrillicOnly);
  return RunMessageLoop();
}
