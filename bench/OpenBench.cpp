// A dropped font file to its face's painted preview, in windows of this process: the program's main window,
// its fonts read at its load, against the open floor (bench/minimal/OpenFloor.h), which adds the same file
// for the process alone, fills the same list and shows the face. Each side is made fresh for each drop, and
// its going takes the file out again; each goes first in turn. The drop is the shell's own message.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "Driven.h"
#include "app/frmMain.h"
#include "minimal/OpenFloor.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/ProgramFolder.h"

namespace {
constexpr int kRuns = 41;
constexpr int kTimeoutMs = 10000;
constexpr double kGoal = 1.10;
constexpr double kPoints = 18;
constexpr wchar_t kSample[] = L"Съешь же ещё этих мягких французских булок 0123456789";
constexpr wchar_t kFace[] = L"FV Test Opened";
constexpr wchar_t kEntry[] = L"FV Test Opened (файл)";

std::wstring DroppedFile() { return ProgramFolder() + L"\\test-faces\\FVTestOpened.ttf"; }

// From the drop's message to the painted preview of the face, its entry chosen.
template <typename Chosen>
double DropToPaintedPreview(HWND window, Chosen chosen) {
  return Milliseconds([&] {
    PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({DroppedFile()})), 0);
    if (!PumpUntil(chosen, kTimeoutMs, 0)) throw std::runtime_error("the dropped file's face was never chosen");
    PaintNow(window);
  });
}

SIZE SizeOf(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

Figures MeasureDrops(int runs) {
  Figures figures;
  SIZE list{}, viewer{};
  const auto program = [&] {
    const auto window = std::make_unique<frmMain>();
    window->Load();
    PaintNow(window->hwnd());
    list = SizeOf(window->lstFontName());
    viewer = SizeOf(window->txtViewer());
    figures.program.push_back(DropToPaintedPreview(window->hwnd(), [&] { return window->ChosenFace() == kFace; }));
  };
  const auto floor = [&] {
    OpenFloor open(list, viewer, kPoints, kSample);
    PaintNow(open.window());
    figures.floor.push_back(DropToPaintedPreview(open.window(), [&] { return open.Selected() == kEntry; }));
  };
  program();  // unmeasured: the sizes the floor is given
  figures.program.clear();
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) {
      program();
      floor();
    } else {
      floor();
      program();
    }
  }
  return figures;
}
}  // namespace

std::vector<VerdictRow> RunOpenBench(const std::vector<VerdictRow>&) {
  std::printf("\n== A dropped font file to its face's painted preview, against the open floor\n");
  constexpr char kFigure[] = "Dropped file to its face's painted preview";
  PreferencesSandbox::Clear();
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  WritePreference(pref::FontSize, std::to_wstring(static_cast<int>(kPoints)));
  WritePreference(pref::ViewerText, kSample);
  Figures drops;
  try {
    drops = MeasureDrops(Repetitions(kRuns));
  } catch (const std::exception& failure) {
    std::printf("Open bench failed: %s\n", failure.what());
    PreferencesSandbox::Clear();
    return {FailedRow(kFigure)};
  }
  PreferencesSandbox::Clear();
  PrintFigures("Drop to the painted preview", drops, "ms");
  return {{kFigure, Median(drops.program), Median(drops.floor), "ms", {GoalKind::Ratio, kGoal}}};
}
