// The steps of a selection, traced: every 7th face selected as a click selects it, in the program's main
// window and in the selection floor's list and viewer, both in this process on the fonts this Wine has.
// The thread's own message hooks time every message a window gets (the font given, the text set, the
// paints, the colour tick) and the pump times what it dispatches, so the program carries nothing for the
// trace. Printed: the slowest selections and a middling one of each side, step by step, and the time each
// step takes in the slowest tenth against the rest.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Bench.h"
#include "Driven.h"
#include "app/MainControls.h"
#include "app/frmMain.h"
#include "minimal/BareWindow.h"
#include "minimal/FacePreview.h"
#include "support/TestSupport.h"
#include "win/MessageLoop.h"

namespace {
constexpr int kStep = 7;
constexpr int kShown = 3;
// Past the colour timer's tick (see Driven.cpp).
constexpr int kAfterWorkMs = 40;
constexpr int kTimeoutMs = 10000;
constexpr wchar_t kFloorClass[] = L"SelectionTraceFloor";

using Clock = std::chrono::steady_clock;

struct Step {
  double start = 0, length = 0;  // ms from the click
  HWND window = nullptr;
  UINT message = 0;
  int depth = 0;
  bool waits = false;  // not a message: the window waits to be painted while the pump looks for one
  RECT update{};       // what of it waits
};

struct Selection {
  int index = 0;
  double painted = 0;  // ms from the click until nothing waits to be painted
  std::vector<Step> steps;
};

// The hooks' state: one selection is traced at a time, on this thread.
struct Tracer {
  Clock::time_point click;
  std::vector<Step>* steps = nullptr;
  std::vector<size_t> open;
  HHOOK before = nullptr, after = nullptr;
} tracer;

double SinceClick() { return std::chrono::duration<double, std::milli>(Clock::now() - tracer.click).count(); }

void Open(HWND window, UINT message) {
  if (!tracer.steps) return;
  tracer.open.push_back(tracer.steps->size());
  tracer.steps->push_back({SinceClick(), 0, window, message, static_cast<int>(tracer.open.size()) - 1});
}

void Close() {
  if (!tracer.steps || tracer.open.empty()) return;
  Step& step = (*tracer.steps)[tracer.open.back()];
  step.length = SinceClick() - step.start;
  tracer.open.pop_back();
}

LRESULT CALLBACK BeforeSent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    Open(sent.hwnd, sent.message);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK AfterSent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) Close();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

