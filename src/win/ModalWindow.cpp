#include "win/ModalWindow.h"

#include "win/Geometry.h"
#include "win/MessageLoop.h"

ModalWindow::~ModalWindow() { ReturnInputToOwner(); }

void ModalWindow::RunModalLoop() {
  const int quitCode = RunMessageLoopWhile(hwnd());
  if (!hwnd()) return;
  Unload();
  PostQuitMessage(quitCode);
}

void ModalWindow::Unload() {
  ReturnInputToOwner();
  if (hwnd()) DestroyWindow(hwnd());
}

void ModalWindow::ShowModal() {
  // EnableWindow answers whether the owner was disabled already; then it stays so afterwards.
  const HWND window = owner();
  if (!EnableWindow(window, FALSE)) disabledOwner_ = window;
  ShowWindow(hwnd(), SW_SHOW);
}

void ModalWindow::CentreOverOwner() { CentreOver(WindowRectOf(owner()), WorkAreaOf(owner())); }

void ModalWindow::ReturnInputToOwner() {
  if (disabledOwner_) EnableWindow(disabledOwner_, TRUE);
  disabledOwner_ = nullptr;
}

void ModalWindow::CreateOkButton(PushButton& button, HWND parent, const wchar_t* caption) {
  button.Create(parent, {L"BUTTON", caption, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK});
  button.SetClickHandler([this] { OnOk(); });
}

void ModalWindow::CreateCancelButton(PushButton& button, HWND parent, const wchar_t* caption, const Rect& place) {
  button.Create(parent, {L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, 0, IDCANCEL, place});
  button.SetClickHandler([this] { OnCancel(); });
}

void ModalWindow::OnOk() { Unload(); }
void ModalWindow::OnCancel() { Unload(); }

void ModalWindow::OnCommand(int id, HWND, UINT) {
  // The dialog keyboard sends Esc as IDCANCEL whether or not there is a Cancel button.
  if (id == IDOK)
    OnOk();
  else if (id == IDCANCEL && GetDlgItem(hwnd(), IDCANCEL))
    OnCancel();
}

void ModalWindow::OnClose() { OnCancel(); }

void ModalWindow::OnMoveLoop(bool entering) {
  userMoving_ = entering;
  TopLevelWindow::OnMoveLoop(entering);
}

LRESULT ModalWindow::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DM_GETDEFID) return MAKELRESULT(IDOK, DC_HASDEFID);
  return TopLevelWindow::OnOtherMessage(message, wParam, lParam);
}
