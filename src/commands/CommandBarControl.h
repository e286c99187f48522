#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "commands/MenuIcons.h"
#include "commands/MenuToolTip.h"
#include "commands/core/CommandModel.h"
#include "win/Accessible.h"
#include "win/Handles.h"
#include "win/Panel.h"

// Raised for a click on a menu item or toolbar button and for its shortcut key, with the index of
// the control within the window's command-bar array; check and option marks have already changed.
using ButtonClickHandler = std::function<void(int index, const Button& button)>;

// A menu bar or toolbar showing one bar of buttons. As the window's menu bar (MainMenu) it draws the
// bar's titles itself and opens their bars as native popup menus; otherwise a standard toolbar shows
// the bar's buttons. All controls of a window share one button list and one bar list. The menu bar
// also tells screen readers and automation about its titles (CommandBarAccessible.cpp).
class CommandBarControl : public Panel {
 public:
  CommandBarControl();
  ~CommandBarControl() override;

  // `dpi`: the window's, until SetDpi tells another.
  void Create(HWND parent, int index, CommandLists& lists, ButtonClickHandler onButtonClick, int dpi);
  // The window has moved to `dpi`: the font, the titles and the toolbar are made again for it.
  void SetDpi(int dpi);

  int Index() const { return index_; }
  CommandLists& Lists() const { return *lists_; }
  ButtonList& Buttons() const { return lists_->buttons; }
  BarList& CommandBars() const { return lists_->bars; }

  bool MainMenu() const { return mainMenu_; }
  void SetMainMenu(bool mainMenu);
  // Icons of the drop-downs opened from this control, and of the buttons on the control itself.
  void SetMenuImageList(HIMAGELIST images);
  void SetToolbarImageList(HIMAGELIST images);
  const Bar* Toolbar() const { return toolbar_; }
  void SetToolbar(Bar& bar);

  // The standard toolbar that shows the bar when this is not a menu bar.
  HWND ToolbarWindow() const { return toolbarWindow_.get(); }
  // Menu-bar titles in client coordinates, one per button of the bar.
  const std::vector<RECT>& TitleRects() const { return titleRects_; }

  // Marks, then ButtonClick: what a click does.
  void ClickButton(Button& button);
  // The click of a shortcut key, left to the message loop: the keyboard hook that saw the key returns
  // first, and the command may run message loops of its own (the About window, the font read).
  void ClickButtonLater(const Button& button);
  // F10 or a lone Alt: the keyboard moves into the menu bar, or out again.
  void ToggleKeyboardMode();
  bool IsTrackingDropDown() const { return trackedTitle_ >= 0; }
  // The tool tip window of the highlighted drop-down item, once one has been shown.
  HWND MenuToolTipWindow() const { return menuToolTip_.Window(); }

  void Paint(HDC dc, const RECT& area) override;

 protected:
  void OnSize(UINT kind, int width, int height) override;
  void OnCommand(int id, HWND control, UINT code) override;
  LRESULT OnNotify(const NMHDR& header) override;
  void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;
  void OnUninitMenuPopup(HMENU menu) override;
  void OnTimer(UINT_PTR id) override;
  void OnMouseMove(POINT client) override;
  void OnMouseLeave() override;
  void OnLeftButtonDown(POINT client) override;
  void OnKeyDown(UINT key) override;
  UINT OnGetDialogCode() override;
  void OnSetFocus() override;
  void OnKillFocus() override;
  // The menu bar as screen readers and automation see it.
  LRESULT OnGetObject(WPARAM flags, LPARAM objectId) override;
  void OnDestroy() override;
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class MenuFilter;
  class Accessible;

  void Rebuild();
  void LayOut();
  void CreateFontForDpi();
  void CreateToolbarWindow();
  void LayOutTitles();
  int TitleAt(POINT client) const;
  int TitleAtScreen(POINT screen) const;
  const std::wstring& TitleCaption(int title) const;
  void SetHot(int title);
  bool MouseMovedTo(POINT screen);
  void OnClickLater(int position);

  void OpenDropDowns(int title, bool byKeyboard);
  Button* TrackDropDown(int title, const Bar& bar, bool byKeyboard);
  bool OnMenuMessage(const MSG& message);
  void SwitchDropDown(int title, bool byKeyboard);

  void EnterKeyboardMode();
  void LeaveKeyboardMode();
  void SetKeyboardMode(bool on);
  // The title with the keyboard highlight in keyboard mode, or -1; none while a drop-down has the keyboard.
  int KeyboardTitle() const;
  void AnnounceKeyboardTitle() const;
  void ReturnFocus();
  bool OnMenuBarKey(UINT key);

  // A click on the button at that place in the shared list; none for a place outside it.
  void ClickButtonAt(int position);

  // A title's drop-down, opened once the current message is done: asked for by an accessibility
  // client, which must not wait for the menu to close.
  void OpenTitleLater(int title);
  void OpenTitle(int title);
  static constexpr UINT kOpenTitleMessage = WM_APP + 1;
  static constexpr UINT kClickLaterMessage = WM_APP + 2;

  int index_ = 0;
  CommandLists* lists_ = nullptr;
  ButtonClickHandler onButtonClick_;
  bool mainMenu_ = false;
  // Shared with the drop-down open at the moment, which keeps the bitmaps it shows if the icons change.
  std::shared_ptr<const MenuIcons> menuIcons_ = std::make_shared<MenuIcons>();
  HIMAGELIST toolbarImages_ = nullptr;
  Bar* toolbar_ = nullptr;

  UniqueFont font_;
  int dpi_ = kDefaultDpi;
  UniqueWindow toolbarWindow_;
  std::vector<RECT> titleRects_;

  // Windows report the mouse as moved when windows appear or the focus changes; only real moves count.
  POINT lastMouse_{-1, -1};
  int hotTitle_ = -1;
  int trackedTitle_ = -1;  // whose drop-down is open
  int nextTitle_ = -1;     // the drop-down to open once the current one has closed
  bool nextByKeyboard_ = false;
  HMENU rootPopup_ = nullptr;
  bool highlightByKeyboard_ = false;  // the last input in an open drop-down was a key
  MenuToolTip menuToolTip_;
  bool keyboardMode_ = false;
  HWND focusBeforeKeyboardMode_ = nullptr;
  AccessibleSlot accessible_;
};
