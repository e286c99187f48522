#include "fonts/frmOwnText.h"

#include <initializer_list>

#include "core/WindowClasses.h"
#include "fonts/core/OwnText.h"
#include "fonts/core/OwnTextLayout.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/core/PreferenceRules.h"
#include "prefs/modRegistry.h"
#include "win/Drawing.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/SystemColours.h"
#include "win/TabNavigation.h"
#include "win/TopMost.h"

namespace ol = own_text_layout;

namespace {
// Without ES_WANTRETURN Enter is the dialog's ОК and Ctrl+Enter breaks a line.
constexpr DWORD kBoxStyle = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP;
}  // namespace

frmOwnText::~frmOwnText() { Unload(); }

void frmOwnText::Load(HWND owner, const std::wstring& text) {
  CreateFrame({{window_class::kOwnText}, kDialogFrameExStyle, kDialogFrameStyle, ol::kCaption}, owner);
  CreateControls();
  ApplyFont();
  SizeClientToTwips(ol::kClientWidth, ol::kClientHeight);
  ApplyTopMost(hwnd(), IsText(ReadPreference(pref::TopMost), pref::kOn));
  txtText_.SetText(text);
  LayOut();
  CentreOverOwner();
  ShowModal();
  SetFocus(txtText_.hwnd());
}

// The label goes just before the box, so that the box is named after it.
void frmOwnText::CreateControls() {
  lblText_.Create(hwnd(), {L"STATIC", ol::kCaption, SS_LEFT | SS_NOPREFIX});
  txtText_.Create(hwnd(), {L"EDIT", L"", kBoxStyle, WS_EX_CLIENTEDGE});
  txtText_.LimitText(kOwnTextLimit);
  LetTabMoveOn(txtText_.hwnd());
  CreateOkButton(cmdOk_, hwnd(), ol::kOkText);
  CreateCancelButton(cmdCancel_, hwnd(), ol::kCancelText);
}

// The font at this window's DPI, given to the controls before the old one goes.
void frmOwnText::ApplyFont() {
  UniqueFont font = CreateDesignFont(kDefaultWindowFont, dpi());
  for (const Control* control : std::initializer_list<const Control*>{&lblText_, &txtText_, &cmdOk_, &cmdCancel_})
    control->SetFont(font.get());
  font_ = std::move(font);
}

void frmOwnText::LayOut() {
  const int dpi = this->dpi();
  MoveTo(lblText_.hwnd(), ol::kLabel, dpi);
  MoveTo(txtText_.hwnd(), ol::kBox, dpi);
  MoveTo(cmdOk_.hwnd(), ol::kOkButton, dpi);
  MoveTo(cmdCancel_.hwnd(), ol::kCancelButton, dpi);
}

COLORREF frmOwnText::SurfaceColour() const { return GetSysColor(COLOR_BTNFACE); }

// The label lies on the surface; the box keeps the system's colours for edit boxes.
HBRUSH frmOwnText::OnControlColour(HDC dc, HWND control) {
  if (control != lblText_.hwnd()) return ModalWindow::OnControlColour(dc, control);
  const COLORREF background = CurrentColourOf(contrast::Part::Surface, SurfaceColour());
  SetTextColor(dc, CurrentColourOf(contrast::Part::Text, GetSysColor(COLOR_BTNTEXT), background));
  SetBkMode(dc, TRANSPARENT);
  return DcBrush(dc, background);
}

// Centred over the owner again at its new size, unless the user is dragging it to another monitor.
void frmOwnText::OnDpiTaken() {
  SizeClientToTwips(ol::kClientWidth, ol::kClientHeight);
  ApplyFont();
  LayOut();
  RedrawWhole(hwnd());
  if (!userMoving()) CentreOverOwner();
}

void frmOwnText::OnSetFocus() { SetFocus(txtText_.hwnd()); }

void frmOwnText::OnOk() {
  confirmed_ = txtText_.Text();
  ModalWindow::OnOk();
}

std::optional<std::wstring> EditOwnText(HWND owner) {
  frmOwnText editor;
  editor.Load(owner, CleanOwnText(AsText(ReadPreference(pref::OwnText))));
  editor.RunModalLoop();
  return editor.confirmed();
}
