/*
 * Runs the program and its floors as separate processes, drives them from outside with window
 * messages and keys, and turns the times into figures and verdict rows. A DrivenProgram wraps one
 * process and is ready to use once its constructor returns, with the window painted and, where
 * there is a font list, a face selected. ProgramAgainstFloor stores the preferences, then starts
 * the program once to learn the face count and box sizes that the floors' command lines are built
 * from; its measuring methods rely on both. Failed waits throw std::runtime_error, which ends the
 * whole measurement.
 */
#include "Driven.h"
#include "core/ProgramIdentity.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>

#include "app/core/MainLayout.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/CommandBarTestSupport.h"
#include "support/TestSupport.h"

namespace {
// The limit for a side that hangs. The waits return as soon as their condition holds, so it does
// not enter a figure.
constexpr int kTimeoutMs = 60000;
constexpr int kPollMs = 1;
// The colour timer asks for 1 ms, and the system gives a timer no less than about 10 ms: past this the
// tick a selection arms has come, so that its repaint never lands in the next measurement.
constexpr int kColourTickGraceMs = 40;
// Ctrl+F opens the find line at once; this is long enough to tell that it never will.
constexpr int kFindLineTimeoutMs = 5000;
constexpr wchar_t kProgram[] = FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME);
constexpr wchar_t kSelectionFloor[] = L"fv_selection_floor.exe";
constexpr wchar_t kSelectionFloorClass[] = L"SelectionFloor";
constexpr wchar_t kStartupFloor[] = L"fv_startup_floor.exe";
constexpr wchar_t kStartupFloorClass[] = L"StartupFloor";

// Throws where EditBox returns nullptr, so the result can be used unchecked.
HWND ChildOfClass(HWND window, const wchar_t* className) {
  const HWND child = FirstOfClass(ChildWindows(window), className);
  if (!child) throw std::runtime_error("a child window is missing");
  return child;
}

// The viewer is the window's multi-line edit box, the find line its single-line one.
HWND EditBox(HWND window, bool multiLine) {
  for (const HWND child : ChildWindows(window)) {
    // Room for seven characters and the terminator: a longer class name is cut short, and what is
    // left still differs from "Edit".
    wchar_t className[8] = {};
    GetClassNameW(child, className, static_cast<int>(std::size(className)));
    const bool isMultiLine = (GetWindowLongPtrW(child, GWL_STYLE) & ES_MULTILINE) != 0;
    // A hidden edit box is passed over, so a find line that exists but is not shown counts as not
    // open.
    if (lstrcmpiW(className, L"Edit") == 0 && IsWindowVisible(child) && isMultiLine == multiLine) return child;
  }
  return nullptr;
}

// What `window`'s thread answers to `message`, which it does only between the messages it handles.
DWORD_PTR Answer(HWND window, UINT message) {
  DWORD_PTR answer = 0;
  // The return value tells only whether the thread answered; the answer itself comes through the
  // pointer. An answer of 0, as for WM_NULL or an empty text, is therefore not taken for a
  // failure.
  if (!SendMessageTimeoutW(window, message, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &answer))
    throw std::runtime_error("a program stopped answering");
  return answer;
}

LRESULT TextLength(HWND window) { return static_cast<LRESULT>(Answer(window, WM_GETTEXTLENGTH)); }

// The outer size, borders included, in pixels: the form in which the floors are given the
// program's boxes.
SIZE WindowSize(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  return {box.right - box.left, box.bottom - box.top};
}

