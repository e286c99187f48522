// The menu-bar side of CommandBarControl: titles, drop-downs and keyboard access.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandBarControl.h"
#include "commands/PopupMenu.h"
#include "commands/core/MenuBarKeys.h"
#include "win/Dpi.h"
#include "win/Failure.h"

namespace {
constexpr int kTitleMarginTwips = 30;
constexpr int kTitlePaddingTwips = 120;

const std::wstring& TitleText(const Button& button) {
  static const std::wstring none;
  return button.ShowCaptionInToolbar() ? button.Caption() : none;
}

int HighlightedItem(HMENU menu) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return i;
  return -1;
}

struct KeyboardItem {
  bool inSubmenu = false;     // it lies in a submenu of the drop-down
  bool opensSubmenu = false;  // it has a submenu of its own, open or not
};

// The item that arrow keys act on: the highlighted one of the deepest open menu that has one. It is
// read from the menus themselves, since not every system reports each move of the highlight (closing
// a submenu with Left, say, reports none).
KeyboardItem FindKeyboardItem(HMENU dropDown) {
  const std::vector<HMENU> open = OpenPopupMenus();
  KeyboardItem found;
  for (HMENU menu = dropDown; menu;) {
    const int item = HighlightedItem(menu);
    if (item < 0) break;
    const HMENU submenu = GetSubMenu(menu, item);
    found = {menu != dropDown, submenu != nullptr};
    menu = submenu && std::find(open.begin(), open.end(), submenu) != open.end() ? submenu : nullptr;
  }
  return found;
}
}  // namespace

// While a drop-down is open the system runs its own message loop; this thread hook lets the menu bar
// see the mouse reach another title and the arrow keys that leave the drop-down sideways.
class CommandBarControl::MenuFilter {
 public:
  explicit MenuFilter(CommandBarControl& owner)
      : previous_(std::exchange(active_, &owner)),
        hook_(SetWindowsHookExW(WH_MSGFILTER, &MenuFilter::Procedure, nullptr, GetCurrentThreadId())) {}
  ~MenuFilter() {
    if (hook_) UnhookWindowsHookEx(hook_);
    active_ = previous_;
  }
  MenuFilter(const MenuFilter&) = delete;
  MenuFilter& operator=(const MenuFilter&) = delete;

 private:
  static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    if (code == MSGF_MENU && active_) {
      RunReportingFailures([&] { handled = active_->OnMenuMessage(*reinterpret_cast<const MSG*>(lParam)); });
    }
    return handled ? TRUE : CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline CommandBarControl* active_ = nullptr;
  CommandBarControl* previous_;
  HHOOK hook_;
};

