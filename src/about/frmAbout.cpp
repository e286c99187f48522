#include "about/frmAbout.h"

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "resources/resource.h"
#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Failure.h"
#include "win/Fonts.h"
#include "win/MessageLoop.h"
#include "win/SystemColours.h"
#include "win/TextLine.h"
#include "win/TopMost.h"

namespace al = about_layout;

namespace {
// A fixed dialog frame with a close box only; owned and without WS_EX_APPWINDOW, so no taskbar button.
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int kBackgroundColour = COLOR_HIGHLIGHTTEXT;
constexpr COLORREF kNavy = RGB(0, 0, 128);

// Indexed by al::Look.
constexpr FontSpec kLookFonts[] = {
    kHeadingFont,
    {L"MS Sans Serif", 8.25, FW_NORMAL, false, true},
    kDefaultWindowFont,
};

COLORREF TextColour(al::Look look, COLORREF background) {
  switch (look) {
    case al::Look::Heading:
      return CurrentColourOf(contrast::Part::Text, kDarkGrey, background);
    case al::Look::Link:
      return CurrentColourOf(contrast::Part::Link, kNavy, background);
    default:
      return CurrentColourOf(contrast::Part::Text, GetSysColor(COLOR_BTNTEXT), background);
  }
}

COLORREF BackgroundColour() { return CurrentColourOf(contrast::Part::Surface, GetSysColor(kBackgroundColour)); }

void MoveTo(HWND control, const al::Bounds& b) {
  MoveWindow(control, b.left, b.top, b.right - b.left, b.bottom - b.top, TRUE);
}

al::Bounds ToBounds(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

HWND CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, HWND parent, int id) {
  const HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                       nullptr);
  if (!control) ThrowLastError();
  return control;
}

std::wstring LabelText(HWND label) {
  const int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

HFONT LabelFont(HWND label) { return reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)); }

// The room the label's text takes in its font: one line as the label draws it, or the words wrapped
// at the designed width as the static control wraps them.
al::Size MeasureText(HWND label, const al::Bounds& designed, al::Sizing sizing) {
  const std::wstring text = LabelText(label);
  const WindowDC dc(label);
  const ScopedSelect font(dc.get(), LabelFont(label));
  if (sizing == al::Sizing::FitsText) {
    const SIZE line = TextLine(dc.get(), text).size();
    return {line.cx, line.cy};
  }
  RECT extent{0, 0, designed.right - designed.left, 0};
  DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
  return {extent.right, extent.bottom};
}
}  // namespace

void AboutPanel::Paint(HDC dc, const RECT& area) {
  SurfacePanel::Paint(dc, area);
  const COLORREF colour = CurrentColourOf(contrast::Part::Line, kLightGrey);
  const auto px = [this](int twips) { return TwipsToPixels(twips, dpi_); };
  for (const auto& rule : al::kRules)
    DrawDottedLine(dc, {px(rule.x1), px(rule.y1)}, {px(rule.x2), px(rule.y2)}, colour);
}

frmAbout::~frmAbout() {
  if (hwnd()) Unload();
}

void frmAbout::Load(HWND owner) {
  Create(owner);
  ApplyTopMost(hwnd(), IsText(ReadPreference(pref::TopMost), pref::kOn));
  SetWindowTextW(labels_[al::lblVersion], ProgramVersionText().c_str());
  LayOut();
  CentreOverOwner();
  // EnableWindow answers whether the owner was disabled already; then it stays so afterwards.
  reenableOwner_ = !EnableWindow(owner_, FALSE);
  ShowWindow(hwnd(), SW_SHOW);
  SetFocus(cmdClose_);
}

void frmAbout::Unload() {
  if (reenableOwner_) EnableWindow(owner_, TRUE);
  reenableOwner_ = false;
  DestroyWindow(hwnd());
}

void frmAbout::Create(HWND owner) {
  owner_ = owner;
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_ABOUT));
  CreateBound({kClassName, 0, nullptr, icon}, kFrameExStyle, kFrameStyle, al::kCaption, 0, 0, 0, 0, owner);
  dpi_ = DpiForWindow(hwnd());
  CreateControls();
  ApplyFonts();
  SizeClientToTwips(hwnd(), al::kClientWidth, al::kClientHeight, kFrameStyle, kFrameExStyle, dpi_);
}

void frmAbout::CreateControls() {
  picAbout_.Create(hwnd(), kBackgroundColour, true);
  for (int i = 0; i < al::kLabelCount; ++i) {
    const al::LabelSpec& label = al::kLabels[i];
    // A label sized to its text draws it itself, glyph by glyph at the widths it was measured with.
    const DWORD type = label.sizing == al::Sizing::FitsText ? SS_OWNERDRAW : SS_LEFT;
    labels_[i] = CreateControl(L"STATIC", label.text, type | SS_NOPREFIX, picAbout_.hwnd(), 0);
  }
  imgLogo_.Create(picAbout_.hwnd(), IDB_LOGO);
  cmdClose_ = CreateControl(L"BUTTON", al::kCloseButtonText, BS_DEFPUSHBUTTON | WS_TABSTOP, hwnd(), kCloseId);
}