// Until none of `windows` waits to be painted, each asked alone, without its children.
bool WaitUntilEachPainted(std::initializer_list<HWND> windows) {
  // One deadline for all the windows together, not one for each.
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  RECT update{};
  for (const HWND window : windows)
    while (GetUpdateRect(window, &update, FALSE)) {
      if (GetTickCount64() > end || !IsWindow(window)) return false;
      Sleep(kPollMs);
    }
  return true;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

DrivenProgram::DrivenProgram(const wchar_t* file, const wchar_t* windowClass, const std::wstring& arguments,
                             bool hasFontList)
    : process_(file, arguments) {
  // The window has to exist before its painting can be waited for; the process handle serves the
  // wait for its first idle.
  main_ = process_.WaitForWindow(windowClass, kTimeoutMs, kPollMs);
  if (!main_ || !WaitUntilPainted(process_.process(), main_, kTimeoutMs))
    throw std::runtime_error("a program painted no window");
  // Without a font list neither list_ nor viewer_ is looked up, so the methods that use them are
  // not for such a side.
  if (!hasFontList) return;
  list_ = ChildOfClass(main_, L"ListBox");
  viewer_ = EditBox(main_, true);
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  for (;;) {
    // Preset to LB_ERR so that a query that times out reads as "nothing selected yet" and is asked
    // again. The comparison below needs the signed type: LB_ERR is -1, which as an unsigned number
    // would pass for a very high index.
    DWORD_PTR selected = static_cast<DWORD_PTR>(LB_ERR);
    SendMessageTimeoutW(list_, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &selected);
    if (static_cast<LRESULT>(selected) >= 0) break;
    if (GetTickCount64() > end) throw std::runtime_error("a program selected no face");
    Sleep(kPollMs);
  }
  // The face may have been selected after the window's first paint, so the preview needs a wait of
  // its own.
  if (!WaitUntilNothingToPaint(main_, kTimeoutMs)) throw std::runtime_error("a program never painted its face");
}

int DrivenProgram::FaceCount() const { return static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0)); }
std::wstring DrivenProgram::ViewerText() const { return WindowText(viewer_); }
SIZE DrivenProgram::ListSize() const { return WindowSize(list_); }
SIZE DrivenProgram::ViewerSize() const { return WindowSize(viewer_); }
// Relies on the constructor's wait for a selection; with none, the index would be LB_ERR.
std::wstring DrivenProgram::SelectedFace() const {
  return ListBoxEntry(list_, static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
}
// The :: reaches the free function of the same name; without it the lookup would stop at this
// method.
double DrivenProgram::PeakWorkingSetMb() const { return ::PeakWorkingSetMb(process_.process()); }

// Paints by force: the messages are sent, so the handler has finished when they return, and
// PaintNow then has the window painted at once. Timing this call covers the handling and the
// paint, with no polling in between.
void DrivenProgram::Select(int index) const {
  SendMessageW(list_, LB_SETCURSEL, index, 0);
  // A list box does not notify its parent when the selection is set by LB_SETCURSEL, so the
  // notification of a user's click is sent by hand: the control's id in the low word,
  // LBN_SELCHANGE in the high one.
  SendMessageW(GetParent(list_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list_), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list_));
  PaintNow(main_);
}

// The same selection as in Select, but nothing forces the paint: the side's own message loop has
// to get to it, and the time includes that delay and the polling's short sleeps.
void DrivenProgram::SelectAndWaitForOwnPaint(int index) const {
  SendMessageW(list_, LB_SETCURSEL, index, 0);
  SendMessageW(GetParent(list_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list_), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list_));
  // The viewer is painted after the list. Only these two change, and asking after them alone costs both
  // sides the same, whatever else their windows hold.
  if (!WaitUntilNothingToPaint(viewer_, kTimeoutMs) || !WaitUntilNothingToPaint(list_, kTimeoutMs))
    throw std::runtime_error("a program never painted a selection");
}

// Called between measurements, outside the timed part. First the timer tick gets time to arrive,
// then the answer shows that the thread is through with its handling, and last the repaint this
// asked for is done. In another order the repaint could fall into the next figure.
void DrivenProgram::WaitForAfterWork() const {
  Sleep(kColourTickGraceMs);
  Answer(main_, WM_NULL);
  PaintNow(main_);
  // A window that has gone has no update region and would pass for painted, so the end of the
  // process is asked for separately.
  if (process_.WaitForExit(0)) throw std::runtime_error("a program ended");
}

