/*
 * Builds one bar of buttons in one of two forms and routes input on it to button clicks. As a menu
 * bar it lays out title rectangles in its own window; otherwise it hosts a standard toolbar child,
 * and a change of mode, bar, toolbar images or DPI discards both and makes the current form again.
 * Toolbar clicks and posted shortcut clicks carry a button's 1-based position in the shared list,
 * which is looked up on arrival and ends in the click handler. Create comes first, because the
 * setters work on the window, the lists and the font it provides.
 */
#include "commands/CommandBarControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <memory>
#include <utility>

#include "commands/ShortcutHook.h"
#include "win/Controls.h"
#include "win/Fonts.h"
#include "win/Geometry.h"

namespace {

// Both the button's construction and its tip lookup ask this, so that they agree on which buttons
// need their tip supplied.
bool ShowsCaption(const Button& button) { return button.ShowCaptionInToolbar() && !button.Caption().empty(); }

TBBUTTON ToolbarButton(const Button& button, bool withIcons) {
  TBBUTTON item{};
  // The command id is the button's position in the shared list, so WM_COMMAND ids and the tip
  // request's iItem can be looked up directly.
  item.idCommand = button.Position();
  item.fsState = TBSTATE_ENABLED;
  if (button.Style() == ButtonStyle::Separator) {
    item.fsStyle = BTNS_SEP;
    return item;
  }
  // A button without an icon (a negative index), or a bar without an image list, gets I_IMAGENONE;
  // any other value would be taken as an image index.
  item.iBitmap = withIcons && button.Icon() >= 0 ? button.Icon() : I_IMAGENONE;
  // Mixed buttons: those marked show their caption beside the icon. The others carry their tool tip as
  // a text that the bar does not draw but shows as the tip, so that screen readers can name them too.
  const bool caption = ShowsCaption(button);
  const std::wstring& text = caption ? button.Caption() : button.ToolTip();
  item.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | (caption ? BTNS_SHOWTEXT : 0);
  // This points into the button's own string rather than a copy, so the button must stay alive and
  // unchanged until the toolbar has been given the item.
  item.iString = text.empty() ? -1 : reinterpret_cast<INT_PTR>(text.c_str());
  return item;
}
}  // namespace

CommandBarControl::CommandBarControl() = default;

CommandBarControl::~CommandBarControl() { StopWatchingShortcutsFor(*this); }

void CommandBarControl::Create(HWND parent, int index, CommandLists& lists, ButtonClickHandler onButtonClick, int dpi) {
  // The fields are set before the window exists, so messages sent during its creation already find
  // them. The tool tip needs the window handle and therefore follows.
  index_ = index;
  lists_ = &lists;
  onButtonClick_ = std::move(onButtonClick);
  dpi_ = dpi;
  Panel::Create(parent, COLOR_MENUBAR, true);
  menuToolTip_.SetOwner(hwnd(), dpi);
  CreateFontForDpi();
  WatchShortcutsFor(*this);
}

void CommandBarControl::SetMainMenu(bool mainMenu) {
  mainMenu_ = mainMenu;
  Rebuild();
}

void CommandBarControl::SetMenuImageList(HIMAGELIST images) { menuIcons_ = std::make_shared<MenuIcons>(images); }

void CommandBarControl::SetToolbarImageList(HIMAGELIST images) {
  toolbarImages_ = images;
  Rebuild();
}

void CommandBarControl::SetToolbar(Bar& bar) {
  toolbar_ = &bar;
  Rebuild();
}

void CommandBarControl::ClickButton(Button& button) {
  button.Click();
  if (onButtonClick_) onButtonClick_(index_, button);
}

// The position is posted rather than a pointer, so a button gone from the list by the time the
// message arrives cannot leave a dangling reference.
void CommandBarControl::ClickButtonLater(const Button& button) {
  PostMessageW(hwnd(), kClickLaterMessage, static_cast<WPARAM>(button.Position()), 0);
}

void CommandBarControl::SetDpi(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  menuToolTip_.SetDpi(dpi);
  // The toolbar goes before the font it was given.
  toolbarWindow_.reset();
  CreateFontForDpi();
  Rebuild();
}

void CommandBarControl::CreateFontForDpi() { font_ = CreateDesignFont(kOwnControlFont, dpi_); }

// At most one form exists afterwards: titles for a menu bar, a child window for a toolbar, and
// neither until a bar has been set.
void CommandBarControl::Rebuild() {
  toolbarWindow_.reset();
  titleRects_.clear();
  if (toolbar_ && mainMenu_) LayOutTitles();
  if (toolbar_ && !mainMenu_) CreateToolbarWindow();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void CommandBarControl::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  if (toolbarWindow_) MoveTo(toolbarWindow_.get(), ToRect(client));
  if (mainMenu_ && toolbar_) LayOutTitles();
}

