#include "win/SearchBox.h"

#include <commctrl.h>

#include "win/Failure.h"

namespace {
constexpr UINT_PTR kSearchBoxSubclass = 0x5342;

bool IsEnterOrEsc(WPARAM key) { return key == VK_RETURN || key == VK_ESCAPE; }

// The dialog manager asks before it turns Enter and Esc into the default and cancel buttons.
bool AsksAboutEnterOrEsc(LPARAM message) {
  const auto* asked = reinterpret_cast<const MSG*>(message);
  return asked && asked->message == WM_KEYDOWN && IsEnterOrEsc(asked->wParam);
}
}  // namespace

SearchBox::~SearchBox() {
  if (hwnd() && IsWindow(hwnd())) RemoveWindowSubclass(hwnd(), &SearchBox::Subclass, kSearchBoxSubclass);
}

void SearchBox::Create(HWND parent, const std::wstring& name) {
  name_ = name;
  Edit::Create(parent, {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE});
  ShowWindow(hwnd(), SW_HIDE);
  SendMessageW(hwnd(), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(name_.c_str()));
  SetWindowSubclass(hwnd(), &SearchBox::Subclass, kSearchBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
}

// Guarded as a window procedure is: after a failure the message counts as handled.
LRESULT CALLBACK SearchBox::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box) {
  return AnswerReportingFailures(SystemCallback::SearchBoxKeys, LRESULT{0}, [&] {
    return reinterpret_cast<SearchBox*>(box)->OnMessage(window, message, wParam, lParam);
  });
}

LRESULT SearchBox::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      const LRESULT answer = DefSubclassProc(window, message, wParam, lParam);
      return AsksAboutEnterOrEsc(lParam) ? answer | DLGC_WANTALLKEYS : answer;
    }
    case WM_KEYDOWN:
      if (onKey_ && onKey_(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_CHAR:
      // A single-line box beeps at the characters of Enter and Esc, which the key press has acted on.
      if (IsEnterOrEsc(wParam)) return 0;
      break;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == OBJID_CLIENT)
        return accessible_.Answer(window, wParam, lParam, [&] { return new NamedClientAccessible(window, name_); });
      break;
    case WM_DESTROY:
      accessible_.Disconnect();
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, &SearchBox::Subclass, kSearchBoxSubclass);
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}
