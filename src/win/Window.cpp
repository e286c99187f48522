#include "win/Window.h"

#include "win/Dpi.h"
#include "win/Failure.h"
#include "win/Handles.h"

Window::~Window() { DestroyDetached(); }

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
  if (!CreateWindowExW(exStyle, classInfo.name, title, style, x, y, width, height, parent, idOrMenu, instance, this))
    ThrowLastError();
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* self = nullptr;
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
    self = static_cast<Window*>(creation->lpCreateParams);
    self->hwnd_ = window;
    if (!(creation->style & WS_CHILD)) ScaleFrameWithDpi(window);
    CountHandleCreated(HandleKind::Window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcW(window, message, wParam, lParam);

  LRESULT result = 0;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    ReportFailure(std::current_exception());
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    CountHandleReleased(HandleKind::Window);
    self->OnDestroyed();
  }
  return result;
}
