#include "app/frmMain.h"

#include <uxtheme.h>

#include <utility>

#include "app/core/MainLayout.h"
#include "app/core/SavedPosition.h"
#include "about/HelpLinks.h"
#include "about/frmAbout.h"
#include "commands/core/MenuPreferences.h"
#include "core/Text.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/TopMost.h"
#include "resources/resource.h"
#include "win/DesktopServices.h"
#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Failure.h"
#include "win/Monitors.h"
#include "win/ProgramFolder.h"
#include "win/SystemColours.h"
#include "win/TabNavigation.h"

namespace ml = main_layout;

namespace {
constexpr wchar_t kCaption[] = L"Dorvalinek Font Viewer";
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_CONTROLPARENT;
constexpr int kBackgroundColour = COLOR_HIGHLIGHTTEXT;

frmMain* liveInstance = nullptr;

frmMain::LoadObserver& LoadObserverSlot() {
  static frmMain::LoadObserver observer;
  return observer;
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
  SurfacePanel::Paint(dc, area);
  for (const auto& line : {ml::kCaptionRule, ml::kListViewerRule}) {
    DrawDottedLine(dc, {TwipsToPixels(line.x1, dpi_), TwipsToPixels(line.y1, dpi_)},
                   {TwipsToPixels(line.x2, dpi_), TwipsToPixels(line.y2, dpi_)},
                   CurrentColourOf(contrast::Part::Line, kLightGrey));
  }
}

frmMain::frmMain() : fontSource_(installedFonts_) {}
frmMain::frmMain(FontSource& fonts) : fontSource_(fonts) {}
frmMain::~frmMain() {
  if (liveInstance == this) liveInstance = nullptr;
  DestroyDetached();
}

HWND frmMain::VisibleInstance() {
  return liveInstance && IsWindowVisible(liveInstance->hwnd()) ? liveInstance->hwnd() : nullptr;
}

void frmMain::SetLoadObserverForTesting(LoadObserver observer) { LoadObserverSlot() = std::move(observer); }

CommandBarControl& frmMain::CommandBar(int index) { return index == 0 ? commandBar0_ : commandBar1_; }

void frmMain::Create() {
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FONTVIEWER));
  CreateBound({L"FontViewerMain", 0, nullptr, icon}, kFrameExStyle, kFrameStyle, kCaption, CW_USEDEFAULT,
              CW_USEDEFAULT, 0, 0, nullptr);
  liveInstance = this;
  dpi_ = DpiForWindow(hwnd());
  picMain_.SetDpi(dpi_);
  CreateControls();
  fontList_ = std::make_unique<FontList>(lstFontName_, hwnd(), fontSource_);
  preview_ = std::make_unique<Preview>(
      Preview::Controls{hwnd(), kTimerColor, txtViewer_, lstFontName_, &lblFontColor_, &lblBackColor_},
      [this](const wchar_t* key) { return IsMenuItemChecked(key); }, dpi_);
  fontList_->SetSelectionHandler([this] { preview_->ShowSelectedFont(); });
  SizeClientToTwips(hwnd(), ml::kClientWidth, ml::kClientHeight, kFrameStyle, kFrameExStyle, dpi_);
  LayOut();
}

// The fonts at this window's DPI, given to the controls before the old ones go, so that no control
// is ever left holding a deleted font.
void frmMain::ApplyFonts() {
  UniqueFont heading = CreateDesignFont(kHeadingFont, dpi_);
  UniqueFont standard = CreateDesignFont(kDefaultWindowFont, dpi_);
  SetControlFont(label6_, heading.get());
  SetControlFont(label1_, heading.get());
  SetControlFont(lstFontName_, standard.get());
  SetControlFont(txtViewer_, standard.get());
  headingFont_ = std::move(heading);
  defaultFont_ = std::move(standard);
}

