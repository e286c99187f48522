#include "win/Controls.h"

#include <vector>

#include "win/Failure.h"
#include "win/Fonts.h"

namespace {
// The property that leads from a control's handle to its wrapper.
constexpr wchar_t kWrapperProperty[] = L"FontViewer.Control";
}  // namespace

HWND CreateControl(HWND parent, const ControlSpec& wanted) {
  const DWORD placing = (wanted.style & WS_POPUP) ? 0 : WS_CHILD | WS_VISIBLE;
  const Rect& at = wanted.place;
  const HWND control = CreateWindowExW(
      wanted.exStyle, wanted.className, wanted.text, placing | wanted.style, at.left, at.top, at.width(), at.height(),
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(wanted.id)), GetModuleHandleW(nullptr), nullptr);
  if (!control) ThrowLastError();
  return control;
}

std::wstring ControlText(HWND control) {
  std::vector<wchar_t> text(GetWindowTextLengthW(control) + 1);
  GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// A parent destroyed first has taken the control, and its property, with it.
Control::~Control() {
  if (Of(hwnd_) != this) return;
  RemovePropW(hwnd_, kWrapperProperty);
  DestroyWindow(hwnd_);
}

void Control::Create(HWND parent, const ControlSpec& wanted) {
  hwnd_ = CreateControl(parent, wanted);
  if (!SetPropW(hwnd_, kWrapperProperty, this)) ThrowLastError();
}

void Control::SetFont(HFONT font) const { SetControlFont(hwnd_, font); }

Control* Control::Of(HWND handle) {
  return handle ? static_cast<Control*>(GetPropW(handle, kWrapperProperty)) : nullptr;
}

void Control::OnCommand(UINT) {}

std::optional<LRESULT> Control::OnNotify(const NMHDR&) { return std::nullopt; }

bool Control::OnContextMenu(POINT screen) const {
  if (!onContextMenu_) return false;
  onContextMenu_(screen);
  return true;
}

bool Control::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  if (!drawing_) return false;
  drawing_(item);
  return true;
}

int ListBox::Count() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0)); }
int ListBox::Selection() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0)); }
void ListBox::Select(int index) { SendMessageW(hwnd(), LB_SETCURSEL, index, 0); }

std::wstring ListBox::TextAt(int index) const {
  std::vector<wchar_t> text(SendMessageW(hwnd(), LB_GETTEXTLEN, index, 0) + 1);
  SendMessageW(hwnd(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

int ListBox::Add(const std::wstring& text) {
  const LRESULT place = SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return place < 0 ? -1 : static_cast<int>(place);
}

void ListBox::Append(const std::wstring& text) {
  SendMessageW(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBox::Clear() { SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0); }

void ListBox::OnCommand(UINT code) {
  if (code == LBN_SELCHANGE && onSelectionChange_) onSelectionChange_();
}

void ListView::Create(HWND parent, const std::vector<const wchar_t*>& columns, const Rect& place) {
  Control::Create(parent, {WC_LISTVIEWW, L"",
                           WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS,
                           0, 0, place});
  ListView_SetExtendedListViewStyle(hwnd(), LVS_EX_FULLROWSELECT);
  for (const wchar_t* title : columns) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(title);
    column.iSubItem = columns_;
    ListView_InsertColumn(hwnd(), columns_++, &column);
  }
}

int ListView::Count() const { return ListView_GetItemCount(hwnd()); }
int ListView::Selection() const { return ListView_GetNextItem(hwnd(), -1, LVNI_SELECTED); }

// The list is single-selection and has one focused row: choosing a row lets go of the old one by itself,
// and only choosing none clears every row.
void ListView::Select(int row) {
  const UINT state = row < 0 ? 0 : LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(hwnd(), row, state, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::AddRow(const std::vector<std::wstring>& cells) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = Count();
  for (int column = 0; column < columns_ && column < static_cast<int>(cells.size()); ++column) {
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(cells[column].c_str());
    if (column == 0)
      item.iItem = static_cast<int>(SendMessageW(hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    else
      SendMessageW(hwnd(), LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
  }
}

void ListView::SetColumnWidth(int column, int pixels) { ListView_SetColumnWidth(hwnd(), column, pixels); }

std::optional<LRESULT> ListView::OnNotify(const NMHDR& header) {
  if (header.code == LVN_ITEMACTIVATE && onActivation_) {
    onActivation_(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
    return 0;
  }
  if (header.code == NM_CUSTOMDRAW && cellDrawing_)
    return cellDrawing_(const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header)));
  return std::nullopt;
}

void Edit::SetText(const std::wstring& text) { SetWindowTextW(hwnd(), text.c_str()); }

std::wstring Edit::Text() const { return ControlText(hwnd()); }

Edit::Range Edit::Selection() const {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

void Edit::Select(int start, int end) { SendMessageW(hwnd(), EM_SETSEL, start, end); }

void Edit::LimitText(size_t units) { SendMessageW(hwnd(), EM_SETLIMITTEXT, units, 0); }

void Edit::OnCommand(UINT code) {
  if (code == EN_CHANGE && onTextChange_) onTextChange_();
}

void PushButton::OnCommand(UINT code) {
  if (code == BN_CLICKED && onClick_) onClick_();
}
