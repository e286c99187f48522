// The floor of the details window: a bare window holding the program's list box (its style, size, font and
// names, the face chosen, the keyboard in it) that on Alt+Enter reads the face it was given through the
// program's own reader (dwrite.dll loaded and its factory made on the first, the same DirectWrite and GDI
// calls) and the program's rows of it, then shows a plain popup centred over it with a report-mode
// list-view of those rows and the two buttons, the bare window disabled meanwhile. Esc closes the popup.
//
//   fv_details_floor.exe FACE LIST_WIDTH LIST_HEIGHT
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "BareWindow.h"
#include "ProgressFloor.h"
#include "app/MainControls.h"
#include "core/Colours.h"
#include "fonts/FontDetailsReader.h"
#include "fonts/FontSource.h"
#include "win/Controls.h"
#include "win/Fonts.h"
#include "win/Geometry.h"

namespace {
constexpr wchar_t kClassName[] = L"DetailsFloor";
constexpr wchar_t kPopupClassName[] = L"DetailsFloorPopup";
// The details window's client size at 96 DPI and its list's and buttons' places in it.
constexpr SIZE kPopupClient{560, 400};
constexpr Rect kList{8, 8, 552, 355};
constexpr Rect kCopyButton{380, 367, 461, 392};
constexpr Rect kCloseButton{471, 367, 552, 392};
constexpr int kTitleColumnWidth = 160;
constexpr int kListId = 1;

constexpr int kMargin = 8;

std::wstring face;
std::vector<DetailRow> rows;
HWND popup = nullptr;
ListBox fontList;
UniqueFont font;

void OpenDetails(HWND owner) {
  rows = DetailRows(ReadFontDetails(face));
  constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, exStyle = WS_EX_DLGMODALFRAME;
  RECT outer{0, 0, kPopupClient.cx, kPopupClient.cy};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  const Size size{outer.right - outer.left, outer.bottom - outer.top};
  const Point at = CentreOver(WindowRectOf(owner), size, WorkAreaOf(owner));
  popup = CreateWindowExW(exStyle, kPopupClassName, L"Сведения о шрифте", style, at.x, at.y, size.width, size.height,
                          owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND list = CreateChild(
      popup,
      {WC_LISTVIEWW, L"", WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS, 0,
       kListId},
      kList);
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
  // The first row chosen, as the details window shows it.
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  const HWND buttons[] = {CreateChild(popup, {L"BUTTON", L"Копировать", BS_PUSHBUTTON, 0, 2}, kCopyButton),
                          CreateChild(popup, {L"BUTTON", L"Закрыть", BS_DEFPUSHBUTTON, 0, IDCANCEL}, kCloseButton)};
  for (const HWND control : {list, buttons[0], buttons[1]})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  // Modal, as the details window is: the owner takes no input while the popup is shown.
  EnableWindow(owner, FALSE);
  ShowWindow(popup, SW_SHOW);
  SetFocus(list);
}

bool IsLink(DWORD_PTR row) { return row < rows.size() && rows[row].isLink; }

// A link's text in the link colour, as the details window draws it; every other cell as the list does.
LRESULT DrawCell(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return IsLink(draw.nmcd.dwItemSpec) ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      draw.clrText = draw.iSubItem == 1 ? colour::kNavy : GetSysColor(COLOR_WINDOWTEXT);
      draw.clrTextBk = GetSysColor(COLOR_WINDOW);
      return CDRF_NEWFONT;
    default:
      return CDRF_DODEFAULT;
  }
}

LRESULT CALLBACK PopupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) popup = nullptr;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (message == WM_NOTIFY && header->idFrom == kListId && header->code == NM_CUSTOMDRAW)
    return DrawCell(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  // The list keeps the keyboard, as the program's does.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
    SetFocus(fontList.hwnd());
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Alt+Enter opens the popup, Esc closes it, as the program's accelerator and Cancel button do.
bool TakeKey(HWND window, const MSG& message) {
  if (message.message == WM_SYSKEYDOWN && message.wParam == VK_RETURN && !popup) {
    OpenDetails(window);
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && popup) {
    EnableWindow(window, TRUE);
    DestroyWindow(popup);
    return true;
  }
  return false;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 4) return 2;
  face = argv[1];
  const SIZE listSize{_wtoi(argv[2]), _wtoi(argv[3])};
  LocalFree(argv);

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (!RegisterBareClass(instance, PopupProcedure, kPopupClassName, COLOR_BTNFACE)) return 1;
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Details floor", COLOR_BTNFACE);
  if (!window) return 1;
  font = CreateDesignFont(kDefaultWindowFont, ScreenDpi());
  fontList.Create(window, kFontListControl);
  MoveTo(fontList.hwnd(), {kMargin, kMargin, kMargin + listSize.cx, kMargin + listSize.cy});
  fontList.SetFont(font.get());
  FillSortedList(fontList.hwnd(), SystemFontSource().ReadFontNames());
  SendMessageW(fontList.hwnd(), LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face.c_str()));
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
