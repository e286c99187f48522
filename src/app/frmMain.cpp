#include "app/frmMain.h"

#include <uxtheme.h>

#include <utility>

#include "app/core/MainLayout.h"
#include "resources/resource.h"
#include "win/DesktopServices.h"
#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Failure.h"
#include "win/ProgramFolder.h"

namespace ml = main_layout;

namespace {
constexpr wchar_t kCaption[] = L"Dorvalinek Font Viewer";
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_CONTROLPARENT;
constexpr int kBackgroundColour = COLOR_HIGHLIGHTTEXT;
constexpr FontSpec kHeadingFont{L"Trebuchet MS", 9.75, true, true};

frmMain::LoadObserver& LoadObserverSlot() {
  static frmMain::LoadObserver observer;
  return observer;
}

void Place(HWND control, HWND dpiSource, const TwipsRect& r) {
  const int dpi = DpiForWindow(dpiSource);
  MoveWindow(control, TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi), TwipsToPixels(r.width, dpi),
             TwipsToPixels(r.height, dpi), TRUE);
}

HWND CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, HWND parent, int id = 0) {
  const HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                       nullptr);
  if (!control) ThrowLastError();
  return control;
}
}  // namespace

void WorkingArea::Paint(HDC dc, const RECT& area) {
  Panel::Paint(dc, area);
  const int dpi = DpiForWindow(hwnd());
  for (const auto& line : {ml::kCaptionRule, ml::kListViewerRule}) {
    DrawDottedLine(dc, {TwipsToPixels(line.x1, dpi), TwipsToPixels(line.y1, dpi)},
                   {TwipsToPixels(line.x2, dpi), TwipsToPixels(line.y2, dpi)}, kLightGrey);
  }
}

frmMain::frmMain() = default;
frmMain::~frmMain() = default;

void frmMain::SetLoadObserverForTesting(LoadObserver observer) { LoadObserverSlot() = std::move(observer); }

CommandBarControl& frmMain::CommandBar(int index) { return index == 0 ? commandBar0_ : commandBar1_; }

void frmMain::Create() {
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FONTVIEWER));
  CreateBound({L"FontViewerMain", 0, GetSysColorBrush(kBackgroundColour), icon}, kFrameExStyle, kFrameStyle, kCaption,
              CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr);
  CreateFonts();
  CreateControls();
  fontList_ = std::make_unique<FontList>(lstFontName_, hwnd(), fontSource_);
  // The designed client area, at this window's DPI.
  RECT frame{0, 0, Twips(hwnd(), ml::kClientWidth), Twips(hwnd(), ml::kClientHeight)};
  AdjustWindowRectEx(&frame, kFrameStyle, FALSE, kFrameExStyle);
  SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
}

void frmMain::CreateFonts() {
  const int dpi = DpiForWindow(hwnd());
  headingFont_ = CreateDesignFont(kHeadingFont, dpi);
  defaultFont_ = CreateDesignFont(kDefaultWindowFont, dpi);
}

void frmMain::CreateControls() {
  const auto onButtonClick = [this](int index, const Button& button) { OnButtonClick(index, button); };
  commandBar0_.Create(hwnd(), 0, commandLists_, onButtonClick);
  picLineMainMenu_.Create(hwnd(), IDB_LINE_SEPARATOR);
  picToolBar_.Create(hwnd(), kBackgroundColour, true);
  commandBar1_.Create(picToolBar_.hwnd(), 1, commandLists_, onButtonClick);
  picLineToolBar_.Create(picToolBar_.hwnd(), IDB_LINE_SEPARATOR);
  picMain_.Create(hwnd(), kBackgroundColour, true);

  const HWND area = picMain_.hwnd();
  label6_ = CreateChild(L"STATIC", L"Список шрифтов:", SS_CENTER | SS_NOPREFIX, 0, area);
  label1_ = CreateChild(L"STATIC", L"Просмотр:", SS_CENTER | SS_NOPREFIX, 0, area);
  lstFontName_ = CreateChild(L"LISTBOX", L"",
                             LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP |
                                 WS_CLIPSIBLINGS,
                             WS_EX_CLIENTEDGE, area, kFontListId);
  txtViewer_ = CreateChild(L"EDIT", L"",
                           ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
                           WS_EX_CLIENTEDGE, area, kViewerId);
  // The holders lie under the list, which covers them.
  lblFontColor_.Create(area);
  lblBackColor_.Create(area);

  SetControlFont(label6_, headingFont_.get());
  SetControlFont(label1_, headingFont_.get());
  SetControlFont(lstFontName_, defaultFont_.get());
  SetControlFont(txtViewer_, defaultFont_.get());
}

