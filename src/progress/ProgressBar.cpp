#include "progress/ProgressBar.h"
#include "core/Colours.h"

#include <utility>

#include "core/WindowClasses.h"
#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Failure.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/MessageLoop.h"
#include "win/SystemColours.h"

namespace {

SIZE OuterSize(HWND window) {
  const Rect outer = WindowRectOf(window);
  return {outer.width(), outer.height()};
}

// NOT(brush XOR destination) turns white into the progress colour and caption pixels in the progress
// colour into white. The mix mode acts on pen and brush drawing, so the bar is a Rectangle, not FillRect
// or PatBlt. The brush alone draws it (without a pen a Rectangle stops a pixel short of its right and
// bottom, hence the pixel added): an outline would invert a bar one pixel wide twice, back to white.
void DrawInvertingBar(HDC dc, const RECT& bar, COLORREF colour) {
  const UniqueBrush brush(CreateSolidBrush(colour));
  const ScopedSelect selectPen(dc, GetStockObject(NULL_PEN));
  const ScopedSelect selectBrush(dc, brush.get());
  SetROP2(dc, R2_NOTXORPEN);
  Rectangle(dc, bar.left, bar.top, bar.right + 1, bar.bottom + 1);
  SetROP2(dc, R2_COPYPEN);
}

// What screen readers see: a progress bar whose value is its rounded percentage.
class ProgressBarAccessible : public AccessibleObject {
 public:
  explicit ProgressBarAccessible(const ProgressBar& bar) : AccessibleObject(bar.hwnd()), bar_(bar) {}

 protected:
  long Role(long) const override { return ROLE_SYSTEM_PROGRESSBAR; }
  std::wstring Value(long) const override { return bar_.PercentageText(); }

 private:
  const ProgressBar& bar_;
};
}  // namespace

void StatusStrip::Create(HWND parent) {
  // A DC of its own: under Wine, taking one from the shared cache for every refresh costs several times
  // as much as the copy itself. The edge is the sunken single border.
  CreateWithClass({window_class::kStatusStrip, CS_OWNDC}, parent, COLOR_WINDOW, true, WS_EX_CLIENTEDGE);
  canvas_.reset(CreateCompatibleDC(nullptr));
  ResizeBuffer();
}