HFONT frmAbout::FontFor(al::Look look) const { return fonts_[static_cast<size_t>(look)].get(); }

// The fonts at this window's DPI, given to the controls before the old ones go, so that no control
// is ever left holding a deleted font.
void frmAbout::ApplyFonts() {
  std::array<UniqueFont, 3> fonts;
  for (size_t look = 0; look < fonts.size(); ++look) fonts[look] = CreateDesignFont(kLookFonts[look], dpi_);
  const auto fontFor = [&fonts](al::Look look) { return fonts[static_cast<size_t>(look)].get(); };
  for (int i = 0; i < al::kLabelCount; ++i) SetControlFont(labels_[i], fontFor(al::kLabels[i].look));
  SetControlFont(cmdClose_, fontFor(al::Look::Plain));
  fonts_ = std::move(fonts);
}

void frmAbout::LayOut() {
  picAbout_.SetDpi(dpi_);
  PlaceAt(picAbout_.hwnd(), al::kPanel, dpi_);
  PlaceAt(imgLogo_.hwnd(), al::kLogo, dpi_);
  PlaceAt(cmdClose_, al::kCloseButton, dpi_);
  al::Bounds previous{};
  for (int i = 0; i < al::kLabelCount; ++i) {
    const al::Bounds fitted = FittedLabel(static_cast<al::LabelIndex>(i));
    previous = al::ClearOfPrevious(previous, fitted, TwipsToPixels(al::kRowGap, dpi_));
    MoveTo(labels_[i], previous);
  }
}

al::Bounds frmAbout::FittedLabel(al::LabelIndex index) const {
  const al::LabelSpec& label = al::kLabels[index];
  const al::Bounds designed = ToBounds(TwipsToRect(label.place, dpi_));
  return al::FitLabel(designed, MeasureText(labels_[index], designed, label.sizing), label.look, label.sizing);
}

void frmAbout::CentreOverOwner() {
  RECT owner{}, outer{};
  GetWindowRect(owner_, &owner);
  GetWindowRect(hwnd(), &outer);
  MONITORINFO monitor{sizeof(monitor)};
  GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
  const al::Point origin = al::CentreOver(ToBounds(owner), {outer.right - outer.left, outer.bottom - outer.top},
                                          ToBounds(monitor.rcWork));
  SetWindowPos(hwnd(), nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmAbout::OnCommand(int id) {
  // Esc arrives as IDCANCEL and is ignored: the window has no cancel button.
  if (id == kCloseId) Unload();
}

LRESULT frmAbout::OnControlColour(HDC dc, HWND control) {
  const COLORREF background = BackgroundColour();
  for (int i = 0; i < al::kLabelCount; ++i) {
    if (labels_[i] == control) SetTextColor(dc, TextColour(al::kLabels[i].look, background));
  }
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(DcBrush(dc, background));
}

void frmAbout::DrawLabel(const DRAWITEMSTRUCT& item) {
  const auto background = reinterpret_cast<HBRUSH>(OnControlColour(item.hDC, item.hwndItem));
  FillRect(item.hDC, &item.rcItem, background);
  const ScopedSelect font(item.hDC, LabelFont(item.hwndItem));
  TextLine(item.hDC, LabelText(item.hwndItem)).Draw(item.hDC, {item.rcItem.left, item.rcItem.top});
}

// Centred over the owner again at its new size, unless the user is dragging it to another monitor.
void frmAbout::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  MoveToSuggestedRect(hwnd(), suggested);
  SizeClientToTwips(hwnd(), al::kClientWidth, al::kClientHeight, kFrameStyle, kFrameExStyle, dpi_);
  ApplyFonts();
  LayOut();
  RedrawWhole(hwnd());
  if (!userMoving_) CentreOverOwner();
}

LRESULT frmAbout::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(kCloseId, DC_HASDEFID);
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_SETFOCUS:
      SetFocus(cmdClose_);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ERASEBKGND:
      return EraseAsSurface(hwnd(), reinterpret_cast<HDC>(wParam), GetSysColor(kBackgroundColour));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      RepaintInNewColours(hwnd());
      return DefaultHandling(message, wParam, lParam);
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      userMoving_ = message == WM_ENTERSIZEMOVE;
      return DefaultHandling(message, wParam, lParam);
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

void ShowAboutWindow(HWND mainWindow) {
  frmAbout about;
  about.Load(mainWindow);
  const int quitCode = RunMessageLoopWhile(about.hwnd());
  // A quit request ends the showing early; the main loop still has to see it.
  if (about.hwnd()) PostQuitMessage(quitCode);
}