void frmMain::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int dpi = DpiForWindow(hwnd());
  const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
  // The strip's own flag: IsWindowVisible also asks the parents, which are hidden while loading.
  const bool toolbarShown = (GetWindowLongPtrW(picToolBar_.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  const auto tops = ml::StackDocked(toolbarShown);

  MoveWindow(commandBar0_.hwnd(), 0, px(tops.menuBar), width, px(ml::kMenuBarHeight), TRUE);
  MoveWindow(picLineMainMenu_.hwnd(), 0, px(tops.menuLine), px(ml::kSeparatorPictureWidth), px(ml::kMenuLineHeight),
             TRUE);
  MoveWindow(picToolBar_.hwnd(), 0, px(tops.toolbarStrip), width, px(ml::kToolbarStripHeight), TRUE);
  MoveWindow(picMain_.hwnd(), 0, px(tops.workingArea), width, px(ml::kWorkingAreaHeight), TRUE);

  Place(commandBar1_.hwnd(), hwnd(), ml::kToolbar);
  Place(picLineToolBar_.hwnd(), hwnd(), ml::kToolbarLine);
  Place(label6_, hwnd(), ml::kListCaption);
  Place(label1_, hwnd(), ml::kViewerCaption);
  Place(lstFontName_, hwnd(), ml::kFontList);
  Place(txtViewer_, hwnd(), ml::kViewer);
  Place(lblFontColor_.hwnd(), hwnd(), ml::kFontColorHolder);
  Place(lblBackColor_.hwnd(), hwnd(), ml::kBackColorHolder);
}

void frmMain::SetOuterHeight(int twips) {
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, Twips(hwnd(), twips),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::CentreOnPrimaryScreen() {
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  const int dpi = DpiForWindow(hwnd());
  const double screenWidth = PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi);
  const double screenHeight = PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi);
  const double width = PixelsToTwips(outer.right - outer.left, dpi);
  const double height = PixelsToTwips(outer.bottom - outer.top, dpi);
  const double left = screenWidth / 2 - width / 2;
  const double top = screenHeight / 2 - height / 2;
  SetWindowPos(hwnd(), nullptr, TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::RunLoadStep(int step, const std::function<void()>& body) {
  if (LoadObserverSlot()) LoadObserverSlot()(step);
  body();
}

void frmMain::Load() {
  Create();
  RunLoadStep(1, [this] { BuildCommandBars(commandBar0_, commandBar1_, commandImages_, ProgramFolder()); });
  RunLoadStep(6, [this] {
    SetOuterHeight(ml::kOuterHeightWithoutToolbar);
    ShowWindow(picToolBar_.hwnd(), SW_HIDE);
    LayOut();
  });
  RunLoadStep(9, [this] { CentreOnPrimaryScreen(); });
  RunLoadStep(13, [this] {
    ShowWindow(hwnd(), SW_SHOW);
    UpdateWindow(hwnd());
  });
}

void frmMain::Unload() {
  Desktop().EndProcess(0);
  // Only reached when a test stands in for the end of the process.
  DestroyWindow(hwnd());
}

// Commands are dispatched by their keys once their handlers exist.
void frmMain::OnButtonClick(int, const Button&) {}

LRESULT frmMain::OnControlColour(HDC dc, HWND control) {
  if (control == label6_ || control == label1_) {
    // Transparent labels: the working area's own drawing (the dotted rule) shows through.
    DrawThemeParentBackground(control, dc, nullptr);
    SetTextColor(dc, kDarkGrey);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  }
  return DefaultHandling(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

void frmMain::OnDpiChanged(const RECT& suggested) {
  SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  CreateFonts();
  SetControlFont(label6_, headingFont_.get());
  SetControlFont(label1_, headingFont_.get());
  SetControlFont(lstFontName_, defaultFont_.get());
  SetControlFont(txtViewer_, defaultFont_.get());
  LayOut();
}

LRESULT frmMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kFontListId && HIWORD(wParam) == LBN_SELCHANGE) fontList_->RunSelectionHandling();
      return DefaultHandling(message, wParam, lParam);
    case WM_CTLCOLORSTATIC:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
      OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}