void frmMain::CreateControls() {
  const auto onButtonClick = [this](int index, const Button& button) { OnButtonClick(index, button); };
  commandBar0_.Create(hwnd(), 0, commandLists_, onButtonClick);
  picLineMainMenu_.Create(hwnd(), IDB_LINE_SEPARATOR);
  picToolBar_.Create(hwnd(), kBackgroundColour, true);
  commandBar1_.Create(picToolBar_.hwnd(), 1, commandLists_, onButtonClick);
  picLineToolBar_.Create(picToolBar_.hwnd(), IDB_LINE_SEPARATOR);
  picMain_.Create(hwnd(), kBackgroundColour, true);

  // Each caption just before its control, which screen readers name after it; the tab order stays list, viewer.
  const HWND area = picMain_.hwnd();
  label6_ = CreateChild(L"STATIC", L"Список шрифтов:", SS_CENTER | SS_NOPREFIX, 0, area);
  lstFontName_ = CreateChild(L"LISTBOX", L"",
                             LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP |
                                 WS_CLIPSIBLINGS,
                             WS_EX_CLIENTEDGE, area, kFontListId);
  label1_ = CreateChild(L"STATIC", L"Просмотр:", SS_CENTER | SS_NOPREFIX, 0, area);
  txtViewer_ = CreateChild(L"EDIT", L"",
                           ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
                           WS_EX_CLIENTEDGE, area, kViewerId);
  LetTabMoveOn(txtViewer_);
  // The holders lie under the list, which covers them.
  lblFontColor_.Create(area);
  lblBackColor_.Create(area);

  ApplyFonts();
}

