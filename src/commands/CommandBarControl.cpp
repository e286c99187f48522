#include "commands/CommandBarControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <memory>
#include <utility>

#include "commands/ShortcutHook.h"
#include "win/Dpi.h"
#include "win/Failure.h"
#include "win/Fonts.h"

namespace {
constexpr FontSpec kCommandBarFont{L"Tahoma", 8.25};

bool ShowsCaption(const Button& button) { return button.ShowCaptionInToolbar() && !button.Caption().empty(); }

TBBUTTON ToolbarButton(const Button& button, bool withIcons) {
  TBBUTTON item{};
  item.idCommand = button.Position();
  item.fsState = TBSTATE_ENABLED;
  if (button.Style() == ButtonStyle::Separator) {
    item.fsStyle = BTNS_SEP;
    return item;
  }
  item.iBitmap = withIcons && button.Icon() >= 0 ? button.Icon() : I_IMAGENONE;
  // Mixed buttons: those marked show their caption beside the icon. The others carry their tool tip as
  // a text that the bar does not draw but shows as the tip, so that screen readers can name them too.
  const bool caption = ShowsCaption(button);
  const std::wstring& text = caption ? button.Caption() : button.ToolTip();
  item.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | (caption ? BTNS_SHOWTEXT : 0);
  item.iString = text.empty() ? -1 : reinterpret_cast<INT_PTR>(text.c_str());
  return item;
}
}  // namespace

CommandBarControl::CommandBarControl() = default;

CommandBarControl::~CommandBarControl() { StopWatchingShortcutsFor(*this); }

void CommandBarControl::Create(HWND parent, int index, CommandLists& lists, ButtonClickHandler onButtonClick) {
  index_ = index;
  lists_ = &lists;
  onButtonClick_ = std::move(onButtonClick);
  Panel::Create(parent, COLOR_MENUBAR, true);
  menuToolTip_.SetOwner(hwnd());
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

void CommandBarControl::ClickButtonLater(const Button& button) {
  PostMessageW(hwnd(), kClickLaterMessage, static_cast<WPARAM>(button.Position()), 0);
}

void CommandBarControl::CreateFontForDpi() {
  fontDpi_ = DpiForWindow(hwnd());
  font_ = CreateDesignFont(kCommandBarFont, fontDpi_);
}

void CommandBarControl::Rebuild() {
  toolbarWindow_.reset();
  titleRects_.clear();
  if (toolbar_ && mainMenu_) LayOutTitles();
  if (toolbar_ && !mainMenu_) CreateToolbarWindow();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void CommandBarControl::LayOut() {
  if (DpiForWindow(hwnd()) != fontDpi_) {
    toolbarWindow_.reset();
    CreateFontForDpi();
    Rebuild();
    return;
  }
  RECT client;
  GetClientRect(hwnd(), &client);
  if (toolbarWindow_) MoveWindow(toolbarWindow_.get(), 0, 0, client.right, client.bottom, TRUE);
  if (mainMenu_ && toolbar_) LayOutTitles();
}

void CommandBarControl::CreateToolbarWindow() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const HWND window = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                                      WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS |
                                          TBSTYLE_TRANSPARENT | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                      0, 0, client.right, client.bottom, hwnd(), nullptr, GetModuleHandleW(nullptr),
                                      nullptr);
  if (!window) ThrowLastError();
  toolbarWindow_.reset(window);
  SendMessageW(window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(window, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
  SetControlFont(window, font_.get());
  SendMessageW(window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolbarImages_));
  std::vector<TBBUTTON> buttons;
  for (const Button* button : toolbar_->Buttons()) buttons.push_back(ToolbarButton(*button, toolbarImages_ != nullptr));
  SendMessageW(window, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
}

void CommandBarControl::ClickButtonAt(int position) {
  if (position >= 1 && position <= Buttons().Count()) ClickButton(Buttons().Item(position));
}

LRESULT CommandBarControl::OnNotify(const NMHDR& header) {
  if (header.hwndFrom == toolbarWindow_.get() && header.code == TBN_GETINFOTIPW) {
    // Only the buttons that show their caption need telling; the others' tips are their hidden texts.
    auto& tip = reinterpret_cast<NMTBGETINFOTIPW&>(const_cast<NMHDR&>(header));
    if (tip.iItem >= 1 && tip.iItem <= Buttons().Count() && ShowsCaption(Buttons().Item(tip.iItem)))
      lstrcpynW(tip.pszText, Buttons().Item(tip.iItem).ToolTip().c_str(), tip.cchTextMax);
    return 0;
  }
  return Panel::HandleMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

bool CommandBarControl::OnCommand(HWND control, int id) {
  if (!toolbarWindow_ || control != toolbarWindow_.get()) return false;
  ClickButtonAt(id);
  return true;
}

void CommandBarControl::OnMouseMove(POINT client) {
  POINT screen = client;
  ClientToScreen(hwnd(), &screen);
  if (MouseMovedTo(screen)) SetHot(TitleAtScreen(screen));
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
  TrackMouseEvent(&track);
}

void CommandBarControl::OnMouseLeave() {
  if (!keyboardMode_ && !IsTrackingDropDown()) SetHot(-1);
}

void CommandBarControl::OnLeftButtonDown(POINT client) {
  const int title = TitleAt(client);
  if (mainMenu_ && title >= 0) OpenDropDowns(title, false);
}

// Outside its keyboard mode the menu bar has no use for the keyboard, wherever the focus comes from (a
// window given the focus back on activation, say).
void CommandBarControl::OnSetFocus() {
  if (!keyboardMode_) ReturnFocus();
}

void CommandBarControl::OnKillFocus() {
  SetKeyboardMode(false);
  if (!IsTrackingDropDown()) SetHot(-1);
}

// The window may have been disabled or minimised since the key was pressed.
void CommandBarControl::OnClickLater(int position) {
  if (TakesShortcuts(GetAncestor(hwnd(), GA_ROOT))) ClickButtonAt(position);
}

LRESULT CommandBarControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_COMMAND:
      if (OnCommand(reinterpret_cast<HWND>(lParam), LOWORD(wParam))) return 0;
      break;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_MENUSELECT:
      OnMenuSelect(wParam, lParam);
      return 0;
    case WM_UNINITMENUPOPUP:
      // Leaving a submenu with Left highlights its parent item again without a WM_MENUSELECT.
      menuToolTip_.MenuClosed(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_TIMER:
      if (menuToolTip_.OnTimer(wParam)) return 0;
      break;
    case WM_MOUSEMOVE:
      if (!mainMenu_) break;
      OnMouseMove(point);
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(point);
      return 0;
    case WM_KEYDOWN:
      if (keyboardMode_ && OnMenuBarKey(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_GETDLGCODE:
      if (keyboardMode_) return DLGC_WANTALLKEYS;
      break;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus();
      break;
    case WM_GETOBJECT:
      return OnGetObject(wParam, lParam);
    case kOpenTitleMessage:
      OpenTitle(static_cast<int>(wParam));
      return 0;
    case kClickLaterMessage:
      OnClickLater(static_cast<int>(wParam));
      return 0;
    case WM_DESTROY:
      accessible_.Disconnect();
      break;
    default:
      break;
  }
  return Panel::HandleMessage(message, wParam, lParam);
}