// Has to run before Type and ListHeading, which use the find line and heading found here. A find
// line that is already open is kept, without pressing Ctrl+F again.
void DrivenProgram::OpenFindLine() {
  findLine_ = EditBox(main_, false);
  if (!findLine_) {
    // PressKeys names no window: the keys go to whichever has the keyboard, so the side must be in
    // front.
    SetForegroundWindow(main_);
    PressKeys({VK_CONTROL, 'F'});
  }
  const ULONGLONG end = GetTickCount64() + kFindLineTimeoutMs;
  while (!findLine_) {
    if (GetTickCount64() > end || process_.WaitForExit(0))
      throw std::runtime_error("the find line did not open (Ctrl+F)");
    Sleep(kPollMs);
    findLine_ = EditBox(main_, false);
  }
  // The caption only has to begin the text, so a heading that goes on after it matches too. The
  // first match is kept, also from an earlier call.
  for (const HWND child : ChildWindows(main_))
    if (!heading_ && WindowText(child).rfind(main_layout::kListCaptionText, 0) == 0) heading_ = child;
  if (!heading_) throw std::runtime_error("the list's heading is missing");
  if (!WaitUntilNothingToPaint(main_, kTimeoutMs)) throw std::runtime_error("a program never painted its find line");
}

Keystroke DrivenProgram::Type(wchar_t key) const {
  // The length that shows the key was taken: with three characters in the line, a letter waits for
  // 4 and Backspace for 2. This holds only if no text is selected, and Backspace needs a line that
  // is not empty, or the wait runs into its time limit.
  const LRESULT typed = TextLength(findLine_) + (key == VK_BACK ? -1 : 1);
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  Keystroke stroke;
  const auto start = std::chrono::steady_clock::now();
  // Posted, not sent, so that the side's own loop fetches it as it does a typed character. The 1
  // is the repeat count.
  PostMessageW(findLine_, WM_CHAR, key, 1);
  // Each answer waits for the keystroke's handling, the list's refill with it, once it has begun.
  while (TextLength(findLine_) != typed)
    if (GetTickCount64() > end) throw std::runtime_error("the find line did not take a keystroke");
  // The loop above has no sleep, so this time is not rounded up to a sleep's length.
  stroke.handled = Since(start);
  PaintNow(main_);
  // A paint the side's own loop has begun has emptied its window's update region already, so the asking
  // above can pass it by: the side's thread answers this once that paint is done.
  Answer(findLine_, WM_NULL);
  stroke.painted = Since(start);
  // Names the windows a keystroke can change, the list's parent and the main window among them,
  // instead of walking the whole tree, whose size would add to the time.
  if (!WaitUntilEachPainted({findLine_, heading_, list_, GetParent(list_), main_}))
    throw std::runtime_error("a program never painted its list");
  stroke.total = Since(start);
  // The look through the whole tree comes after the total is taken, so its cost stays out of it.
  // It records whether anything was still unpainted, and what one such look costs.
  const auto look = std::chrono::steady_clock::now();
  stroke.leftOver = WaitingToBePainted(main_) != nullptr;
  stroke.oneLook = Since(look);
  return stroke;
}

// SetForegroundWindow is only a request, so the loop waits until the window really is in front
// before keys are sent to it.
void DrivenProgram::Activate() const {
  SetForegroundWindow(main_);
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  while (GetForegroundWindow() != main_) {
    if (GetTickCount64() > end) throw std::runtime_error("a program's window did not come to the foreground");
    Sleep(kPollMs);
  }
  PaintNow(main_);
  if (!WaitUntilNothingToPaint(main_, kTimeoutMs)) throw std::runtime_error("a program never painted its window");
}

std::wstring DrivenProgram::ListHeading() const { return WindowText(heading_); }

// Waits for the process to end, so that its shutdown does not run alongside the next side's
// measurement.
void DrivenProgram::Close() {
  PostMessageW(main_, WM_CLOSE, 0, 0);
  if (!process_.WaitForExit(kTimeoutMs)) throw std::runtime_error("a program did not end after WM_CLOSE");
}