const char* MessageName(UINT message) {
  static const std::map<UINT, const char*> names = {
      {WM_SETFONT, "WM_SETFONT"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_NCPAINT, "WM_NCPAINT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
      {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
      {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
      {WM_TIMER, "WM_TIMER"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_NOTIFY, "WM_NOTIFY"},
      {WM_GETOBJECT, "WM_GETOBJECT"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"},
      {WM_STYLECHANGING, "WM_STYLECHANGING"},
      {WM_STYLECHANGED, "WM_STYLECHANGED"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_MOVE, "WM_MOVE"},
      {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
      {WM_PRINTCLIENT, "WM_PRINTCLIENT"},
      {WM_USER, "WM_USER"},
      {LB_SETCURSEL, "LB_SETCURSEL"},
      {LB_GETCURSEL, "LB_GETCURSEL"},
      {LB_GETTEXT, "LB_GETTEXT"},
      {LB_GETTEXTLEN, "LB_GETTEXTLEN"},
      {EM_GETSEL, "EM_GETSEL"},
      {EM_SETSEL, "EM_SETSEL"},
      {EM_SCROLLCARET, "EM_SCROLLCARET"},
  };
  const auto found = names.find(message);
  if (found != names.end()) return found->second;
  static char other[16];
  std::snprintf(other, sizeof(other), "0x%04X", message);
  return other;
}

// The windows a selection touches, by the part they play.
struct Roles {
  HWND main, parent, list, viewer;
  std::string Of(HWND window) const {
    if (window == main) return "main window";
    if (window == list) return "list";
    if (window == viewer) return "viewer";
    if (window == parent) return "list's parent";
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    return std::string("other ") + className;
  }
};

// Until nothing of the tree waits to be painted; the window that waits, if any, is a step.
bool PaintedNoting(HWND main) {
  const HWND waiting = WaitingToBePainted(main);
  if (waiting && tracer.steps) {
    Step step{SinceClick(), 0, waiting, 0, static_cast<int>(tracer.open.size()), true};
    GetUpdateRect(waiting, &step.update, FALSE);
    tracer.steps->push_back(step);
  }
  return !waiting;
}

// Runs this thread's messages as `dispatch` does, each dispatch a step of the trace, until `done` says so
// or no message comes before `deadline`.
template <typename Done>
void Pump(void (*dispatch)(MSG&), Clock::time_point deadline, Done&& done) {
  while (!done()) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      Open(message.hwnd, message.message);
      dispatch(message);
      Close();
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
  }
}

void PlainDispatch(MSG& message) {
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// One click on face `index`, traced until the tree is painted and then through the after-work.
Selection TraceOne(const Roles& roles, void (*dispatch)(MSG&), int index) {
  Selection selection{index};
  tracer.steps = &selection.steps;
  tracer.click = Clock::now();
  SendMessageW(roles.list, LB_SETCURSEL, index, 0);
  SendMessageW(roles.parent, WM_COMMAND, MAKEWPARAM(kFontListControl.id, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(roles.list));
  Pump(dispatch, Clock::now() + std::chrono::milliseconds(kTimeoutMs), [&] { return PaintedNoting(roles.main); });
  selection.painted = SinceClick();
  const auto afterWork = Clock::now() + std::chrono::milliseconds(kAfterWorkMs);
  Pump(dispatch, afterWork, [] { return false; });
  tracer.steps = nullptr;
  tracer.open.clear();
  return selection;
}

std::vector<Selection> TraceEverySeventh(const Roles& roles, void (*dispatch)(MSG&)) {
  tracer.before = SetWindowsHookExW(WH_CALLWNDPROC, &BeforeSent, nullptr, GetCurrentThreadId());
  tracer.after = SetWindowsHookExW(WH_CALLWNDPROCRET, &AfterSent, nullptr, GetCurrentThreadId());
  const int faces = static_cast<int>(SendMessageW(roles.list, LB_GETCOUNT, 0, 0));
  std::vector<Selection> selections;
  for (int index = kStep; index < faces; index += kStep) selections.push_back(TraceOne(roles, dispatch, index));
  UnhookWindowsHookEx(tracer.after);
  UnhookWindowsHookEx(tracer.before);
  return selections;
}

std::string FaceAt(HWND list, int index) {
  std::wstring face(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)), L'\0');
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(face.data()));
  std::string text(face.size() * 3, '\0');  // UTF-8 takes at most three bytes a UTF-16 unit
  const int written = WideCharToMultiByte(CP_UTF8, 0, face.data(), static_cast<int>(face.size()), text.data(),
                                          static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<size_t>(std::max(written, 0)));
  return text;
}

void PrintSteps(const Roles& roles, const Selection& selection) {
  std::printf("  face %d (%s): painted after %.1f ms\n", selection.index, FaceAt(roles.list, selection.index).c_str(),
              selection.painted);
  for (const Step& step : selection.steps) {
    if (step.length < 0.05 && step.depth > 0) continue;
    std::printf("    %7.2f %6.2f ms %*s%s ", step.start, step.length, 2 * step.depth, "",
                roles.Of(step.window).c_str());
    if (step.waits)
      std::printf("waits to be painted (%ld,%ld)-(%ld,%ld)\n", step.update.left, step.update.top, step.update.right,
                  step.update.bottom);
    else
      std::printf("%s\n", MessageName(step.message));
  }
}

// Each window's message, its time summed over a selection, until it is painted.
std::map<std::string, double> StepTimes(const Roles& roles, const Selection& selection) {
  std::map<std::string, double> times;
  for (const Step& step : selection.steps)
    if (step.start < selection.painted && !step.waits)
      times[roles.Of(step.window) + " " + MessageName(step.message) + (step.depth == 0 ? "" : " (inside)")] +=
          step.length;
  return times;
}

int WindowsInTree(HWND window) { return 1 + static_cast<int>(ChildWindows(window).size()); }

void PrintTrace(const char* side, const Roles& roles, std::vector<Selection> selections) {
  if (selections.empty()) return;
  std::printf("\n%s: %d windows in the tree, which the check for what waits to be painted asks in turn\n", side,
              WindowsInTree(roles.main));
  std::sort(selections.begin(), selections.end(),
            [](const Selection& a, const Selection& b) { return a.painted > b.painted; });
  std::vector<double> painted;
  for (const Selection& selection : selections) painted.push_back(selection.painted);
  std::printf("\n== %s: %zu selections of every %dth face, median %.1f ms, 90th percentile %.1f, most %.1f\n", side,
              selections.size(), kStep, Median(painted), Percentile(painted, 0.9), Percentile(painted, 1));
  std::printf("The slowest, step by step (ms from the click, ms long):\n");
  for (int i = 0; i < kShown && i < static_cast<int>(selections.size()); ++i) PrintSteps(roles, selections[i]);
  std::printf("A middling one:\n");
  PrintSteps(roles, selections[selections.size() / 2]);

  const size_t slow = std::max<size_t>(1, selections.size() / 10);
  std::map<std::string, double> slowTimes, restTimes;
  for (size_t i = 0; i < selections.size(); ++i)
    for (const auto& [name, time] : StepTimes(roles, selections[i])) (i < slow ? slowTimes : restTimes)[name] += time;
  std::printf("Mean time of each step until painted, the slowest tenth (%zu) against the rest:\n", slow);
  for (const auto& [name, time] : slowTimes)
    std::printf("  %8.2f %8.2f ms  %s\n", time / slow, restTimes[name] / (selections.size() - slow), name.c_str());
}

// The selection floor's list and viewer, in a window of this process.
FacePreview* floorPreview = nullptr;

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kFontListControl.id && HIWORD(wParam) == LBN_SELCHANGE) {
    floorPreview->ShowSelected();
    return 0;
  }
  if (message == WM_CTLCOLORSTATIC)
    if (const HBRUSH brush = floorPreview->ColoursOf(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
      return reinterpret_cast<LRESULT>(brush);
  return DefWindowProcW(window, message, wParam, lParam);
}

SIZE SizeOf(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  return {box.right - box.left, box.bottom - box.top};
}

void TraceFloor(SIZE listSize, SIZE viewerSize) {
  const HWND main =
      CreateBareWindow(GetModuleHandleW(nullptr), FloorProcedure, kFloorClass, L"Selection floor", COLOR_BTNFACE);
  const int dpi = ScreenDpi();
  const ListAndViewer controls = CreateListAndViewer(main, listSize, viewerSize, dpi);
  FacePreview preview(controls.list, controls.viewer, kShownPoints, kShownSample, dpi);
  floorPreview = &preview;
  preview.ReadAndShowFirst(nullptr, main, false);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);
  const Roles roles{main, main, controls.list, controls.viewer};
  PrintTrace("The selection floor", roles, TraceEverySeventh(roles, PlainDispatch));
  DestroyWindow(main);
  floorPreview = nullptr;
}
}  // namespace

std::vector<VerdictRow> RunSelectionTrace(const std::vector<VerdictRow>&) {
  StoreShownPreferences(ListedFaces::All);
  SIZE listSize{}, viewerSize{};
  {
    const auto window = std::make_unique<frmMain>();
    window->Load();  // reads the installed fonts and selects the first
    const Roles roles{window->hwnd(), GetParent(window->lstFontName()), window->lstFontName(), window->txtViewer()};
    listSize = SizeOf(roles.list);
    viewerSize = SizeOf(roles.viewer);
    PrintTrace("The program", roles, TraceEverySeventh(roles, DispatchOneMessage));
  }
  TraceFloor(listSize, viewerSize);
  PreferencesSandbox::Clear();
  std::fflush(stdout);
  return {};
}
