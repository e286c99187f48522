#include "commands/MenuToolTip.h"

#include <commctrl.h>

#include "commands/core/ToolTipPlacement.h"
#include "win/Controls.h"
#include "win/Dpi.h"
#include "win/Geometry.h"

namespace {
constexpr UINT_PTR kDelayTimer = 0x4D54;
constexpr UINT_PTR kToolId = 1;
// Long tips wrap at this width rather than run across the screen.
constexpr int kMaxWidthTwips = 4500;

// The item's place on the screen, found by its command id; false when the menu is not shown.
bool ItemRect(HMENU menu, UINT item, RECT& rect) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    if (GetMenuItemID(menu, position) == item)
      return GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &rect);
  }
  return false;
}
}  // namespace

void MenuToolTip::Highlight(HMENU menu, UINT item, const std::wstring& text, bool byKeyboard) {
  if (menu == menu_ && item == item_ && text == text_ && !text.empty()) return;
  Hide();
  if (text.empty()) return;
  CreateWindowOnce();
  menu_ = menu;
  item_ = item;
  text_ = text;
  if (byKeyboard) {
    Show();
    return;
  }
  const auto delay = static_cast<UINT>(SendMessageW(window_.get(), TTM_GETDELAYTIME, TTDT_INITIAL, 0));
  SetTimer(owner_, kDelayTimer, delay, nullptr);
}

void MenuToolTip::Hide() {
  KillTimer(owner_, kDelayTimer);
  menu_ = nullptr;
  item_ = 0;
  text_.clear();
  if (!shown_) return;
  shown_ = false;
  TTTOOLINFOW tool = Tool();
  SendMessageW(window_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

bool MenuToolTip::OnTimer(UINT_PTR timer) {
  if (timer != kDelayTimer) return false;
  KillTimer(owner_, kDelayTimer);
  if (menu_) Show();
  return true;
}

void MenuToolTip::CreateWindowOnce() {
  if (window_) return;
  const HWND window =
      CreateControl(GetAncestor(owner_, GA_ROOT), {TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                                   WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
  window_.reset(window);
  TTTOOLINFOW tool = Tool();
  SendMessageW(window, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SetMaximumWidth();
}

void MenuToolTip::SetDpi(int dpi) {
  dpi_ = dpi;
  if (window_) SetMaximumWidth();
}

void MenuToolTip::SetMaximumWidth() {
  SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, TwipsToPixels(kMaxWidthTwips, dpi_));
}

TTTOOLINFOW MenuToolTip::Tool() {
  TTTOOLINFOW tool{sizeof(tool)};
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner_;
  tool.uId = kToolId;
  tool.lpszText = text_.data();
  return tool;
}

void MenuToolTip::Show() {
  RECT item{};
  if (!ItemRect(menu_, item_, item)) return;
  TTTOOLINFOW tool = Tool();
  SendMessageW(window_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  // The tip knows its size only once it shows its text, and comctl32 versions differ in where they put
  // the frame for a tracking point and in how they keep it on the screen: shown near its place first,
  // then moved exactly where it belongs.
  SendMessageW(window_.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(item.right, item.top));
  SendMessageW(window_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  shown_ = true;
  const Rect tip = WindowRectOf(window_.get());
  const Rect workArea = MonitorRectsOf(MonitorFromRect(&item, MONITOR_DEFAULTTONEAREST)).workArea;
  PlaceFrame(window_.get(), PlaceBesideItem(ToRect(item), tip.width(), tip.height(), workArea));
}

void MenuToolTip::MenuClosed(HMENU menu) {
  if (menu == menu_) Hide();
}