namespace {
// Passed through the environment, which a process inherits when it is created; the command lines
// stay free of it.
constexpr wchar_t kTraceVariable[] = L"FV_STARTUP_TRACE_FILE";

// In the benchmark's folder, whichever folder a side starts in.
std::wstring TraceFile() {
  wchar_t path[MAX_PATH] = {};
  GetFullPathNameW(L"startup-trace.tsv", MAX_PATH, path, nullptr);
  return path;
}

// Each line of the trace: the step, a tab, the milliseconds.
StepMarks ReadTrace(const std::wstring& path) {
  // Stays empty when there is no file, which PrintSteps takes as nothing to show for the program.
  StepMarks steps;
  FILE* file = _wfopen(path.c_str(), L"r");
  if (!file) return steps;
  char line[256];
  while (std::fgets(line, sizeof line, file)) {
    char* tab = std::strchr(line, '\t');
    // A line of "read", a tab and "12.5" becomes the pair of "read" and 12.5; strtod stops at the
    // line's end. Lines without a tab are skipped.
    if (tab) steps.emplace_back(std::string(line, tab), std::strtod(tab + 1, nullptr));
  }
  std::fclose(file);
  return steps;
}
}  // namespace

Launch StartAndClose(const wchar_t* file, const wchar_t* windowClass, const std::wstring& arguments, bool hasFontList) {
  const std::wstring trace = TraceFile();
  // A side that writes no trace must not be credited with the one before it.
  DeleteFileW(trace.c_str());
  // Set before the start, because the new process gets its copy of the environment at its
  // creation.
  SetEnvironmentVariableW(kTraceVariable, trace.c_str());
  const auto start = std::chrono::steady_clock::now();
  DrivenProgram program(file, windowClass, arguments, hasFontList);
  // The initialisers run from left to right: the clock is read first, so asking for the working
  // set adds nothing to the time. Both must come before Close, while the process is alive.
  Launch launch{Since(start), program.PeakWorkingSetMb(), {}};
  program.Close();
  SetEnvironmentVariableW(kTraceVariable, nullptr);
  // Read only after the process has ended, when nothing more is written to the file.
  launch.steps = ReadTrace(trace);
  return launch;
}

namespace {
// The median time of each step's first mark, over the runs that marked it.
std::map<std::string, double> MedianSteps(const std::vector<StepMarks>& runs) {
  // The times of each step, one from each run that marked it: 10, 12 and 20 ms in three runs give
  // 12. A step missing from some runs takes its median over the others alone.
  std::map<std::string, std::vector<double>> times;
  for (const StepMarks& run : runs) {
    std::map<std::string, bool> seen;
    for (const auto& [step, ms] : run)
      if (!seen[step]) {
        // A later mark of the same step in this run is ignored.
        seen[step] = true;
        times[step].push_back(ms);
      }
  }
  std::map<std::string, double> medians;
  for (const auto& [step, values] : times) medians[step] = Median(values);
  return medians;
}

struct SideSteps {
  std::map<std::string, double> at;
  // "at (cost)" of the step, the cost counted from the step that came just before it on this side.
  std::string Cell(const std::string& step) const {
    const auto found = at.find(step);
    if (found == at.end()) return "-";
    // With steps at 5, 12 and 30 ms, the one at 12 gives "12.0 (+7.0)". The earliest is counted
    // from 0, the start, and a step at the very same time does not count as before.
    double before = 0;
    for (const auto& [other, ms] : at)
      if (ms < found->second) before = std::max(before, ms);
    return Format("%.1f (+%.1f)", found->second, found->second - before);
  }
};
}  // namespace

void PrintSteps(const Figures& start) {
  const SideSteps sides[] = {
      {MedianSteps(start.programSteps)}, {MedianSteps(start.floorSteps)}, {MedianSteps(start.bareFloorSteps)}};
  // Without marks from the program there is no order to print in, even if the floors left some.
  if (sides[0].at.empty()) return;
  // In the program's order; a step of the floors alone where the floor with progress (or without) has it.
  std::vector<std::pair<double, std::string>> order;
  // The program comes first, so its time decides the place of a step it shares with the floors;
  // the later sides add only names not yet there.
  for (const SideSteps& side : sides)
    for (const auto& [step, ms] : side.at)
      if (std::none_of(order.begin(), order.end(), [&](const auto& entry) { return entry.second == step; }))
        order.emplace_back(ms, step);
  std::sort(order.begin(), order.end());
  std::printf(
      "The start-up's steps, median ms since the process was created (the cost since the side's step before):\n");
  std::printf("  %-26s %20s %20s %20s\n", "Step", "Program", "Floor, progress", "Floor, no progress");
  for (const auto& [ms, step] : order) {
    const std::string program = sides[0].Cell(step), floor = sides[1].Cell(step), bare = sides[2].Cell(step);
    std::printf("  %-26s %20s %20s %20s\n", step.c_str(), program.c_str(), floor.c_str(), bare.c_str());
  }
  std::fflush(stdout);
}

