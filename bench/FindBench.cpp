// A keystroke in the find line until the refilled list and its heading are painted, the program against
// the find floor (fv_find_floor: a bare list box of the program's list's size, font and names, refilled with
// the names that contain the edit box's text, and a heading that counts them), both started with the fonts
// read and driven from outside the same way, each going first in turn. The keys narrow the list from every
// scale face to the 999 numbered below 1000, then 100 and 10, and widen it again one backspace at a time.
// scripts/bench.sh runs it on each step of the scale faces, named "Scale Face 00001" and on. Where each
// side's keystroke goes (its handling, the paint, the driver's looks at the tree) is printed besides.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "Driven.h"
#include "core/ProgramIdentity.h"
#include "core/WindowClasses.h"
#include "fonts/FontSource.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"
#include "win/DisplayFrame.h"

namespace {
constexpr wchar_t kTyped[] = L"Face 0012";
constexpr int kPasses = 5;
constexpr double kGoal = 1.10;
constexpr wchar_t kProgram[] = FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME);
constexpr wchar_t kFindFloor[] = L"fv_find_floor.exe";
constexpr wchar_t kFindFloorClass[] = L"FindFloor";

std::wstring Keys() {
  std::wstring keys = kTyped;
  keys.append(keys.size(), static_cast<wchar_t>(VK_BACK));
  return keys;
}

// Both sides must show the same list under the same heading after every keystroke.
void ExpectTheSame(const DrivenProgram& program, const DrivenProgram& floor) {
  if (program.FaceCount() != floor.FaceCount() || program.ListHeading() != floor.ListHeading())
    throw std::runtime_error("the find floor shows another list or heading than the program");
}

struct Keystrokes {
  int faces = 0;
  double frameMs = 0;
  Figures times;
  // In the order typed, pass after pass of Keys().
  std::vector<Keystroke> program, floor;
};

// The text emptied closes the find line, and the next pass's first key opens it again: the list moves and
// is sized anew, on the floor as in the program.
bool MovesFindLine(size_t stroke) {
  const size_t perPass = Keys().size(), key = stroke % perPass;
  return key == perPass - 1 || (key == 0 && stroke >= perPass);
}

// Medians of a keystroke's parts, of the keys that move the program's find line or of the others.
std::string Parts(const std::vector<Keystroke>& strokes, bool moving) {
  std::vector<double> handled, painting, waiting, total, looks;
  int leftOver = 0;
  for (size_t i = 0; i < strokes.size(); ++i) {
    if (MovesFindLine(i) != moving) continue;
    handled.push_back(strokes[i].handled);
    painting.push_back(strokes[i].painted - strokes[i].handled);
    waiting.push_back(strokes[i].total - strokes[i].painted);
    total.push_back(strokes[i].total);
    looks.push_back(strokes[i].oneLook);
    leftOver += strokes[i].leftOver ? 1 : 0;
  }
  return Format(
      "%.1f ms: handled %.1f, painted +%.1f, nothing left +%.1f (one look at the tree %.1f, found "
      "unpainted %d) (%zu)",
      Median(total), Median(handled), Median(painting), Median(waiting), Median(looks), leftOver, total.size());
}

void PrintParts(const Keystrokes& measured) {
  for (const bool moving : {false, true}) {
    std::printf("%s: program %s; floor %s\n",
                moving ? "The keys that close or open the program's find line" : "The other keys",
                Parts(measured.program, moving).c_str(), Parts(measured.floor, moving).c_str());
  }
}

Keystrokes MeasureKeystrokes(int passes) {
  PreferencesSandbox::Clear();
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  DrivenProgram program(kProgram, window_class::kMain, L"", true);
  program.OpenFindLine();
  Keystrokes measured{program.FaceCount(), DisplayFrameMilliseconds(program.window()), {}};
  DrivenProgram floor(kFindFloor, kFindFloorClass, L"", true);
  floor.OpenFindLine();
  ExpectTheSame(program, floor);
  // Each side types in the foreground, its find line focused, once the other has painted its deactivation.
  const auto type = [](const DrivenProgram& side, const DrivenProgram& other, wchar_t key,
                       std::vector<Keystroke>& strokes) {
    side.Activate();
    other.WaitForAfterWork();
    strokes.push_back(side.Type(key));
    side.WaitForAfterWork();
  };
  int stroke = 0;
  for (int pass = 0; pass < passes; ++pass)
    for (const wchar_t key : Keys()) {
      if (stroke++ % 2 == 0) {
        type(program, floor, key, measured.program);
        type(floor, program, key, measured.floor);
      } else {
        type(floor, program, key, measured.floor);
        type(program, floor, key, measured.program);
      }
      ExpectTheSame(program, floor);
    }
  floor.Close();
  program.Close();
  PreferencesSandbox::Clear();
  for (const Keystroke& stroke : measured.program) measured.times.program.push_back(stroke.total);
  for (const Keystroke& stroke : measured.floor) measured.times.floor.push_back(stroke.total);
  return measured;
}
}  // namespace

std::vector<VerdictRow> RunFindBench(const std::vector<VerdictRow>&) {
  std::printf("\n== A keystroke in the find line to the painted list and heading, against the find floor\n");
  const std::string step =
      ScaleStep(static_cast<int>(SystemFontSource().ReadFontNames().size())) + "find keystroke to the painted list, ";
  Keystrokes measured;
  try {
    measured = MeasureKeystrokes(Repetitions(kPasses));
  } catch (const std::exception& failure) {
    std::printf("Find bench failed: %s\n", failure.what());
    return {FailedRow(step + "median")};
  }
  const Figures& times = measured.times;
  PrintFigures(Format("%d faces: keystroke to the painted list and heading", measured.faces).c_str(), times, "ms");
  const auto frames = [&measured](double ms) { return ms / measured.frameMs; };
  std::printf("A display frame is %.1f ms: a keystroke takes %.1f frames, the floor's %.1f (medians)\n",
              measured.frameMs, frames(Median(times.program)), frames(Median(times.floor)));
  PrintParts(measured);
  std::fflush(stdout);
  const Goal goal{GoalKind::Ratio, kGoal};
  return {{step + "median", Median(times.program), Median(times.floor), "ms", goal},
          {step + "90th percentile", Percentile(times.program, 0.9), Percentile(times.floor, 0.9), "ms", goal},
          {"  display frames at the median (information)",
           frames(Median(times.program)),
           frames(Median(times.floor)),
           "frames",
           {}}};
}
