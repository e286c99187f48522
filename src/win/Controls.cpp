#include "win/Controls.h"

#include "win/Failure.h"

HWND CreateControl(HWND parent, const ControlSpec& spec) {
  const HWND control = CreateWindowExW(spec.exStyle, spec.className, spec.text, WS_CHILD | WS_VISIBLE | spec.style, 0,
                                       0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)),
                                       GetModuleHandleW(nullptr), nullptr);
  if (!control) ThrowLastError();
  return control;
}