// The 100th percentile serves as the most. The count printed is the program's, so both sides
// should hold equally many figures, as the measuring loops give them.
void PrintFigures(const char* what, const Figures& figures, const char* unit) {
  std::printf(
      "%s: program median %.1f %s, 90th percentile %.1f, most %.1f; floor median %.1f %s, "
      "90th percentile %.1f, most %.1f (%zu each)\n",
      what, Median(figures.program), unit, Percentile(figures.program, 0.9), Percentile(figures.program, 1),
      Median(figures.floor), unit, Percentile(figures.floor, 0.9), Percentile(figures.floor, 1),
      figures.program.size());
  std::fflush(stdout);
}

void StoreShownPreferences(ListedFaces listed) {
  // Cleared first, so that a value left from an earlier benchmark cannot change what the program
  // shows.
  PreferencesSandbox::Clear();
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  if (listed == ListedFaces::CyrillicOnly) WritePreference(pref::CyrillicOnly, pref::kOn);
  // The toolbar shown, as the start-up floor shows it.
  WritePreference(pref::ShowToolBar, pref::kOn);
  // The same size and sample go on the floors' command lines, so that both sides draw the same
  // text.
  WritePreference(pref::FontSize, std::to_wstring(kShownPoints));
  WritePreference(pref::FontColor, L"0");
  WritePreference(pref::BackColor, L"16777215");
  WritePreference(pref::ViewerText, kShownSample);
}

ProgramAgainstFloor::ProgramAgainstFloor(ListedFaces listed) {
  // Has to come before the program starts, since this start and the later ones take their settings
  // from these preferences.
  StoreShownPreferences(listed);
  DrivenProgram program(kProgram, window_class::kMain, L"", true);
  faces_ = program.FaceCount();
  const SIZE list = program.ListSize(), viewer = program.ViewerSize();
  // The command lines build on each other: points, quoted sample and, where asked for, "cyrillic";
  // then the same with "progress" at the end; and for the selection floor the same after four
  // numbers, the list's width and height and the viewer's.
  startupFloorArguments_ = std::to_wstring(kShownPoints) + L" \"" + kShownSample + L"\"" +
                           (listed == ListedFaces::CyrillicOnly ? L" cyrillic" : L"");
  progressFloorArguments_ = startupFloorArguments_ + L" progress";
  selectionFloorArguments_ = std::to_wstring(list.cx) + L" " + std::to_wstring(list.cy) + L" " +
                             std::to_wstring(viewer.cx) + L" " + std::to_wstring(viewer.cy) + L" " +
                             startupFloorArguments_;
  const std::wstring shown = program.ViewerText();
  program.Close();
  const std::pair<const wchar_t*, const std::wstring*> floors[] = {{kStartupFloor, &startupFloorArguments_},
                                                                   {kStartupFloor, &progressFloorArguments_},
                                                                   {kSelectionFloor, &selectionFloorArguments_}};
  for (const auto& [file, arguments] : floors) {
    DrivenProgram floor(file, file == kStartupFloor ? kStartupFloorClass : kSelectionFloorClass, *arguments, true);
    // The ratios mean something only if both sides do the same work, so a floor with another face
    // count or preview text stops the benchmark before anything is measured.
    if (floor.FaceCount() != faces_ || floor.ViewerText() != shown)
      throw std::runtime_error(Format("a floor shows other faces or another text than the program (%d faces, %d)",
                                      floor.FaceCount(), faces_));
    floor.Close();
  }
}

// The stored preferences have to last as long as the object, since each measuring method starts
// the program anew.
ProgramAgainstFloor::~ProgramAgainstFloor() { PreferencesSandbox::Clear(); }

