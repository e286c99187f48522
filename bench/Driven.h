#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Bench.h"
#include "support/RunningProgram.h"

// The real program and the floors, each in a process of its own, started and driven from outside the
// same way, so that both sides pay the same for being measured.

// A keystroke's parts, in milliseconds from the posted key: the find line answering with its new text (the
// side's thread has handled the key: the list refilled, its heading set), the tree painted at the driver's
// asking and any paint the side began itself done, and nothing left to paint in the windows the keystroke changes;
// then, outside the keystroke's time, what one more look at the whole tree costs the driver, and whether it found a
// window still to paint (which the wait should have waited for).
struct Keystroke {
  double handled = 0, painted = 0, total = 0, oneLook = 0;
  bool leftOver = false;
};

// A program's window tree once its frame is painted: for a program with a font list, once the list is
// full, the first face selected and its preview painted. Throws when that never comes.
class DrivenProgram {
 public:
  DrivenProgram(const wchar_t* file, const wchar_t* windowClass, const std::wstring& arguments, bool hasFontList);

  int FaceCount() const;
  std::wstring ViewerText() const;
  SIZE ListSize() const;
  SIZE ViewerSize() const;
  double PeakWorkingSetMb() const;
  // What a click on the list does: the highlight moves and the list's parent is told; then until the
  // whole tree is painted.
  void Select(int index) const;
  // The same click, then until the program has painted the list and the viewer itself, as after a real
  // click: nothing is painted at the driver's asking.
  void SelectAndWaitForOwnPaint(int index) const;
  // Until the work a selection leaves for later is done: the program's colour tick and its repaint.
  void WaitForAfterWork() const;
  // The find line (the window's one single-line edit box), opened with Ctrl+F where it is not shown yet;
  // throws when it does not open.
  void OpenFindLine();
  // A keystroke in the find line (a character, or VK_BACK), posted to it, until its text has changed and
  // what it changes is painted: the find line, the list refilled and its heading, and the list's parent and
  // the frame, which the find line's closing and opening lay out anew. Each is asked alone, so that both
  // sides pay the same whatever else their windows hold.
  Keystroke Type(wchar_t key) const;
  // In the foreground, as the window a user types in, and painted.
  void Activate() const;
  // The text of the list's heading, which begins with the list's caption.
  std::wstring ListHeading() const;
  HWND window() const { return main_; }
  const RunningProgram& process() const { return process_; }
  // The face the font list has selected.
  std::wstring SelectedFace() const;
  // As a user closes it; throws when the process does not end.
  void Close();

 private:
  RunningProgram process_;
  HWND main_ = nullptr, list_ = nullptr, viewer_ = nullptr, findLine_ = nullptr, heading_ = nullptr;
};

// The marks of a start-up's trace (src/win/StartupTrace.h): each step and when it came, in milliseconds
// since the process was created, in the order they came. Empty from a build without the trace.
using StepMarks = std::vector<std::pair<std::string, double>>;

// Milliseconds from the process's start to its painted frame, its peak working set there and its trace.
struct Launch {
  double paintedMs = 0;
  double peakWorkingSetMb = 0;
  StepMarks steps;
};
Launch StartAndClose(const wchar_t* file, const wchar_t* windowClass, const std::wstring& arguments, bool hasFontList);

// Figures of the program and of its floor, taken in turn; for the time of a start-up with the read, also
// of the floor that shows no progress and of the selection floor.
struct Figures {
  std::vector<double> program, floor, bareFloor, selectionFloor;
  // The start-up traces of the program, the floor with progress and the floor without, run by run.
  std::vector<StepMarks> programSteps, floorSteps, bareFloorSteps;
};
void PrintFigures(const char* what, const Figures& figures, const char* unit);
// The traces' steps side by side: for each step, the median time it came and what it cost since the step
// before it, on the program, the floor with progress and the floor without. Nothing without traces.
void PrintSteps(const Figures& start);

// Which faces the list shows after the read: all, or those of the Cyrillic view, the faces that draw the
// whole Russian alphabet.
enum class ListedFaces { All, CyrillicOnly };

// The size and sample both sides show.
inline constexpr int kShownPoints = 18;
inline constexpr wchar_t kShownSample[] = L"0123456789 абвгдеёжзийклмнопрстуфхцчшщъыьэюя abcdefghijklmnopqrstuvwxyz";
// Stores what both sides show: the fonts read at start (those of `listed`), the toolbar, the size, the
// sample and black on white.
void StoreShownPreferences(ListedFaces listed);

// The program with the fonts read at start, on the fonts this Wine has. Its start-up is held against the
// start-up floor that reads the same faces (fv_startup_floor: the same window as plainly as can be, the
// same list and viewer, the same names, font and text), without a progress window and with the plainest one
// paced to the display's frames; and, for information, against the selection floor, which reads before it
// shows its list and viewer alone. Its selections are held against the selection floor (fv_selection_floor).
class ProgramAgainstFloor {
 public:
  // Stores the preferences both sides show (size, colours, sample, the toolbar, the Cyrillic view) and
  // starts the program once, unmeasured, to learn the sizes and names the floors are given; the floors are
  // told to list the same faces.
  explicit ProgramAgainstFloor(ListedFaces listed = ListedFaces::All);
  ~ProgramAgainstFloor();
  ProgramAgainstFloor(const ProgramAgainstFloor&) = delete;
  ProgramAgainstFloor& operator=(const ProgramAgainstFloor&) = delete;

  int faces() const { return faces_; }
  // Start-up to the first face's painted preview, and the peak working set there, `runs` times each in turn:
  // the program, the start-up floor with progress and without, and the selection floor.
  void MeasureStartups(int runs, Figures& time, Figures& memory) const;
  // Selections spread over the list, `passes` times `perPass`, each side going first in turn.
  Figures MeasureSelections(int passes, int perPass) const;
  // Every `step`th face of the list in turn, each selection timed until the side has painted it itself and
  // followed by its after-work; `rounds` times, each side in a fresh process of its own for each round,
  // the sides taking turns at going first. One Figures a round.
  std::vector<Figures> MeasureEveryNthFace(int rounds, int step) const;

 private:
  std::wstring selectionFloorArguments_, startupFloorArguments_, progressFloorArguments_;
  int faces_ = 0;
};

// The rows of a selection's median and 90th percentile against the floor, each with the goal `ratio`.
std::vector<VerdictRow> SelectionRows(const std::string& prefix, const Figures& selections, double ratio);
// The rows of a start-up with the read: against the floor without progress, which showing the progress may
// exceed by 15 %; against the floor with the plainest progress, by 10 %; against the selection floor
// (information).
std::vector<VerdictRow> StartWithReadRows(const std::string& figure, const Figures& start);

// On the fonts this Wine has: start-up with the read and its peak working set, `startRuns` times, then
// selections, `passes` times `perPass`, the program against the selection floor; printed as they come.
// Nothing when a side fails, which is printed.
// With `everySeventhRounds`, then every 7th face selected in that many rounds (MeasureEveryNthFace).
struct CollectionFigures {
  int faces = 0;
  Figures start, memory, select;
  std::vector<Figures> everySeventh;
};
std::optional<CollectionFigures> MeasureCollection(int startRuns, int passes, int perPass, int everySeventhRounds = 0);
// The rows of selections taken in rounds: the median of the rounds' medians and of their 90th percentiles,
// each with the goal `ratio`, and the slowest of all (information).
std::vector<VerdictRow> RoundSelectionRows(const std::string& prefix, const std::vector<Figures>& rounds, double ratio);
