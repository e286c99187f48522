#pragma once
#include <windows.h>

// Base of every window class of the program. One static procedure per class attaches the C++ object
// at WM_NCCREATE and forwards every message to HandleMessage. Nothing thrown gets past it: a failure
// goes to the error report and the message counts as handled.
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

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  // Called after WM_NCDESTROY, when the handle is gone.
  virtual void OnDestroyed() {}
  // Destroys the window, with its children, without passing it any more messages. A window that gives
  // its controls fonts it owns calls this from its destructor, so the controls go before the fonts do.
  void DestroyDetached();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

// Runs a handler body with the same guarantee as the window procedure: failures go to the error report.
template <typename Body>
void RunReportingFailures(Body&& body);

#include "win/Failure.h"

template <typename Body>
void RunReportingFailures(Body&& body) {
  try {
    body();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}
