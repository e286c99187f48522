/*
 * Shows a progress window while a list box is filled, and holds the two ways of filling one.
 * FillSortedList drives the window through Show, a Step for each name and Hide; the window is made
 * on the first Show and kept for the next. Each Step composes a picture, and the pacer decides
 * whether it is drawn and whether waiting messages run. `shown_` keeps the picture last drawn, so
 * that Step and Hide can tell whether a new one differs.
 */
#include "ProgressFloor.h"

#include <commctrl.h>

#include "BareWindow.h"
#include "progress/core/ProgressLayout.h"
#include "win/DisplayFrame.h"
#include "win/Fonts.h"
#include "win/StartupTrace.h"

namespace pl = progress_layout;

namespace {
constexpr wchar_t kClassName[] = L"ProgressFloor";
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
  RECT outer{0, 0, TwipsToPixels(pl::kClientWidth, dpi_), TwipsToPixels(pl::kClientHeight, dpi_)};
  // The styles must match those given to CreateWindowExW below, or the client area would miss the
  // size the layout is made for.
  AdjustWindowRectEx(&outer, WS_POPUP | WS_DLGFRAME, FALSE, WS_EX_TOOLWINDOW);
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP | WS_DLGFRAME, 0, 0, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance, nullptr);
  // The wait message where the program's window has it, in its font, whose Russian letters the system
  // must find a face for as it does for the program; the percentage where the program has its picture,
  // and the bar where it has its own.
  const HWND message =
      CreateChild(window_, {L"STATIC", pl::kInfoText, SS_LEFT | SS_NOPREFIX}, TwipsToPixels(pl::kInfo, dpi_));
  messageFont_ = CreateDesignFont(kDefaultWindowFont, dpi_);
  SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(messageFont_.get()), FALSE);
  percentage_ = CreateChild(window_, {L"STATIC", L"", SS_CENTER}, TwipsToPixels(pl::kImage1, dpi_));
  const Rect bar = TwipsToPixels(pl::kProgressBar, dpi_);
  bar_ = CreateChild(window_, {PROGRESS_CLASSW, L"", 0}, bar);
  barWidth_ = bar.width();
  // One unit of the range is one pixel of the bar, so ShowPicture can send a right edge in pixels
  // as the position.
  SendMessageW(bar_, PBM_SETRANGE32, 0, barWidth_);
}

void ProgressFloor::Show(HWND over) {
  if (!window_) {
    Create();
    TraceStep("progress window created");
  }
  RECT owner{}, own{};
  GetWindowRect(over, &owner);
  GetWindowRect(window_, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  // An owner spanning 100 to 900 and a window 300 wide give a left edge of 350, with 250 free on
  // each side.
  SetWindowPos(window_, nullptr, (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  last_ = 0;
  ShowPicture(PictureOf(0));
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  TraceStep("progress window shown");
  UpdateWindow(window_);
  TraceStep("progress window painted");
  RunPendingMessages();
  if (pace_ == Pace::Frames) pacer_.PaceToFrames(DisplayFrameMilliseconds(window_), progress::NowMilliseconds());
}

// `total` must be above zero. Step 50 of 200 makes 25 percent, and `last_` keeps it even when the
// pacer skips the drawing, for Hide to catch up.
void ProgressFloor::Step(size_t done, size_t total) {
  last_ = static_cast<float>(static_cast<double>(done) / static_cast<double>(total) * 100);
  const double now = progress::NowMilliseconds();
  const progress::StripPicture picture = PictureOf(last_);
  const progress::StripPacer::Turn turn = pacer_.Next(progress::ChangesPicture(shown_, picture), now);
  pacer_.Took(turn, now);
  if (turn.draw) ShowPicture(picture);
  if (turn.runMessages) RunPendingMessages();
}

progress::StripPicture ProgressFloor::PictureOf(float percentage) const {
  progress::ProgressState state;
  state.value = percentage;
  return progress::ComposePicture(state, barWidth_, dpi_);
}

void ProgressFloor::ShowPicture(const progress::StripPicture& picture) {
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(picture.barRightPixels), 0);
  if (!shown_ || shown_->caption != picture.caption) SetWindowTextW(percentage_, picture.caption.c_str());
  shown_ = picture;
}

void ProgressFloor::Hide() {
  pacer_.StopPacing();
  const progress::StripPicture last = PictureOf(last_);
  // The last Step may have gone undrawn; the final picture is then put up and waiting messages run
  // before the window goes.
  if (progress::ChangesPicture(shown_, last)) {
    ShowPicture(last);
    RunPendingMessages();
  }
  ShowWindow(window_, SW_HIDE);
  TraceStep("progress window hidden");
}

namespace {
void EmptyWithDrawingOff(HWND list) {
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
}

void DrawAgain(HWND list) {
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Turning drawing on again repaints nothing by itself. The frame is included for the scroll bar,
  // which lies outside the client area.
  RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
}  // namespace

void FillSortedList(HWND list, const std::vector<std::wstring>& names, ProgressFloor* progress, HWND over,
                    const KeepsName& keeps) {
  if (progress) progress->Show(over);
  EmptyWithDrawingOff(list);
  for (size_t i = 0; i < names.size(); ++i) {
    if (!keeps || keeps(names[i])) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
    // Names left out count as well, so the percentage ends at 100.
    if (progress) progress->Step(i + 1, names.size());
  }
  DrawAgain(list);
  TraceStep("names listed");
  if (progress) progress->Hide();
}

// `keeps` must be set here, unlike in FillSortedList, and is asked once for each name in order.
// Inserting at -1 appends without sorting, even in a sorted list box, so `names` must already be
// in the list's order.
void AppendInOrder(HWND list, const std::vector<std::wstring>& names, const KeepsName& keeps) {
  EmptyWithDrawingOff(list);
  for (const std::wstring& name : names) {
    if (keeps(name))
      SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
  }
  DrawAgain(list);
}
