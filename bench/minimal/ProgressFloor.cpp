#include "ProgressFloor.h"

#include <commctrl.h>

#include "BareWindow.h"
#include "core/Geometry.h"

namespace {
constexpr wchar_t kClassName[] = L"ProgressFloor";
// The program's progress window and bar, in twips.
constexpr int kClientWidth = 5745, kClientHeight = 1560;
constexpr TwipsRect kPercentage{1320, 240, 3975, 495};
constexpr TwipsRect kBar{1320, 840, 3975, 375};

HWND CreateChild(const wchar_t* className, DWORD style, const TwipsRect& place, HWND parent, int dpi) {
  const Rect at = TwipsToPixels(place, dpi);
  return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.width(), at.height(),
                         parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}
}  // namespace

ProgressFloor::~ProgressFloor() {
  if (window_) DestroyWindow(window_);
}

void ProgressFloor::Create() {
  WNDCLASSEXW windowClass{sizeof(windowClass)};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
  dpi_ = ScreenDpi();
  RECT outer{0, 0, TwipsToPixels(kClientWidth, dpi_), TwipsToPixels(kClientHeight, dpi_)};
  AdjustWindowRectEx(&outer, WS_POPUP | WS_DLGFRAME, FALSE, WS_EX_TOOLWINDOW);
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP | WS_DLGFRAME, 0, 0, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance, nullptr);
  percentage_ = CreateChild(L"STATIC", SS_CENTER, kPercentage, window_, dpi_);
  bar_ = CreateChild(PROGRESS_CLASSW, 0, kBar, window_, dpi_);
  barWidth_ = TwipsToPixels(kBar, dpi_).width();
  SendMessageW(bar_, PBM_SETRANGE32, 0, barWidth_);
}

void ProgressFloor::Show(HWND over) {
  if (!window_) Create();
  RECT owner{}, own{};
  GetWindowRect(over, &owner);
  GetWindowRect(window_, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  SetWindowPos(window_, nullptr, (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowPicture(progress::ComposePicture({}, barWidth_, dpi_));
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  RunPendingMessages();
}

void ProgressFloor::Step(size_t done, size_t total) {
  progress::ProgressState state;
  state.value = static_cast<float>(static_cast<double>(done) / static_cast<double>(total) * 100);
  const progress::StripPicture picture = progress::ComposePicture(state, barWidth_, dpi_);
  if (!progress::ChangesPicture(shown_, picture)) return;
  ShowPicture(picture);
  RunPendingMessages();
}

void ProgressFloor::ShowPicture(const progress::StripPicture& picture) {
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(picture.barRightPixels), 0);
  if (!shown_ || shown_->caption != picture.caption) SetWindowTextW(percentage_, picture.caption.c_str());
  shown_ = picture;
}

void ProgressFloor::Hide() { ShowWindow(window_, SW_HIDE); }

void FillSortedList(HWND list, const std::vector<std::wstring>& names, ProgressFloor* progress) {
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (size_t i = 0; i < names.size(); ++i) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
    if (progress) progress->Step(i + 1, names.size());
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
