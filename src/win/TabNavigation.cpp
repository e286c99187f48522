/*
 * Subclasses an edit box to change its answer to WM_GETDLGCODE, by which a control claims keys
 * from the dialog manager.
 */
#include "win/TabNavigation.h"

#include <commctrl.h>

#include "win/Failure.h"

namespace {
constexpr UINT_PTR kTabSubclass = 0x5442;

bool AsksAboutTab(LPARAM message) {
  const auto* asked = reinterpret_cast<const MSG*>(message);
  return asked && asked->message == WM_KEYDOWN && asked->wParam == VK_TAB;
}

// Guarded as a window procedure is: after a failure the message counts as handled.
LRESULT CALLBACK LeaveTabToDialogManager(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  return AnswerReportingFailures(SystemCallback::TabSubclass, LRESULT{0}, [&] {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &LeaveTabToDialogManager, kTabSubclass);
    const LRESULT answer = DefSubclassProc(window, message, wParam, lParam);
    // Both flags have to go, as DLGC_WANTALLKEYS alone would still claim Tab. Queries about other
    // keys, or without a message, keep the box's own answer.
    if (message == WM_GETDLGCODE && AsksAboutTab(lParam)) return answer & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    return answer;
  });
}
}  // namespace

void LetTabMoveOn(HWND edit) { SetWindowSubclass(edit, &LeaveTabToDialogManager, kTabSubclass, 0); }
