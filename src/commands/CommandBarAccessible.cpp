// The menu bar as screen readers and automation see it: a menu bar whose titles are menu items.
#include <string>

#include "commands/CommandBarControl.h"

namespace {
// What Windows calls the default action of a native menu bar's title.
constexpr wchar_t kOpenAction[] = L"Открыть";
}  // namespace

class CommandBarControl::Accessible : public AccessibleObject {
 public:
  explicit Accessible(CommandBarControl& bar) : AccessibleObject(bar.hwnd()), bar_(bar) {}

 protected:
  long ChildCount() const override { return static_cast<long>(bar_.titleRects_.size()); }

  long Role(long child) const override { return child == CHILDID_SELF ? ROLE_SYSTEM_MENUBAR : ROLE_SYSTEM_MENUITEM; }

  std::wstring Name(long child) const override {
    return child == CHILDID_SELF ? std::wstring() : bar_.TitleCaption(Title(child));
  }

  long State(long child) const override {
    if (child == CHILDID_SELF) return 0;
    const int title = Title(child);
    long state = STATE_SYSTEM_FOCUSABLE;
    if (bar_.toolbar_->Buttons().Item(child).DropDown()) state |= STATE_SYSTEM_HASPOPUP;
    if (title == bar_.trackedTitle_) state |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_EXPANDED;
    // The one highlight is the mouse's outside keyboard mode.
    if (title == bar_.hotTitle_ && !bar_.keyboardMode_) state |= STATE_SYSTEM_HOTTRACKED;
    if (title == bar_.KeyboardTitle()) state |= STATE_SYSTEM_FOCUSED;
    return state;
  }

  std::wstring DefaultAction(long child) const override { return child == CHILDID_SELF ? std::wstring() : kOpenAction; }

  bool DoDefaultAction(long child) override {
    bar_.OpenTitleLater(Title(child));
    return true;
  }

  RECT ChildRect(long child) const override {
    RECT place = bar_.titleRects_[static_cast<size_t>(Title(child))];
    MapWindowPoints(bar_.hwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
    return place;
  }

  long ChildAt(POINT screen) const override { return bar_.TitleAtScreen(screen) + 1; }

  long FocusedChild() const override { return bar_.KeyboardTitle() + 1; }

 private:
  static int Title(long child) { return static_cast<int>(child) - 1; }

  CommandBarControl& bar_;
};

LRESULT CommandBarControl::OnGetObject(WPARAM flags, LPARAM objectId) {
  // Only the menu bar draws its own parts; the toolbar's container leaves them to the toolbar control.
  if (!mainMenu_ || !toolbar_) return Panel::OnGetObject(flags, objectId);
  return accessible_.Answer(hwnd(), flags, objectId, [this] { return new Accessible(*this); });
}

void CommandBarControl::OpenTitleLater(int title) {
  PostMessageW(hwnd(), kOpenTitleMessage, static_cast<WPARAM>(title), 0);
}

void CommandBarControl::OpenTitle(int title) {
  if (title < 0 || title >= static_cast<int>(titleRects_.size())) return;
  // Opened as from the keyboard, with the first item selected, so that a screen reader lands on it.
  if (!IsTrackingDropDown()) {
    OpenDropDowns(title, true);
  } else if (title != trackedTitle_) {
    SwitchDropDown(title, true);
  }
}