void CommandBarControl::CreateToolbarWindow() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const HWND window = CreateControl(hwnd(), {TOOLBARCLASSNAMEW, nullptr,
                                             TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | TBSTYLE_TRANSPARENT |
                                                 CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN});
  toolbarWindow_.reset(window);
  MoveTo(window, ToRect(client));
  // The toolbar must know the size of TBBUTTON before any button is added.
  SendMessageW(window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(window, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
  SetControlFont(window, font_.get());
  SendMessageW(window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolbarImages_));
  std::vector<TBBUTTON> buttons;
  for (const Button* button : toolbar_->Buttons()) buttons.push_back(ToolbarButton(*button, toolbarImages_ != nullptr));
  SendMessageW(window, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
}

// Positions count from 1: with five buttons, 1 to 5 click and 0 or 6 do nothing.
void CommandBarControl::ClickButtonAt(int position) {
  if (position >= 1 && position <= Buttons().Count()) ClickButton(Buttons().Item(position));
}

LRESULT CommandBarControl::OnNotify(const NMHDR& header) {
  if (header.hwndFrom == toolbarWindow_.get() && header.code == TBN_GETINFOTIPW) {
    // Only the buttons that show their caption need telling; the others' tips are their hidden texts.
    auto& tip = reinterpret_cast<NMTBGETINFOTIPW&>(const_cast<NMHDR&>(header));
    // The copy is cut to the toolbar's buffer, terminator included: a cchTextMax of 80 leaves room
    // for 79 characters.
    if (tip.iItem >= 1 && tip.iItem <= Buttons().Count() && ShowsCaption(Buttons().Item(tip.iItem)))
      lstrcpynW(tip.pszText, Buttons().Item(tip.iItem).ToolTip().c_str(), tip.cchTextMax);
    return 0;
  }
  return Panel::OnNotify(header);
}

void CommandBarControl::OnCommand(int id, HWND control, UINT code) {
  if (toolbarWindow_ && control == toolbarWindow_.get())
    ClickButtonAt(id);
  else
    Panel::OnCommand(id, control, code);
}

void CommandBarControl::OnMouseMove(POINT client) {
  if (!mainMenu_) return Panel::OnMouseMove(client);
  POINT screen = client;
  ClientToScreen(hwnd(), &screen);
  if (MouseMovedTo(screen)) SetHot(TitleAtScreen(screen));
  // A leave request is used up once WM_MOUSELEAVE is delivered, so each move asks again; without
  // it the highlight would stay after the mouse has gone.
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
  TrackMouseEvent(&track);
}

void CommandBarControl::OnMouseLeave() {
  // In keyboard mode or with a drop-down open, the highlight does not depend on the mouse, so its
  // leaving changes nothing.
  if (!keyboardMode_ && !IsTrackingDropDown()) SetHot(-1);
}

void CommandBarControl::OnLeftButtonDown(POINT client) {
  const int title = TitleAt(client);
  if (mainMenu_ && title >= 0) OpenDropDowns(title, false);
}

// Outside its keyboard mode the menu bar has no use for the keyboard, wherever the focus comes from (a
// window given the focus back on activation, say).
void CommandBarControl::OnSetFocus() {
  // Keyboard mode must therefore be on before the focus is moved here, or the focus is sent
  // straight back.
  if (!keyboardMode_) ReturnFocus();
}

void CommandBarControl::OnKillFocus() {
  // Losing the focus for whatever reason ends keyboard mode, but the title of an open drop-down
  // keeps its highlight.
  SetKeyboardMode(false);
  if (!IsTrackingDropDown()) SetHot(-1);
  Panel::OnKillFocus();
}

// The window may have been disabled or minimised since the key was pressed.
void CommandBarControl::OnClickLater(int position) {
  if (TakesShortcuts(GetAncestor(hwnd(), GA_ROOT))) ClickButtonAt(position);
}

void CommandBarControl::OnSize(UINT, int, int) { LayOut(); }

void CommandBarControl::OnUninitMenuPopup(HMENU menu) {
  // Leaving a submenu with Left highlights its parent item again without a WM_MENUSELECT.
  menuToolTip_.MenuClosed(menu);
}

void CommandBarControl::OnTimer(UINT_PTR id) {
  if (!menuToolTip_.OnTimer(id)) Panel::OnTimer(id);
}

void CommandBarControl::OnKeyDown(UINT key) {
  if (!keyboardMode_ || !OnMenuBarKey(key)) Panel::OnKeyDown(key);
}

// In keyboard mode the bar claims keys such as the arrows, Enter and Escape, which dialog
// navigation would otherwise consume before OnKeyDown.
UINT CommandBarControl::OnGetDialogCode() { return keyboardMode_ ? DLGC_WANTALLKEYS : Panel::OnGetDialogCode(); }

void CommandBarControl::OnDestroy() {
  // A client can hold the accessible object longer than the window lives, and that object refers
  // back to this control, so it is disconnected first.
  accessible_.Disconnect();
  Panel::OnDestroy();
}

LRESULT CommandBarControl::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpenTitleMessage:
      // A negative title survives the trip through WPARAM: -1, from a default action asked of the
      // bar itself, comes back as -1 and OpenTitle ignores it.
      OpenTitle(static_cast<int>(wParam));
      return 0;
    case kClickLaterMessage:
      OnClickLater(static_cast<int>(wParam));
      return 0;
    default:
      return Panel::OnOtherMessage(message, wParam, lParam);
  }
}
