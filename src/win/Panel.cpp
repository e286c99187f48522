/*
 * Puts child panels on screen: erasing, WM_PAINT and WM_PRINTCLIENT all end in PaintClient, which
 * hands the client rectangle to the virtual Paint, so a kind of panel changes its look by
 * overriding that one method. Questions about the children's colours and drawing go up to the
 * parent instead. The derived Create methods store what their Paint reads before they create the
 * window, because a visible window can be asked to paint as soon as it exists.
 */
#include "win/Panel.h"

#include <algorithm>
#include <utility>

#include "core/WindowClasses.h"
#include "win/Drawing.h"
#include "win/SystemColours.h"

void Panel::Create(HWND parent, int systemColour, bool visible) {
  CreateWithClass({window_class::kPanel}, parent, systemColour, visible);
}

void Panel::CreateWithClass(const ClassSpec& windowClass, HWND parent, int systemColour, bool visible, DWORD exStyle) {
  systemColour_ = systemColour;
  // WS_EX_CONTROLPARENT lets Tab reach the controls inside the panel. The panel starts without a
  // size and shows nothing until it is placed.
  CreateBound(windowClass, WS_EX_CONTROLPARENT | exStyle,
              WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), nullptr, 0, 0, 0, 0, parent);
}

void Panel::Paint(HDC dc, const RECT& area) { FillRect(dc, &area, GetSysColorBrush(systemColour_)); }

void Panel::PaintClient(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  Paint(dc, client);
}

bool Panel::OnEraseBackground(HDC dc) {
  PaintClient(dc);
  return true;
}

void Panel::OnPaint() {
  const PaintScope paint(hwnd());
  PaintClient(paint.dc());
}

void Panel::OnPrintClient(HDC dc) { PaintClient(dc); }
HBRUSH Panel::OnControlColour(HDC, HWND) { return reinterpret_cast<HBRUSH>(ForwardToParent()); }
void Panel::OnDrawItem(const DRAWITEMSTRUCT&) { ForwardToParent(); }

void SurfacePanel::Paint(HDC dc, const RECT& area) { FillSurface(dc, area, GetSysColor(systemColour())); }

void RuledPanel::Create(HWND parent, int systemColour, std::vector<TwipsLine> rules, int dpi) {
  rules_ = std::move(rules);
  dpi_ = dpi;
  SurfacePanel::Create(parent, systemColour, true);
}

void RuledPanel::Paint(HDC dc, const RECT& area) {
  SurfacePanel::Paint(dc, area);
  const COLORREF colour = CurrentColourOf(contrast::Part::Line, colour::kLightGrey);
  // Scaled on every paint, so a new DPI takes effect at the next one: 1440 twips are 96 pixels at
  // 96 DPI and 144 at 144 DPI.
  const auto px = [this](int twips) { return TwipsToPixels(twips, dpi_); };
  for (const TwipsLine& rule : rules_)
    DrawDottedLine(dc, {px(rule.x1), px(rule.y1)}, {px(rule.x2), px(rule.y2)}, colour);
}

void PicturePanel::Create(HWND parent, int bitmapResource) {
  bitmap_ = LoadBitmapResource(bitmapResource);
  Panel::Create(parent, COLOR_WINDOW, true);
}

void PicturePanel::Paint(HDC dc, const RECT& area) { DrawStretchedBitmap(dc, bitmap_.get(), area); }

void SeparatorPicture::Paint(HDC dc, const RECT& area) {
  const contrast::Scheme scheme = CurrentScheme();
  if (!scheme.highContrast) {
    PicturePanel::Paint(dc, area);
    return;
  }
  // The picture: a shaded row over a light one.
  constexpr COLORREF kShade = RGB(216, 210, 189);
  FillRect(dc, &area, DcBrush(dc, contrast::ColourOf(contrast::Part::Surface, colour::kWhite, scheme)));
  // The upper half, but at least one row: a height of 5 gives 2 rows, and a height of 1 gives 1
  // rather than 0.
  const RECT line{area.left, area.top, area.right, area.top + std::max(1L, (area.bottom - area.top) / 2)};
  FillRect(dc, &line, DcBrush(dc, contrast::ColourOf(contrast::Part::Line, kShade, scheme)));
}
