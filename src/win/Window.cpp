/*
 * Binds a C++ object to a Win32 window and turns the window's messages into virtual calls.
 * CreateBound hands the object to CreateWindowExW, Procedure stores it in the window's user data
 * at WM_NCCREATE and finds it there for later messages, and Dispatch unpacks the parameters for
 * the matching handler. The message in progress is kept in current_, from which Default and
 * ForwardToParent pass it on unchanged, so both may be called only while a message is being
 * handled.
 */
#include "win/Window.h"

#include <windowsx.h>

#include <utility>

#include "win/Controls.h"
#include "win/Dpi.h"
#include "win/Failure.h"
#include "win/Handles.h"

Window::~Window() { DestroyDetached(); }

// Cuts the tie before destroying the window: DestroyWindow sends WM_DESTROY and WM_NCDESTROY
// before it returns, and with the user data cleared they go to DefWindowProcW instead of the
// handlers of an object whose derived part may be gone. Procedure therefore misses the end of this
// window, so its release is counted here. Without a window the call does nothing.
void Window::DestroyDetached() {
  if (hwnd_) {
    const HWND window = hwnd_;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    DestroyWindow(window);
    CountHandleReleased(HandleKind::Window);
  }
}

void Window::CreateBound(const ClassSpec& classInfo, DWORD exStyle, DWORD style, const wchar_t* title, int x, int y,
                         int width, int height, HWND parent, HMENU idOrMenu) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{sizeof(existing)};
  // A class is registered with its first window. Later windows of the same name share it, so a
  // different icon, cursor or style in their ClassSpec has no effect.
  if (!GetClassInfoExW(instance, classInfo.name, &existing)) {
    WNDCLASSEXW windowClass{sizeof(windowClass)};
    windowClass.style = classInfo.style;
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = classInfo.icon;
    windowClass.hCursor = classInfo.cursor;
    windowClass.hbrBackground = classInfo.background;
    windowClass.lpszClassName = classInfo.name;
    if (!RegisterClassExW(&windowClass)) ThrowLastError();
  }
  // Procedure sets hwnd_ during this call, and handlers can run before it returns. The result is
  // needed only to detect failure.
  if (!CreateWindowExW(exStyle, classInfo.name, title, style, x, y, width, height, parent, idOrMenu, instance, this))
    ThrowLastError();
}

LRESULT Window::Default() { return DefWindowProcW(hwnd_, current_->id, current_->wParam, current_->lParam); }

LRESULT Window::ForwardToParent() {
  return SendMessageW(GetParent(hwnd_), current_->id, current_->wParam, current_->lParam);
}

// Unless overridden, each handler here gives the message to DefWindowProcW. An override that still
// wants that has to call Default itself.
void Window::OnSize(UINT, int, int) { Default(); }
void Window::OnPaint() { Default(); }
void Window::OnPrintClient(HDC) { Default(); }
bool Window::OnEraseBackground(HDC) { return Default() != 0; }
void Window::OnCommand(int, HWND, UINT) { Default(); }
LRESULT Window::OnNotify(const NMHDR&) { return Default(); }
HBRUSH Window::OnControlColour(HDC, HWND) { return reinterpret_cast<HBRUSH>(Default()); }
void Window::OnDrawItem(const DRAWITEMSTRUCT&) { Default(); }
void Window::OnTimer(UINT_PTR) { Default(); }
void Window::OnDropFiles(HDROP) { Default(); }
bool Window::OnCopyData(HWND, const COPYDATASTRUCT&) { return Default() != 0; }
void Window::OnActivate(UINT, bool, HWND) { Default(); }
void Window::OnSetFocus() { Default(); }
void Window::OnKillFocus() { Default(); }
UINT Window::OnGetDialogCode() { return static_cast<UINT>(Default()); }
LRESULT Window::OnGetObject(WPARAM, LPARAM) { return Default(); }
bool Window::OnQueryEndSession() { return Default() != 0; }
void Window::OnEndSession(bool) { Default(); }
void Window::OnClose() { Default(); }
void Window::OnDestroy() { Default(); }
void Window::OnMouseMove(POINT) { Default(); }
void Window::OnMouseLeave() { Default(); }
void Window::OnLeftButtonDown(POINT) { Default(); }
void Window::OnKeyDown(UINT) { Default(); }
void Window::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void Window::OnUninitMenuPopup(HMENU) { Default(); }
void Window::OnMoveLoop(bool) { Default(); }
void Window::OnSystemColoursChanged() { Default(); }
void Window::OnSettingChange(UINT, const wchar_t*) { Default(); }
void Window::OnSystemCommand(UINT, LPARAM) { Default(); }
void Window::OnDpiChanged(int, const RECT&) { Default(); }
LRESULT Window::OnOtherMessage(UINT, WPARAM, LPARAM) { return Default(); }

