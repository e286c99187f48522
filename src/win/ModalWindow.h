#pragma once
#include <windows.h>

#include "win/Controls.h"
#include "win/TopLevelWindow.h"

// A dialog shown modally over its owner: the owner takes no input while it is shown, and Enter and Esc
// are its OK and Cancel, as in every Windows dialog. Enter presses the default button, which answers to
// IDOK; Esc is the Cancel button's key (the child with IDCANCEL), so a dialog without one ignores it. The
// close box is Cancel. A dialog that gives its controls fonts it owns calls Unload from its destructor,
// so that the controls go before the fonts do.
class ModalWindow : public TopLevelWindow {
 public:
  // A fixed dialog frame with a close box only; owned and without WS_EX_APPWINDOW, so no taskbar button.
  static constexpr DWORD kDialogFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  static constexpr DWORD kDialogFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

  ~ModalWindow() override;

  // Runs the messages until the window has closed. A quit request ends the showing early: the window
  // goes, and the request is passed on, so that the outer loop ends too.
  void RunModalLoop();
  // Gives the owner its input back first, so that it is the window activated next, then destroys this one.
  void Unload();

 protected:
  // Takes input away from the owner and shows the window.
  void ShowModal();
  HWND owner() const { return GetWindow(hwnd(), GW_OWNER); }
  // Moves the window centred over its owner, kept inside the owner's work area.
  void CentreOverOwner();
  // While the user drags the window it stays where the drag puts it, though its DPI changes.
  bool userMoving() const { return userMoving_; }
  // The default button, IDOK, and the Cancel button, IDCANCEL, whose clicks run OnOk and OnCancel.
  void CreateOkButton(PushButton& button, HWND parent, const wchar_t* caption);
  void CreateCancelButton(PushButton& button, HWND parent, const wchar_t* caption, const Rect& place = {});

  // The default button or Enter: by default the dialog closes.
  virtual void OnOk();
  // The Cancel button, Esc where there is one, or the close box: the dialog closes, taking nothing.
  virtual void OnCancel();
  // IDOK and IDCANCEL from the dialog keyboard where no button of the program's sent them.
  void OnCommand(int id, HWND control, UINT code) override;
  void OnClose() override;
  void OnMoveLoop(bool entering) override;
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ReturnInputToOwner();

  HWND disabledOwner_ = nullptr;
  bool userMoving_ = false;
};