void StatusStrip::ResizeBuffer() {
  RECT inner;
  GetClientRect(hwnd(), &inner);
  // A bitmap cannot be empty; a collapsed strip keeps a one-pixel buffer that is never shown.
  bufferSize_ = {inner.right > 0 ? inner.right : 1, inner.bottom > 0 ? inner.bottom : 1};
  void* bits = nullptr;
  bufferSelected_.reset();
  buffer_.reset(CreateTopDownBitmap(canvas_.get(), bufferSize_, &bits));
  if (!buffer_) ThrowLastError();
  bufferSelected_.emplace(canvas_.get(), buffer_.get());
  const RECT all{0, 0, bufferSize_.cx, bufferSize_.cy};
  FillRect(canvas_.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void StatusStrip::Refresh() {
  // Straight to the screen: going through WM_PAINT costs several times as much under Wine.
  const WindowDC screen(hwnd());
  const RECT all{0, 0, bufferSize_.cx, bufferSize_.cy};
  Paint(screen.get(), all);
}

void StatusStrip::SetFont(const FontDescription& font, int dpi) {
  fontDescription_ = font;
  font_ = CreateDesignFont(font, dpi);
}

void StatusStrip::Paint(HDC dc, const RECT& area) {
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvas_.get(), area.left, area.top,
         SRCCOPY);
}

LRESULT StatusStrip::OnGetObject(WPARAM flags, LPARAM objectId) {
  if (static_cast<DWORD>(objectId) == static_cast<DWORD>(OBJID_CLIENT)) return ForwardToParent();
  return Panel::OnGetObject(flags, objectId);
}

void ProgressBar::Create(HWND parent, int dpi) {
  progress::ProgressProperties fresh;
  fresh.font = kOwnControlFont;
  CreateWindows(parent, fresh, dpi);
}

void ProgressBar::Create(HWND parent, int dpi, const PropertyBag& saved, const FontDescription& holderFont) {
  CreateWindows(parent, progress::ReadProgressProperties(saved, holderFont), dpi);
}

void ProgressBar::CreateWindows(HWND parent, const progress::ProgressProperties& properties, int dpi) {
  CreateBound({window_class::kProgressBar}, WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, nullptr, 0, 0,
              0, 0, parent);
  picStatus_.Create(hwnd());
  scheme_ = CurrentScheme();
  state_ = properties.state;
  announcedPercentage_ = PercentageText();
  dpi_ = dpi;
  picStatus_.SetFont(properties.font, dpi_);
}

PropertyBag ProgressBar::SaveProperties(const FontDescription& holderFont) const {
  return progress::WriteProgressProperties({state_, picStatus_.font()}, holderFont);
}

void ProgressBar::SetValue(float value) {
  state_.value = value;
  RefreshStatus();
}

void ProgressBar::SetCalculatePercentage(bool on) {
  progress::SetCalculatePercentage(state_, on);
  RefreshStatus();
}

void ProgressBar::SetTotalValue(double total) {
  if (progress::SetTotalValue(state_, total)) RefreshStatus();
}

void ProgressBar::SetShowStatus(bool show) {
  state_.showStatus = show;
  RefreshStatus();
}

void ProgressBar::SetText(const std::wstring& text) {
  state_.text = text;
  RefreshStatus();
}

void ProgressBar::SetFont(const FontDescription& font) {
  picStatus_.SetFont(font, dpi_);
  drawn_.reset();
  RefreshStatus();
}

void ProgressBar::SetDpi(int dpi) {
  dpi_ = dpi;
  picStatus_.SetFont(picStatus_.font(), dpi_);
  drawn_.reset();
}

void ProgressBar::SetProgressColor(COLORREF colour) {
  state_.progressColor = colour;
  RefreshStatus();
}

std::wstring ProgressBar::Caption() const { return progress::Caption(state_, progress::ShownPercentage(state_)); }

std::wstring ProgressBar::PercentageText() const {
  return progress::PercentageLabel(progress::ShownPercentage(state_));
}

void ProgressBar::Resize(int width, int height) {
  // The strip is docked at the top: as wide as the control and, here, as high.
  MoveTo(picStatus_.hwnd(), {0, 0, width, height});
  picStatus_.ResizeBuffer();
  // Kept for the steps between resizes: asking the system on every step costs more than the step.
  stripOuter_ = OuterSize(picStatus_.hwnd());
  drawn_.reset();
  RefreshStatus();
}

void ProgressBar::BeginFramePacing(double frameMilliseconds) {
  pacer_.PaceToFrames(frameMilliseconds, progress::NowMilliseconds());
}

void ProgressBar::EndFramePacing() {
  pacer_.StopPacing();
  // The work may have ended because the windows went, the control's among them.
  if (hwnd()) RefreshStatus();
}

void ProgressBar::RefreshStatus() {
  const progress::StripPicture next = ComposePicture();
  const double now = progress::NowMilliseconds();
  const progress::StripPacer::Turn turn = pacer_.Next(progress::ChangesPicture(drawn_, next), now);
  pacer_.Took(turn, now);
  if (turn.draw) {
    DrawStatus(next);
    drawn_ = next;
    AnnounceValue();
  }
  if (turn.runMessages) PumpPendingMessages();
}

progress::StripPicture ProgressBar::ComposePicture() const {
  return progress::ComposePicture(state_, stripOuter_.cx, dpi_);
}

void ProgressBar::OnSystemColoursChanged() {
  scheme_ = CurrentScheme();
  drawn_ = ComposePicture();
  DrawStatus(*drawn_);
}

void ProgressBar::DrawStatus(const progress::StripPicture& picture) {
  const HDC dc = picStatus_.canvas();
  const int dpi = dpi_;
  RECT inner;
  GetClientRect(picStatus_.hwnd(), &inner);

  // Each drawing starts from an empty white strip.
  FillRect(dc, &inner, DcBrush(dc, contrast::ColourOf(contrast::Part::Surface, colour::kWhite, scheme_)));

  // The caption, centred as a whole (a leading space included), measured and placed in whole twips.
  const ScopedSelect font(dc, picStatus_.fontHandle());
  const int length = static_cast<int>(picture.caption.size());
  SIZE extent{};
  GetTextExtentPoint32W(dc, picture.caption.c_str(), length, &extent);
  const progress::TwipsPoint at = progress::CaptionPosition(
      PixelsToTwips(inner.right, dpi), PixelsToTwips(inner.bottom, dpi),
      progress::RoundTwips(PixelsToTwips(extent.cx, dpi)), progress::RoundTwips(PixelsToTwips(extent.cy, dpi)));
  SetROP2(dc, R2_COPYPEN);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, contrast::ColourOf(contrast::Part::Caption, picture.colour, scheme_));
  const POINT caption{TwipsToPixels(at.x, dpi), TwipsToPixels(at.y, dpi)};
  TextOutW(dc, caption.x, caption.y, picture.caption.c_str(), length);

  // The bar spans the outer height and is clipped to the buffer, the inner area.
  if (picture.barRightPixels > 0) {
    const RECT bar{0, 0, picture.barRightPixels, stripOuter_.cy};
    if (scheme_.highContrast)
      DrawCoveringBar(dc, bar, picture.caption, caption);
    else
      DrawInvertingBar(dc, bar, picture.colour);
  }
  picStatus_.Refresh();
  ++drawings_;
}

// The system's selection colours need not be each other's inverse, nor the inverse of the caption's:
// the bar is painted over, and the caption drawn again inside it.
void ProgressBar::DrawCoveringBar(HDC dc, const RECT& bar, const std::wstring& caption, POINT at) {
  FillRect(dc, &bar, DcBrush(dc, contrast::ColourOf(contrast::Part::Bar, state_.progressColor, scheme_)));
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
  SetTextColor(dc, contrast::ColourOf(contrast::Part::CoveredCaption, colour::kWhite, scheme_));
  TextOutW(dc, at.x, at.y, caption.c_str(), static_cast<int>(caption.size()));
  RestoreDC(dc, saved);
}

void ProgressBar::AnnounceValue() {
  std::wstring percentage = PercentageText();
  if (percentage == announcedPercentage_) return;
  announcedPercentage_ = std::move(percentage);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

LRESULT ProgressBar::OnGetObject(WPARAM flags, LPARAM objectId) {
  return accessible_.Answer(hwnd(), flags, objectId, [this] { return new ProgressBarAccessible(*this); });
}

void ProgressBar::OnDestroy() { accessible_.Disconnect(); }

void ProgressBar::OnSize(UINT, int width, int height) {
  // The first WM_SIZE comes while the control is created, before it has a strip.
  if (picStatus_.hwnd()) Resize(width, height);
}