void frmMain::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const auto px = [this](int twips) { return TwipsToPixels(twips, dpi_); };
  // The strip's own flag: IsWindowVisible also asks the parents, which are hidden while loading.
  const bool toolbarShown = (GetWindowLongPtrW(picToolBar_.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  const auto tops = ml::StackDocked(toolbarShown);

  MoveWindow(commandBar0_.hwnd(), 0, px(tops.menuBar), width, px(ml::kMenuBarHeight), TRUE);
  MoveWindow(picLineMainMenu_.hwnd(), 0, px(tops.menuLine), px(ml::kSeparatorPictureWidth), px(ml::kMenuLineHeight),
             TRUE);
  MoveWindow(picToolBar_.hwnd(), 0, px(tops.toolbarStrip), width, px(ml::kToolbarStripHeight), TRUE);
  MoveWindow(picMain_.hwnd(), 0, px(tops.workingArea), width, px(ml::kWorkingAreaHeight), TRUE);

  PlaceAt(commandBar1_.hwnd(), ml::kToolbar, dpi_);
  PlaceAt(picLineToolBar_.hwnd(), ml::kToolbarLine, dpi_);
  PlaceAt(label6_, ml::kListCaption, dpi_);
  PlaceAt(label1_, ml::kViewerCaption, dpi_);
  PlaceAt(lstFontName_, ml::kFontList, dpi_);
  PlaceAt(txtViewer_, ml::kViewer, dpi_);
  PlaceAt(lblFontColor_.hwnd(), ml::kFontColorHolder, dpi_);
  PlaceAt(lblBackColor_.hwnd(), ml::kBackColorHolder, dpi_);
}

void frmMain::SetOuterHeight(int twips) {
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, TwipsToPixels(twips, dpi_),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::CentreOnPrimaryScreen() {
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  const int dpi = dpi_;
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
  // Closed among the messages that the start-up read lets run: the later steps have no window left.
  if (!hwnd()) return;
  if (LoadObserverSlot()) LoadObserverSlot()(step);
  body();
}

void frmMain::Load() {
  Create();
  RunLoadStep(1, [this] { BuildCommandBars(commandBar0_, commandBar1_, commandImages_, ProgramFolder()); });
  RunLoadStep(2, [this] { preview_->RestoreViewerColors(); });
  RunLoadStep(6, [this] {
    const bool shown = IsText(ReadPreference(kToolbarItem.preference), pref::kOn);
    SetMenuItemChecked(kToolbarItem.key, shown);
    ApplyToolbarVisibility(shown);
  });
  RestoreCheckMarks();
  RunLoadStep(13, [this] {
    ShowWindow(hwnd(), SW_SHOW);
    UpdateWindow(hwnd());
  });
  RunLoadStep(14, [this] { preview_->ShowStartupPreview([this] { fontList_->LoadFontList(hwnd()); }); });
  RunLoadStep(15, [this] {
    const bool onTop = IsText(ReadPreference(kOnTopItem.preference), pref::kOn);
    SetMenuItemChecked(kOnTopItem.key, onTop);
    ApplyTopMost(onTop);
  });
}

// Load steps 7 to 12: the size and text marks, the position, then the settings marks.
void frmMain::RestoreCheckMarks() {
  RunLoadStep(7, [this] {
    for (const wchar_t* size : kFontSizes)
      if (IsText(ReadPreference(pref::FontSize), size)) SetMenuItemChecked(kFontSizeKeyPrefix + std::wstring(size), true);
  });
  RunLoadStep(8, [this] {
    for (const auto& set : kTextSets)
      if (IsText(ReadPreference(set.preference), pref::kOn)) SetMenuItemChecked(set.commandKey, true);
  });
  RunLoadStep(9, [this] { RestorePosition(); });
  for (int i = 0; i < 3; ++i) {
    RunLoadStep(10 + i, [this, i] {
      if (IsNumberOne(ReadPreference(kSettingsItems[i].preference))) SetMenuItemChecked(kSettingsItems[i].key, true);
    });
  }
}

namespace {
// Minimise and close, and the maximise button that Windows shows greyed beside them.
constexpr int kCaptionButtons = 3;

// The title bar as the window has it now, at its DPI.
saved_position::TitleBar MeasureTitleBar(HWND window) {
  const int dpi = DpiForWindow(window);
  RECT outer;
  GetWindowRect(window, &outer);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  return {dpi,
          outer.right - outer.left,
          client.y - outer.top,
          SystemMetricForDpi(SM_CXSIZE, dpi),
          SystemMetricForDpi(SM_CYSIZE, dpi),
          kCaptionButtons};
}
}  // namespace

// The saved place when the user asked for it, as long as the title bar could be taken hold of there;
// otherwise the middle of the primary screen.
void frmMain::RestorePosition() {
  if (!IsText(ReadPreference(pref::SaveSize), pref::kOn)) {
    CentreOnPrimaryScreen();
    return;
  }
  const int systemDpi = SystemDpi();
  const ScreenPoint corner{saved_position::ToPixels(ToSingle(ReadPreference(pref::MainLeft)), systemDpi),
                           saved_position::ToPixels(ToSingle(ReadPreference(pref::MainTop)), systemDpi)};
  if (!saved_position::TitleBarCanBeGrabbed(corner, MeasureTitleBar(hwnd()), MonitorAreas())) {
    CentreOnPrimaryScreen();
    return;
  }
  SetWindowPos(hwnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The normal (restored) place, also when the window is closed minimised.
void frmMain::SaveNormalPosition() {
  WINDOWPLACEMENT placement{sizeof(placement)};
  GetWindowPlacement(hwnd(), &placement);
  const RECT& normal = placement.rcNormalPosition;
  MONITORINFO monitor{sizeof(monitor)};
  GetMonitorInfoW(MonitorFromRect(&normal, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const auto toScreenRect = [](const RECT& r) { return ScreenRect{r.left, r.top, r.right, r.bottom}; };
  const ScreenPoint corner = saved_position::WorkspaceToScreen(
      {normal.left, normal.top}, toScreenRect(monitor.rcMonitor), toScreenRect(monitor.rcWork));
  const int systemDpi = SystemDpi();
  WritePreference(pref::MainLeft, IntToText(saved_position::ToTwips(corner.x, systemDpi)));
  WritePreference(pref::MainTop, IntToText(saved_position::ToTwips(corner.y, systemDpi)));
}

void frmMain::Unload() {
  if (unloading_) return;
  unloading_ = true;
  if (IsText(ReadPreference(pref::SaveSize), pref::kOn)) SaveNormalPosition();
  Desktop().EndProcess(0);
  // Only reached when a test stands in for the end of the process.
  DestroyWindow(hwnd());
}

void frmMain::OnButtonClick(int, const Button& button) {
  RunReportingFailures([&] { HandleButtonClick(button.Key(), *this); });
}

void frmMain::SetMenuItemChecked(const std::wstring& key, bool checked) {
  commandBar0_.Buttons().Item(key).SetChecked(checked);
}

bool frmMain::IsMenuItemChecked(const std::wstring& key) const { return commandBar0_.Buttons().Item(key).Checked(); }

void frmMain::LoadFontsWithoutOwner() { fontList_->LoadFontList(nullptr); }

void frmMain::Exit() { Unload(); }

void frmMain::ApplyTopMost(bool on) { ::ApplyTopMost(hwnd(), on); }

void frmMain::ApplyToolbarVisibility(bool on) {
  SetOuterHeight(on ? ml::kOuterHeightWithToolbar : ml::kOuterHeightWithoutToolbar);
  ShowWindow(picToolBar_.hwnd(), on ? SW_SHOW : SW_HIDE);
  LayOut();
}

void frmMain::ComposeViewerText() { preview_->ComposeViewerText(); }
void frmMain::ApplyViewerFontSize() { preview_->ApplyViewerFontSize(); }
bool frmMain::ChooseColour(COLORREF& colour) { return Desktop().ChooseColour(hwnd(), colour); }
void frmMain::SaveFontColor(COLORREF colour) { preview_->SaveFontColor(colour); }
void frmMain::SaveBackColor(COLORREF colour) { preview_->SaveBackColor(colour); }
void frmMain::ShowAboutWindow() { ::ShowAboutWindow(hwnd()); }
void frmMain::OpenLicenseDocument() { ::OpenLicenseDocument(hwnd()); }
void frmMain::OpenHomePage() { ::OpenHomePage(hwnd()); }
void frmMain::ComposeMailToAuthor() { ::ComposeMailToAuthor(hwnd()); }

LRESULT frmMain::OnControlColour(HDC dc, HWND control) {
  if (control == txtViewer_) return preview_->ViewerColours(dc);
  if (control == label6_ || control == label1_) {
    // Transparent labels: the working area's own drawing (the dotted rule) shows through.
    DrawThemeParentBackground(control, dc, nullptr);
    const COLORREF background = CurrentColourOf(contrast::Part::Surface, GetSysColor(kBackgroundColour));
    SetTextColor(dc, CurrentColourOf(contrast::Part::Text, kDarkGrey, background));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  }
  return DefaultHandling(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

void frmMain::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  picMain_.SetDpi(dpi);
  MoveToSuggestedRect(hwnd(), suggested);
  ApplyFonts();
  preview_->OnDpiChanged(dpi);
  RebuildCommandImages(commandBar0_, commandBar1_, commandImages_, ProgramFolder(), dpi);
  LayOut();
}

// The user switched the colour scheme or high contrast: the viewer's default colours follow, and
// everything repaints at once.
void frmMain::OnColoursChanged() {
  if (preview_) preview_->RestoreViewerColors();
  RepaintInNewColours(hwnd());
}

LRESULT frmMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return EraseAsSurface(hwnd(), reinterpret_cast<HDC>(wParam), GetSysColor(kBackgroundColour));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      OnColoursChanged();
      return DefaultHandling(message, wParam, lParam);
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends with the program open: the same unload step as a close.
      if (wParam) Unload();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kFontListId && HIWORD(wParam) == LBN_SELCHANGE) fontList_->RunSelectionHandling();
      return DefaultHandling(message, wParam, lParam);
    case WM_TIMER:
      if (wParam == kTimerColor) preview_->RefreshViewerColor();
      return 0;
    case WM_SETFOCUS:
      // The window itself has the keyboard: re-apply the text colour soon, and hand the keyboard on.
      SetTimer(hwnd(), kTimerColor, kTimerColorInterval, nullptr);
      SetFocus(lastFocus_ && IsChild(hwnd(), lastFocus_) ? lastFocus_ : lstFontName_);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && IsChild(hwnd(), GetFocus())) lastFocus_ = GetFocus();
      return DefaultHandling(message, wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}