// A control that has a brush of its own wins; a null brush leaves the choice to the window's
// handler.
HBRUSH Window::ControlColours(HDC dc, HWND control) {
  const Control* own = Control::Of(control);
  if (const HBRUSH brush = own ? own->OnColours(dc) : nullptr) return brush;
  return OnControlColour(dc, control);
}

LRESULT Window::Dispatch(const Message& message) {
  const WPARAM wParam = message.wParam;
  const LPARAM lParam = message.lParam;
  // Used by the mouse and context menu messages alone. The macros keep the sign, which matters on
  // a monitor left of the primary one: an x of -10 would read as 65526 through LOWORD.
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message.id) {
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT:
      OnPrintClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_COMMAND:
      // A control of the program's own handles what it says; the window hears the others (and menus).
      if (Control* control = Control::Of(reinterpret_cast<HWND>(lParam)))
        control->OnCommand(HIWORD(wParam));
      else
        OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      // An answer from the control is final, even when it is zero. Only when it gives none does
      // the window's own handler run.
      if (Control* control = Control::Of(header.hwndFrom))
        if (const auto answer = control->OnNotify(header)) return *answer;
      return OnNotify(header);
    }
    case WM_CONTEXTMENU: {
      const Control* control = Control::Of(reinterpret_cast<HWND>(wParam));
      // A menu asked for by keyboard comes with the point -1, -1. When no control takes the
      // request, default processing can pass it up to the parent window.
      if (!control || !control->OnContextMenu(point)) return Default();
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return reinterpret_cast<LRESULT>(ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_DRAWITEM: {
      // A menu item's "window" is its menu, which leads to no control.
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const Control* own = item.CtlType == ODT_MENU ? nullptr : Control::Of(item.hwndItem);
      // The window's handler is the fallback for menus, for controls without a wrapper and for
      // wrappers that decline to draw.
      if (!own || !own->OnDrawItem(item)) OnDrawItem(item);
      return TRUE;
    }
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_ACTIVATE:
      // The high word tells whether the window is minimised.
      OnActivate(LOWORD(wParam), HIWORD(wParam) != 0, reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus();
      return 0;
    case WM_GETDLGCODE:
      return OnGetDialogCode();
    case WM_GETOBJECT:
      return OnGetObject(wParam, lParam);
    case WM_QUERYENDSESSION:
      return OnQueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION:
      OnEndSession(wParam != FALSE);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(point);
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(point);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam));
      return 0;
    case WM_MENUSELECT:
      OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      return 0;
    case WM_UNINITMENUPOPUP:
      OnUninitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      // Both ends of a move or size loop arrive here, with true for its start.
      OnMoveLoop(message.id == WM_ENTERSIZEMOVE);
      return 0;
    case WM_SYSCOLORCHANGE:
      OnSystemColoursChanged();
      return 0;
    case WM_SETTINGCHANGE:
      OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<const wchar_t*>(lParam));
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits itself, so they are masked off before commands are
      // compared: dragging the title bar sends 0xF012, which becomes 0xF010, SC_MOVE.
      OnSystemCommand(static_cast<UINT>(wParam & 0xFFF0), lParam);
      return 0;
    case WM_DPICHANGED:
      // The low word is the horizontal DPI, which equals the vertical one. The rectangle is valid
      // only during this message.
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_COPYDATA:
      return OnCopyData(reinterpret_cast<HWND>(wParam), *reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE
                                                                                                          : FALSE;
    default:
      return OnOtherMessage(message.id, wParam, lParam);
  }
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* self = nullptr;
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
    self = static_cast<Window*>(creation->lpCreateParams);
    // Set before the message is dispatched, so that handlers can use the window while it is still
    // being created.
    self->hwnd_ = window;
    if (!(creation->style & WS_CHILD)) ScaleFrameWithDpi(window);
    CountHandleCreated(HandleKind::Window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE, and others after the object
  // has been detached. Neither has an object to go to.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);

  LRESULT result = 0;
  const Message current{message, wParam, lParam};
  // Handlers can cause further messages to the same window, which come through here before the
  // outer one is finished. Moving the window in OnDpiChanged brings a nested WM_SIZE, for
  // instance; putting the outer message back afterwards lets a later Default call still pass on
  // WM_DPICHANGED.
  const Message* outer = std::exchange(self->current_, &current);
  // The result is assigned only if Dispatch returns, so a handler that throws leaves it at 0. The
  // object has to outlive its handlers, as its members are used again after this call.
  RunReportingFailures([&] { result = self->Dispatch(current); });
  self->current_ = outer;
  // The last message of a window that was destroyed while still bound, whether by its parent or by
  // a call to DestroyWindow. Clearing hwnd_ after the handler has run keeps the destructor from
  // destroying the window or counting its release a second time.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    CountHandleReleased(HandleKind::Window);
  }
  return result;
}
