#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "win/Controls.h"
#include "win/Handles.h"
#include "win/ModalWindow.h"

// The own text editor: the stored own text, cleaned, in a multi-line box, confirmed with ОК or Enter and
// left with Отмена, Esc or the close box. Ctrl+Enter breaks a line, as in any dialog's multi-line box,
// and Tab moves on from the box. It lives for one showing and writes nothing itself.
class frmOwnText : public ModalWindow {
 public:
  frmOwnText() = default;
  ~frmOwnText() override;

  // Creates the window over `owner` showing `text`, takes input away from the owner and shows it.
  void Load(HWND owner, const std::wstring& text);
  // The box's text when ОК closed the window; nothing while it is open or after a cancel.
  const std::optional<std::wstring>& confirmed() const { return confirmed_; }

  // The controls, by their designed names.
  HWND lblText() const { return lblText_.hwnd(); }
  HWND txtText() const { return txtText_.hwnd(); }
  HWND cmdOk() const { return cmdOk_.hwnd(); }
  HWND cmdCancel() const { return cmdCancel_.hwnd(); }

 protected:
  COLORREF SurfaceColour() const override;
  void OnDpiTaken() override;
  HBRUSH OnControlColour(HDC dc, HWND control) override;
  void OnSetFocus() override;
  void OnOk() override;

 private:
  void CreateControls();
  void ApplyFont();
  void LayOut();

  Label lblText_;
  Edit txtText_;
  PushButton cmdOk_;
  PushButton cmdCancel_;
  UniqueFont font_;
  std::optional<std::wstring> confirmed_;
};

// Shows the editor modally over `owner` with the stored own text, cleaned, and returns once it has
// closed: the text confirmed, or nothing when the user cancelled.
std::optional<std::wstring> EditOwnText(HWND owner);
