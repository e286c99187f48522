// The floor of the details window: a bare window that on Alt+Enter reads the face it was given through
// the program's own reader (dwrite.dll loaded and its factory made on the first, the same DirectWrite and
// GDI calls) and the program's rows of it, then shows a plain popup with a report-mode list-view of those
// rows and the two buttons. Esc closes the popup.
//
//   fv_details_floor.exe FACE
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "BareWindow.h"
#include "fonts/FontDetailsReader.h"
#include "win/Controls.h"
#include "win/Fonts.h"

namespace {
constexpr wchar_t kClassName[] = L"DetailsFloor";
constexpr wchar_t kPopupClassName[] = L"DetailsFloorPopup";
// The details window's client size at 96 DPI and its list's and buttons' places in it.
constexpr SIZE kPopupClient{560, 400};
constexpr Rect kList{8, 8, 552, 355};
constexpr Rect kCopyButton{380, 367, 461, 392};
constexpr Rect kCloseButton{471, 367, 552, 392};
constexpr int kTitleColumnWidth = 160;

std::wstring face;
HWND popup = nullptr;
UniqueFont font;

void OpenDetails(HWND owner) {
  const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(face));
  constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, exStyle = WS_EX_DLGMODALFRAME;
  RECT outer{0, 0, kPopupClient.cx, kPopupClient.cy};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  popup = CreateWindowExW(exStyle, kPopupClassName, L"Сведения о шрифте", style, CW_USEDEFAULT, CW_USEDEFAULT,
                          outer.right - outer.left, outer.bottom - outer.top, owner, nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  const HWND list =
      CreateChild(popup, {WC_LISTVIEWW, L"", WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 0, 1}, kList);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{LVCF_TEXT | LVCF_WIDTH, 0, kTitleColumnWidth, const_cast<wchar_t*>(L"Свойство")};
  ListView_InsertColumn(list, 0, &column);
  column.cx = kList.width() - kTitleColumnWidth - 4;
  column.pszText = const_cast<wchar_t*>(L"Значение");
  ListView_InsertColumn(list, 1, &column);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    LVITEMW item{LVIF_TEXT, i};
    item.pszText = const_cast<wchar_t*>(rows[i].title.c_str());
    ListView_InsertItem(list, &item);
    ListView_SetItemText(list, i, 1, const_cast<wchar_t*>(rows[i].text.c_str()));
  }
  const HWND buttons[] = {CreateChild(popup, {L"BUTTON", L"Копировать", BS_PUSHBUTTON, 0, 2}, kCopyButton),
                          CreateChild(popup, {L"BUTTON", L"Закрыть", BS_DEFPUSHBUTTON, 0, IDCANCEL}, kCloseButton)};
  for (const HWND control : {list, buttons[0], buttons[1]})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  ShowWindow(popup, SW_SHOW);
  SetFocus(list);
}

LRESULT CALLBACK PopupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) popup = nullptr;
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// Alt+Enter opens the popup, Esc closes it, as the program's accelerator and Cancel button do.
bool TakeKey(HWND window, const MSG& message) {
  if (message.message == WM_SYSKEYDOWN && message.wParam == VK_RETURN && !popup) {
    OpenDetails(window);
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && popup) {
    DestroyWindow(popup);
    return true;
  }
  return false;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 2) return 2;
  face = argv[1];
  LocalFree(argv);

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (!RegisterBareClass(instance, PopupProcedure, kPopupClassName, COLOR_BTNFACE)) return 1;
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Details floor", COLOR_BTNFACE);
  if (!window) return 1;
  font = CreateDesignFont(kDefaultWindowFont, ScreenDpi());
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TakeKey(window, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