// Each run starts every side once, one after the other, so that a slow spell of the machine
// touches all of them and not one side's whole series. The figures are appended to what the caller
// passes; memory is kept for the program and the progress floor only.
void ProgramAgainstFloor::MeasureStartups(int runs, Figures& time, Figures& memory) const {
  for (int run = 0; run < runs; ++run) {
    const Launch program = StartAndClose(kProgram, window_class::kMain, L"", true);
    const Launch floor = StartAndClose(kStartupFloor, kStartupFloorClass, progressFloorArguments_, true);
    const Launch bareFloor = StartAndClose(kStartupFloor, kStartupFloorClass, startupFloorArguments_, true);
    const Launch selectionFloor = StartAndClose(kSelectionFloor, kSelectionFloorClass, selectionFloorArguments_, true);
    time.program.push_back(program.paintedMs);
    time.floor.push_back(floor.paintedMs);
    time.bareFloor.push_back(bareFloor.paintedMs);
    time.selectionFloor.push_back(selectionFloor.paintedMs);
    time.programSteps.push_back(program.steps);
    time.floorSteps.push_back(floor.steps);
    time.bareFloorSteps.push_back(bareFloor.steps);
    memory.program.push_back(program.peakWorkingSetMb);
    memory.floor.push_back(floor.peakWorkingSetMb);
  }
}

Figures ProgramAgainstFloor::MeasureSelections(int passes, int perPass) const {
  DrivenProgram program(kProgram, window_class::kMain, L"", true);
  DrivenProgram floor(kSelectionFloor, kSelectionFloorClass, selectionFloorArguments_, true);
  Figures figures;
  // Only the selection is timed; the wait for its after-work follows outside the clock.
  const auto select = [](const DrivenProgram& side, int index, std::vector<double>& times) {
    times.push_back(Milliseconds([&] { side.Select(index); }));
    side.WaitForAfterWork();
  };
  for (int pass = 0; pass < passes; ++pass)
    for (int k = 0; k < perPass; ++k) {
      // Spreads the selections over the whole list and shifts each pass by 7. With 600 faces and
      // 60 a pass, the first takes 0, 10, 20 and so on, the second 7, 17, 27; the third ends at
      // 604, which wraps to 4. With fewer faces than selections, some repeat. faces_ cannot be 0
      // here, as the constructor waited for a selected face.
      const int index = (k * faces_ / perPass + pass * 7) % faces_;
      // Whoever shows a face first also reads its file from disk: take turns at going first.
      if (k % 2 == 0) {
        select(program, index, figures.program);
        select(floor, index, figures.floor);
      } else {
        select(floor, index, figures.floor);
        select(program, index, figures.program);
      }
    }
  floor.Close();
  program.Close();
  return figures;
}

// Here only one side runs at a time, in a fresh process for each round, while MeasureSelections
// keeps both open together. With 20 faces and a step of 7, a round selects faces 7 and 14; a list
// no longer than the step gives no figures.
std::vector<Figures> ProgramAgainstFloor::MeasureEveryNthFace(int rounds, int step) const {
  std::vector<Figures> figures(static_cast<size_t>(rounds));
  const auto pass = [&](const wchar_t* file, const wchar_t* windowClass, const std::wstring& arguments,
                        std::vector<double>& times) {
    DrivenProgram side(file, windowClass, arguments, true);
    // The first face is shown at start: the first selection is the next one along.
    for (int index = step; index < faces_; index += step) {
      times.push_back(Milliseconds([&] { side.SelectAndWaitForOwnPaint(index); }));
      side.WaitForAfterWork();
    }
    side.Close();
  };
  for (int round = 0; round < rounds; ++round) {
    Figures& taken = figures[static_cast<size_t>(round)];
    // The sides swap places each round: the program goes first in rounds 0, 2 and 4, the floor in
    // 1 and 3.
    if (round % 2 == 0) pass(kProgram, window_class::kMain, L"", taken.program);
    pass(kSelectionFloor, kSelectionFloorClass, selectionFloorArguments_, taken.floor);
    if (round % 2 != 0) pass(kProgram, window_class::kMain, L"", taken.program);
  }
  return figures;
}

