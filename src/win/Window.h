#pragma once
#include <windows.h>

#include <shellapi.h>

// Base of every window class of the program. One static procedure, every class's, attaches the C++
// object at WM_NCCREATE and unpacks every message it handles into a typed handler; a handler that is not
// overridden does what DefWindowProc does. What a child made as a `Control` says of itself (WM_COMMAND)
// goes to that control, and so does the question of its colours when it has colours of its own. Nothing
// thrown gets past the procedure: a failure goes to the error report and the message counts as handled.
class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

 protected:
  Window() = default;

  struct ClassSpec {
    const wchar_t* name;
    UINT style = 0;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = LoadCursor(nullptr, IDC_ARROW);
  };

  // Registers the class the first time and creates the window bound to this object.
  void CreateBound(const ClassSpec& classInfo, DWORD exStyle, DWORD style, const wchar_t* title, int x, int y,
                   int width, int height, HWND parent, HMENU idOrMenu = nullptr);
  // Destroys the window, with its children, without passing it any more messages. A window that gives
  // its controls fonts it owns calls this from its destructor, so the controls go before the fonts do.
  void DestroyDetached();

  // What DefWindowProc does with the message being handled.
  LRESULT Default();
  // The message being handled, sent on to the parent: a panel's children take their colours from the
  // top-level window.
  LRESULT ForwardToParent();

  // The typed handlers, one a message the program handles.
  // `kind` says how: SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED ...
  virtual void OnSize(UINT kind, int width, int height);
  virtual void OnPaint();
  virtual void OnPrintClient(HDC dc);
  // True when the background is erased.
  virtual bool OnEraseBackground(HDC dc);
  virtual void OnCommand(int id, HWND control, UINT code);
  virtual LRESULT OnNotify(const NMHDR& header);
  // A control's colours for the DC it draws with (WM_CTLCOLOR...), when the control has none of its own.
  virtual HBRUSH OnControlColour(HDC dc, HWND control);
  virtual void OnDrawItem(const DRAWITEMSTRUCT& item);
  virtual void OnTimer(UINT_PTR id);
  // `other` is the window losing or gaining activation in exchange, when Windows names it.
  virtual void OnActivate(UINT state, bool minimised, HWND other);
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  virtual UINT OnGetDialogCode();
  virtual LRESULT OnGetObject(WPARAM flags, LPARAM objectId);
  virtual bool OnQueryEndSession();
  virtual void OnEndSession(bool ending);
  virtual void OnClose();
  virtual void OnDestroy();
  virtual void OnMouseMove(POINT client);
  virtual void OnMouseLeave();
  virtual void OnLeftButtonDown(POINT client);
  virtual void OnKeyDown(UINT key);
  virtual void OnMenuSelect(UINT item, UINT flags, HMENU menu);
  virtual void OnUninitMenuPopup(HMENU menu);
  // The user starts (true) or ends (false) moving or sizing the window.
  virtual void OnMoveLoop(bool entering);
  virtual void OnSystemColoursChanged();
  // `action` is SystemParametersInfo's, or 0; `area` names what changed ("ImmersiveColorSet") or is null.
  virtual void OnSettingChange(UINT action, const wchar_t* area);
  // `command` without its low four bits, which the system uses itself; `detail` is the character for
  // SC_KEYMENU (0 for Alt or F10 alone) and the cursor's position for a choice with the mouse.
  virtual void OnSystemCommand(UINT command, LPARAM detail);
  virtual void OnDpiChanged(int dpi, const RECT& suggested);
  // Files dropped on a window that accepts them (WS_EX_ACCEPTFILES); the handler owns `drop`.
  virtual void OnDropFiles(HDROP drop);
  // What another process sent; whether the window took it.
  virtual bool OnCopyData(HWND sender, const COPYDATASTRUCT& data);
  // Every message without a handler of its own: the program's own messages and the dialog ones.
  virtual LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
  };
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(const Message& message);
  HBRUSH ControlColours(HDC dc, HWND control);

  HWND hwnd_ = nullptr;
  const Message* current_ = nullptr;
};
