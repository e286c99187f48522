/*
 * Makes a control from its description and either returns its window or throws, so callers need no
 * null check.
 */
#include "win/Controls.h"

#include "win/Failure.h"

HWND CreateControl(HWND parent, const ControlSpec& wanted) {
  const DWORD placing = (wanted.style & WS_POPUP) ? 0 : WS_CHILD | WS_VISIBLE;
  const HWND control = CreateWindowExW(wanted.exStyle, wanted.className, wanted.text, placing | wanted.style, 0, 0, 0,
                                       0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(wanted.id)),
                                       GetModuleHandleW(nullptr), nullptr);
  // Runs straight after the creation, while the thread's last error still belongs to it.
  if (!control) ThrowLastError();
  return control;
}