std::vector<VerdictRow> RoundSelectionRows(const std::string& prefix, const std::vector<Figures>& rounds,
                                           double ratio) {
  // The first two rows take the median over the rounds' own medians and percentiles, so that one
  // disturbed round does not decide them: medians of 10, 12 and 30 ms give 12. The slowest
  // selection is looked for in all rounds together.
  Figures medians, tenths, all;
  for (const Figures& round : rounds) {
    medians.program.push_back(Median(round.program));
    medians.floor.push_back(Median(round.floor));
    tenths.program.push_back(Percentile(round.program, 0.9));
    tenths.floor.push_back(Percentile(round.floor, 0.9));
    all.program.insert(all.program.end(), round.program.begin(), round.program.end());
    all.floor.insert(all.floor.end(), round.floor.begin(), round.floor.end());
  }
  const Goal goal{GoalKind::Ratio, ratio};
  return {
      {prefix + "selection to the painted preview, median", Median(medians.program), Median(medians.floor), "ms", goal},
      {prefix + "selection to the painted preview, 90th percentile", Median(tenths.program), Median(tenths.floor), "ms",
       goal},
      {"  the slowest selection (information)", Percentile(all.program, 1), Percentile(all.floor, 1), "ms", {}}};
}

// For selections taken as one series: the percentile runs over all of them at once, not round by
// round.
std::vector<VerdictRow> SelectionRows(const std::string& prefix, const Figures& selections, double ratio) {
  const Goal goal{GoalKind::Ratio, ratio};
  return {{prefix + "selection to the painted preview, median", Median(selections.program), Median(selections.floor),
           "ms", goal},
          {prefix + "selection to the painted preview, 90th percentile", Percentile(selections.program, 0.9),
           Percentile(selections.floor, 0.9), "ms", goal}};
}

// The program's one median is set against three floors: the start-up floor without its progress
// window, the same with it, and the selection floor. The last row has an empty goal and only
// informs.
std::vector<VerdictRow> StartWithReadRows(const std::string& figure, const Figures& start) {
  return {{figure, Median(start.program), Median(start.bareFloor), "ms", {GoalKind::Ratio, 1.15}},
          {"  against the progress window paced to frames",
           Median(start.program),
           Median(start.floor),
           "ms",
           {GoalKind::Ratio, 1.10}},
          {"  against the selection floor, read before shown (information)",
           Median(start.program),
           Median(start.selectionFloor),
           "ms",
           {}}};
}

// All or nothing: a failure in any part drops the figures already taken, and the caller gets
// nullopt to turn into a failed row.
std::optional<CollectionFigures> MeasureCollection(int startRuns, int passes, int perPass, int everySeventhRounds) {
  CollectionFigures figures;
  try {
    // Lives only inside the try block, so its preferences are cleared before the results are
    // printed, and also when a measurement throws.
    const ProgramAgainstFloor sides;
    figures.faces = sides.faces();
    std::printf("%d faces\n", figures.faces);
    sides.MeasureStartups(startRuns, figures.start, figures.memory);
    figures.select = sides.MeasureSelections(passes, perPass);
    // The 7 is repeated in the text of the printed lines and of the caller's rows, and has to
    // change together with them.
    figures.everySeventh = sides.MeasureEveryNthFace(everySeventhRounds, 7);
  } catch (const std::exception& failure) {
    std::printf("The benchmark failed: %s\n", failure.what());
    return std::nullopt;
  }
  PrintFigures("Start-up, fonts read, first preview painted", figures.start, "ms");
  std::printf("The floor without progress: median %.1f ms; the selection floor: median %.1f ms\n",
              Median(figures.start.bareFloor), Median(figures.start.selectionFloor));
  PrintSteps(figures.start);
  PrintFigures("Peak working set there", figures.memory, "MB");
  PrintFigures("Selection to the painted preview", figures.select, "ms");
  for (size_t round = 0; round < figures.everySeventh.size(); ++round)
    PrintFigures(Format("Every 7th face, round %zu", round + 1).c_str(), figures.everySeventh[round], "ms");
  return figures;
}
