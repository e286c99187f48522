#include "details/frmFontDetails.h"

#include <algorithm>
#include <map>
#include <utility>

#include "about/HelpLinks.h"
#include "core/Colours.h"
#include "core/WindowClasses.h"
#include "fonts/FontDetailsReader.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/Clipboard.h"
#include "win/Drawing.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/Handles.h"
#include "win/SystemColours.h"
#include "win/TopMost.h"

namespace {
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr wchar_t kCaption[] = L"Сведения о шрифте";

// The design, in twips: the list above, the two buttons in the bottom right corner.
constexpr int kClientWidth = 8400;
constexpr int kClientHeight = 6000;
constexpr TwipsRect kList{120, 120, 8160, 5205};
constexpr TwipsRect kCopyButton{5700, 5505, 1215, 375};
constexpr TwipsRect kCloseButton{7065, 5505, 1215, 375};
// The titles' column; the texts take the rest of the list's width.
constexpr int kTitleColumnWidth = 2400;

// The window's font at a DPI, made at the first opening there and kept for the later ones.
HFONT WindowFontAt(int dpi) {
  static std::map<int, UniqueFont> kept;
  UniqueFont& font = kept[dpi];
  if (!font) font = CreateDesignFont(kDefaultWindowFont, dpi);
  return font.get();
}
}  // namespace

frmFontDetails::frmFontDetails(std::vector<DetailRow> rows) : rows_(std::move(rows)) {}

frmFontDetails::~frmFontDetails() { Unload(); }

void frmFontDetails::Load(HWND owner) {
  CreateFrameCentredOver({{window_class::kFontDetails, 0, nullptr, nullptr}, kFrameExStyle, kFrameStyle, kCaption},
                         owner, kClientWidth, kClientHeight);
  // The controls are made in their places, so that only the columns are sized after.
  CreateControls();
  ApplyFonts();
  SizeColumns();
  // The rows go into a list that has its font, size and columns, so that it measures them once.
  ShowRows();
  // A new window is not topmost; made so while hidden, it is activated only when shown.
  if (IsText(ReadPreference(pref::TopMost), pref::kOn)) ApplyTopMost(hwnd(), true, Activation::Keep);
  ShowModal();
  SetFocus(lvwDetails_.hwnd());
}

void frmFontDetails::CreateControls() {
  const int dpi = this->dpi();
  lvwDetails_.Create(hwnd(), {L"Свойство", L"Значение"}, TwipsToPixels(kList, dpi));
  lvwDetails_.SetActivationHandler([this](int row) { OpenLinkAt(row); });
  lvwDetails_.SetCellDrawing([this](NMLVCUSTOMDRAW& draw) { return DrawCell(draw); });
  cmdCopy_.Create(hwnd(),
                  {L"BUTTON", L"Копировать", BS_PUSHBUTTON | WS_TABSTOP, 0, 0, TwipsToPixels(kCopyButton, dpi)});
  cmdCopy_.SetClickHandler([this] { CopyTextToClipboard(hwnd(), DetailsText(rows_)); });
  CreateCancelButton(cmdClose_, hwnd(), L"Закрыть", TwipsToPixels(kCloseButton, dpi));
}

void frmFontDetails::ShowRows() {
  for (const DetailRow& row : rows_) lvwDetails_.AddRow({row.title, row.text});
  if (!rows_.empty()) lvwDetails_.Select(0);
}

// The font at this window's DPI; the one of another DPI is kept, so no control ever holds a deleted font.
void frmFontDetails::ApplyFonts() {
  const HFONT font = WindowFontAt(dpi());
  for (const Control* control : {static_cast<const Control*>(&lvwDetails_), static_cast<const Control*>(&cmdCopy_),
                                 static_cast<const Control*>(&cmdClose_)})
    control->SetFont(font);
}

void frmFontDetails::LayOut() {
  const int dpi = this->dpi();
  MoveTo(lvwDetails_.hwnd(), kList, dpi);
  MoveTo(cmdCopy_.hwnd(), kCopyButton, dpi);
  MoveTo(cmdClose_.hwnd(), kCloseButton, dpi);
  SizeColumns();
}

// The titles' column at its design width; the texts' the rest of the list's inside.
void frmFontDetails::SizeColumns() {
  const int dpi = this->dpi();
  RECT client{};
  GetClientRect(lvwDetails_.hwnd(), &client);
  const int titles = TwipsToPixels(kTitleColumnWidth, dpi);
  lvwDetails_.SetColumnWidth(0, titles);
  lvwDetails_.SetColumnWidth(1, client.right - titles);
}

// Only a row the rules made a link is handed to the shell, and only as the address it shows.
void frmFontDetails::OpenLinkAt(int row) const {
  if (row < 0 || !IsLink(static_cast<size_t>(row))) return;
  OpenWebAddress(hwnd(), rows_[row].text);
}

// A link's text in the link colour; every other cell as the list draws it.
LRESULT frmFontDetails::DrawCell(NMLVCUSTOMDRAW& draw) const {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Without a link among the rows the list draws them all itself, asking nothing of each.
      return HasLinks() ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    case CDDS_ITEMPREPAINT:
      // Only a link's row needs its cells drawn apart; the others keep the list's own colours.
      return IsLink(draw.nmcd.dwItemSpec) ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      const bool link = draw.iSubItem == 1 && IsLink(draw.nmcd.dwItemSpec);
      const COLORREF background = CurrentColourOf(contrast::Part::Surface, GetSysColor(COLOR_WINDOW));
      draw.clrText = link ? CurrentColourOf(contrast::Part::Link, colour::kNavy, background)
                          : GetSysColor(COLOR_WINDOWTEXT);
      draw.clrTextBk = background;
      return CDRF_NEWFONT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

bool frmFontDetails::IsLink(size_t row) const { return row < rows_.size() && rows_[row].isLink; }

bool frmFontDetails::HasLinks() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const DetailRow& row) { return row.isLink; });
}

COLORREF frmFontDetails::SurfaceColour() const { return GetSysColor(COLOR_BTNFACE); }

HBRUSH frmFontDetails::OnControlColour(HDC dc, HWND) {
  SetBkMode(dc, TRANSPARENT);
  return DcBrush(dc, CurrentColourOf(contrast::Part::Surface, SurfaceColour()));
}

void frmFontDetails::OnDpiTaken() {
  SizeClientToTwips(kClientWidth, kClientHeight);
  ApplyFonts();
  LayOut();
  RedrawWhole(hwnd());
}

void frmFontDetails::OnSetFocus() { SetFocus(lvwDetails_.hwnd()); }

// Enter opens the link the list has chosen; anywhere else it closes the window.
void frmFontDetails::OnOk() {
  const int row = lvwDetails_.Selection();
  if (GetFocus() == lvwDetails_.hwnd() && row >= 0 && IsLink(static_cast<size_t>(row))) return OpenLinkAt(row);
  ModalWindow::OnOk();
}

void ShowFontDetailsWindow(HWND mainWindow, const std::wstring& face, const std::optional<std::wstring>& openedFrom) {
  if (face.empty()) return;
  FontDetails read = ReadFontDetails(face);
  if (openedFrom) read.file = openedFrom;
  frmFontDetails details(DetailRows(read));
  details.Load(mainWindow);
  details.RunModalLoop();
}
