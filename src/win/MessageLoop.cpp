#include "win/MessageLoop.h"

#include "win/StartupTrace.h"

void DispatchOneMessage(MSG& message) {
  // Tab and arrow navigation between the controls of whichever top-level window has them.
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (!root || !IsDialogMessageW(root, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  TraceDispatched(message);
}

void PumpPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Posted again because PeekMessageW has already removed it: the outer GetMessageW loop must
      // still see the quit and its exit code.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchOneMessage(message);
  }
}

int RunMessageLoopWhile(HWND window) {
  MSG message;
  while (IsWindow(window)) {
    TraceIdleIfNothingWaits();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) return got == 0 ? static_cast<int>(message.wParam) : 1;
    DispatchOneMessage(message);
  }
  return 0;
}