void CommandBarControl::Paint(HDC dc, const RECT& area) {
  Panel::Paint(dc, area);
  if (!mainMenu_ || !toolbar_) return;
  const ScopedSelect font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < titleRects_.size(); ++i) {
    RECT title = titleRects_[i];
    const int index = static_cast<int>(i);
    COLORREF text = GetSysColor(COLOR_MENUTEXT);
    if (index == trackedTitle_) {
      FillRect(dc, &title, GetSysColorBrush(COLOR_HIGHLIGHT));
      text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (index == hotTitle_) {
      FrameRect(dc, &title, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    SetTextColor(dc, text);
    const std::wstring& caption = TitleCaption(index);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &title,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void CommandBarControl::LayOutTitles() {
  titleRects_.clear();
  RECT client;
  GetClientRect(hwnd(), &client);
  const WindowDC dc(hwnd());
  const ScopedSelect font(dc.get(), font_.get());
  const int padding = TwipsToPixels(kTitlePaddingTwips, dpi_);
  int left = TwipsToPixels(kTitleMarginTwips, dpi_);
  for (const Button* button : toolbar_->Buttons()) {
    const std::wstring& caption = TitleText(*button);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &size);
    const int right = left + size.cx + 2 * padding;
    titleRects_.push_back({left, 0, right, client.bottom});
    left = right;
  }
}

int CommandBarControl::TitleAt(POINT client) const {
  for (size_t i = 0; i < titleRects_.size(); ++i) {
    if (PtInRect(&titleRects_[i], client)) return static_cast<int>(i);
  }
  return -1;
}

int CommandBarControl::TitleAtScreen(POINT screen) const {
  ScreenToClient(hwnd(), &screen);
  return TitleAt(screen);
}

const std::wstring& CommandBarControl::TitleCaption(int title) const {
  return TitleText(toolbar_->Buttons().Item(title + 1));
}

void CommandBarControl::SetHot(int title) {
  if (title == hotTitle_) return;
  hotTitle_ = title;
  InvalidateRect(hwnd(), nullptr, TRUE);
  AnnounceKeyboardTitle();
}

bool CommandBarControl::MouseMovedTo(POINT screen) {
  if (screen.x == lastMouse_.x && screen.y == lastMouse_.y) return false;
  lastMouse_ = screen;
  return true;
}

void CommandBarControl::OpenDropDowns(int title, bool byKeyboard) {
  Button* chosen = nullptr;
  nextTitle_ = title;
  nextByKeyboard_ = byKeyboard;
  while (nextTitle_ >= 0 && !chosen) {
    const int current = std::exchange(nextTitle_, -1);
    Button& titleButton = toolbar_->Buttons().Item(current + 1);
    // A title without a drop-down is a command of its own.
    chosen = titleButton.DropDown() ? TrackDropDown(current, *titleButton.DropDown(), nextByKeyboard_) : &titleButton;
  }
  trackedTitle_ = -1;
  POINT cursor;
  GetCursorPos(&cursor);
  SetHot(keyboardMode_ ? hotTitle_ : TitleAtScreen(cursor));
  InvalidateRect(hwnd(), nullptr, TRUE);
  if (!chosen) {
    // Back from a drop-down closed with Escape, the title has the keyboard again.
    AnnounceKeyboardTitle();
    return;
  }
  LeaveKeyboardMode();
  ClickButton(*chosen);
}

Button* CommandBarControl::TrackDropDown(int title, const Bar& bar, bool byKeyboard) {
  const std::shared_ptr<const MenuIcons> icons = menuIcons_;
  const UniqueMenu menu = BuildPopupMenu(bar, *icons);
  trackedTitle_ = title;
  hotTitle_ = title;
  InvalidateRect(hwnd(), nullptr, TRUE);
  UpdateWindow(hwnd());
  rootPopup_ = menu.get();
  highlightByKeyboard_ = byKeyboard;
  RECT exclude = titleRects_[static_cast<size_t>(title)];
  MapWindowPoints(hwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&exclude), 2);
  TPMPARAMS params{sizeof(params), exclude};
  // Opened from the keyboard, the drop-down starts with its first item selected.
  if (byKeyboard) PostMessageW(hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  UINT chosen = 0;
  {
    const MenuFilter filter(*this);
    chosen = static_cast<UINT>(
        TrackPopupMenuEx(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL | TPM_LEFTBUTTON | TPM_RETURNCMD,
                         exclude.left, exclude.bottom, hwnd(), &params));
  }
  menuToolTip_.Hide();
  rootPopup_ = nullptr;
  const int position = static_cast<int>(chosen);
  return position >= 1 && position <= Buttons().Count() ? &Buttons().Item(position) : nullptr;
}

bool CommandBarControl::OnMenuMessage(const MSG& message) {
  const int count = static_cast<int>(titleRects_.size());
  switch (message.message) {
    case WM_MOUSEMOVE: {
      if (!MouseMovedTo(message.pt)) return false;
      highlightByKeyboard_ = false;
      const int title = TitleAtScreen(message.pt);
      if (title >= 0 && title != trackedTitle_) SwitchDropDown(title, false);
      return false;
    }
    case WM_LBUTTONDOWN:
      // A click on the open title closes its drop-down and does not open it again.
      if (TitleAtScreen(message.pt) != trackedTitle_) return false;
      EndMenu();
      return true;
    case WM_KEYDOWN: {
      highlightByKeyboard_ = true;
      if (message.wParam != VK_LEFT && message.wParam != VK_RIGHT) return false;
      const KeyboardItem item = FindKeyboardItem(rootPopup_);
      switch (ArrowInDropDown(message.wParam == VK_RIGHT, item.inSubmenu, item.opensSubmenu)) {
        case DropDownArrow::PreviousTitle:
          SwitchDropDown((trackedTitle_ + count - 1) % count, true);
          return true;
        case DropDownArrow::NextTitle:
          SwitchDropDown((trackedTitle_ + 1) % count, true);
          return true;
        case DropDownArrow::ToMenu:
          return false;
      }
      return false;
    }
    default:
      return false;
  }
}

void CommandBarControl::SwitchDropDown(int title, bool byKeyboard) {
  nextTitle_ = title;
  nextByKeyboard_ = byKeyboard;
  if (byKeyboard) hotTitle_ = title;
  EndMenu();
}

void CommandBarControl::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
  if (flags == 0xFFFF && !menu) {  // the menu is closing
    menuToolTip_.Hide();
    return;
  }
  // A submenu's item reports its position, not a command id; none of those has a tip.
  const bool command = (flags & (MF_POPUP | MF_SEPARATOR)) == 0 && item >= 1 &&
                       static_cast<int>(item) <= Buttons().Count();
  static const std::wstring none;
  menuToolTip_.Highlight(menu, item, command ? Buttons().Item(static_cast<int>(item)).ToolTip() : none,
                         highlightByKeyboard_);
}

void CommandBarControl::ToggleKeyboardMode() {
  if (keyboardMode_) {
    LeaveKeyboardMode();
  } else {
    EnterKeyboardMode();
  }
}

void CommandBarControl::EnterKeyboardMode() {
  if (!mainMenu_ || titleRects_.empty()) return;
  focusBeforeKeyboardMode_ = GetFocus();
  SetKeyboardMode(true);
  SetFocus(hwnd());
  hotTitle_ = -1;
  SetHot(0);
}

void CommandBarControl::LeaveKeyboardMode() {
  if (!keyboardMode_) return;
  SetKeyboardMode(false);
  SetHot(-1);
  if (GetFocus() == hwnd()) ReturnFocus();
}

// Announced as a native menu bar announces it: the menu starts, each title that takes the keyboard
// highlight takes the focus, the menu ends. The events name this window's client object, where
// clients find the titles.
void CommandBarControl::SetKeyboardMode(bool on) {
  if (on == keyboardMode_) return;
  keyboardMode_ = on;
  NotifyWinEvent(on ? EVENT_SYSTEM_MENUSTART : EVENT_SYSTEM_MENUEND, hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

int CommandBarControl::KeyboardTitle() const { return keyboardMode_ && !IsTrackingDropDown() ? hotTitle_ : -1; }

void CommandBarControl::AnnounceKeyboardTitle() const {
  if (KeyboardTitle() >= 0) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd(), OBJID_CLIENT, KeyboardTitle() + 1);
}

void CommandBarControl::ReturnFocus() {
  // Back to the control that had the keyboard before, or else to the window's first one that takes it.
  const HWND root = GetAncestor(hwnd(), GA_ROOT);
  HWND target = focusBeforeKeyboardMode_;
  if (target == hwnd() || !IsChild(root, target)) target = GetNextDlgTabItem(root, hwnd(), FALSE);
  if (target && target != hwnd()) SetFocus(target);
}

bool CommandBarControl::OnMenuBarKey(UINT key) {
  const int count = static_cast<int>(titleRects_.size());
  switch (key) {
    case VK_LEFT:
      SetHot((hotTitle_ + count - 1) % count);
      return true;
    case VK_RIGHT:
      SetHot((hotTitle_ + 1) % count);
      return true;
    case VK_HOME:
      SetHot(0);
      return true;
    case VK_END:
      SetHot(count - 1);
      return true;
    case VK_RETURN:
    case VK_DOWN:
    case VK_UP:
      OpenDropDowns(hotTitle_, true);
      return true;
    case VK_ESCAPE:
      LeaveKeyboardMode();
      return true;
    default:
      return false;
  }
}
