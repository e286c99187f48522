#include "about/frmAbout.h"

#include <iterator>
#include <optional>

#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "resources/resource.h"
#include "win/Controls.h"
#include "win/Drawing.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/SystemColours.h"
#include "win/TextLine.h"
#include "win/TopMost.h"

namespace al = about_layout;

namespace {
constexpr int kBackgroundColour = COLOR_HIGHLIGHTTEXT;

// Indexed by al::Look.
FontDescription Underlined(FontDescription font) {
  font.underline = true;
  return font;
}
const FontDescription kLookFonts[] = {kHeadingFont, Underlined(kDefaultWindowFont), kDefaultWindowFont};

COLORREF TextColour(al::Look look, COLORREF background) {
  switch (look) {
    case al::Look::Heading:
      return CurrentColourOf(contrast::Part::Text, colour::kDarkGrey, background);
    case al::Look::Link:
      return CurrentColourOf(contrast::Part::Link, colour::kNavy, background);
    default:
      return CurrentColourOf(contrast::Part::Text, GetSysColor(COLOR_BTNTEXT), background);
  }
}

HFONT LabelFont(HWND label) { return reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)); }

// The room the label's text takes in its font: one line as the label draws it, or the words wrapped
// at the designed width as the static control wraps them.
Size MeasureText(HWND label, const Rect& designed, al::Sizing sizing) {
  const std::wstring text = ControlText(label);
  const WindowDC dc(label);
  const ScopedSelect font(dc.get(), LabelFont(label));
  if (sizing == al::Sizing::FitsText) {
    const SIZE line = TextLine(dc.get(), text).size();
    return {line.cx, line.cy};
  }
  RECT extent{0, 0, designed.width(), 0};
  DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
  return {extent.right, extent.bottom};
}
}  // namespace

frmAbout::~frmAbout() { Unload(); }

void frmAbout::Load(HWND owner) {
  Create(owner);
  ApplyTopMost(hwnd(), IsText(ReadPreference(pref::TopMost), pref::kOn));
  SetWindowTextW(labels_[al::lblVersion].hwnd(), ProgramVersionText().c_str());
  LayOut();
  CentreOverOwner();
  ShowModal();
  SetFocus(cmdClose_.hwnd());
}

void frmAbout::Create(HWND owner) {
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_ABOUT));
  CreateFrame({{window_class::kAbout, 0, nullptr, icon}, kDialogFrameExStyle, kDialogFrameStyle, al::kCaption}, owner);
  CreateControls();
  ApplyFonts();
  SizeClientToTwips(al::kClientWidth, al::kClientHeight);
}

void frmAbout::CreateControls() {
  picAbout_.Create(hwnd(), kBackgroundColour, {std::begin(al::kRules), std::end(al::kRules)}, dpi());
  for (int i = 0; i < al::kLabelCount; ++i) {
    const al::LabelSpec& label = al::kLabels[i];
    // A label sized to its text draws it itself, glyph by glyph at the widths it was measured with.
    const bool drawsItself = label.sizing == al::Sizing::FitsText;
    Label& control = labels_[i];
    control.Create(picAbout_.hwnd(), {L"STATIC", label.text, (drawsItself ? SS_OWNERDRAW : SS_LEFT) | SS_NOPREFIX});
    control.SetColours([this, look = label.look](HDC dc) { return LabelColours(dc, look); });
    if (drawsItself) control.SetDrawing([&control](const DRAWITEMSTRUCT& item) { DrawLabel(control, item); });
  }
  imgLogo_.Create(picAbout_.hwnd(), IDB_LOGO);
  CreateOkButton(cmdClose_, hwnd(), al::kCloseButtonText);
}

// The fonts at this window's DPI, given to the controls before the old ones go, so that no control
// is ever left holding a deleted font.
void frmAbout::ApplyFonts() {
  std::array<UniqueFont, 3> fonts;
  for (size_t look = 0; look < fonts.size(); ++look) fonts[look] = CreateDesignFont(kLookFonts[look], dpi());
  const auto fontFor = [&fonts](al::Look look) { return fonts[static_cast<size_t>(look)].get(); };
  for (int i = 0; i < al::kLabelCount; ++i) labels_[i].SetFont(fontFor(al::kLabels[i].look));
  cmdClose_.SetFont(fontFor(al::Look::Plain));
  fonts_ = std::move(fonts);
}

void frmAbout::LayOut() {
  const int dpi = this->dpi();
  MoveTo(picAbout_.hwnd(), al::kPanel, dpi);
  MoveTo(imgLogo_.hwnd(), al::kLogo, dpi);
  MoveTo(cmdClose_.hwnd(), al::kCloseButton, dpi);
  Rect previous{};
  for (int i = 0; i < al::kLabelCount; ++i) {
    const Rect fitted = FittedLabel(static_cast<al::LabelIndex>(i));
    previous = al::ClearOfPrevious(previous, fitted, TwipsToPixels(al::kRowGap, dpi));
    MoveTo(labels_[i].hwnd(), previous);
  }
}

Rect frmAbout::FittedLabel(al::LabelIndex index) const {
  const al::LabelSpec& label = al::kLabels[index];
  const Rect designed = TwipsToPixels(label.place, dpi());
  return al::FitLabel(designed, MeasureText(labels_[index].hwnd(), designed, label.sizing), label.look, label.sizing);
}

COLORREF frmAbout::SurfaceColour() const { return GetSysColor(kBackgroundColour); }

// The button: the window's surface shows round it.
HBRUSH frmAbout::OnControlColour(HDC dc, HWND) { return LabelColours(dc, std::nullopt); }

// The surface, and the text in the colour of its look.
HBRUSH frmAbout::LabelColours(HDC dc, std::optional<al::Look> look) const {
  const COLORREF background = CurrentColourOf(contrast::Part::Surface, SurfaceColour());
  if (look) SetTextColor(dc, TextColour(*look, background));
  SetBkMode(dc, TRANSPARENT);
  return DcBrush(dc, background);
}

void frmAbout::DrawLabel(const Label& label, const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, label.OnColours(item.hDC));
  const ScopedSelect font(item.hDC, LabelFont(label.hwnd()));
  TextLine(item.hDC, ControlText(label.hwnd())).Draw(item.hDC, {item.rcItem.left, item.rcItem.top});
}

// Centred over the owner again at its new size, unless the user is dragging it to another monitor.
void frmAbout::OnDpiTaken() {
  picAbout_.SetDpi(dpi());
  SizeClientToTwips(al::kClientWidth, al::kClientHeight);
  ApplyFonts();
  LayOut();
  RedrawWhole(hwnd());
  if (!userMoving()) CentreOverOwner();
}

void frmAbout::OnSetFocus() { SetFocus(cmdClose_.hwnd()); }

void ShowAboutWindow(HWND mainWindow) {
  frmAbout about;
  about.Load(mainWindow);
  about.RunModalLoop();
}
