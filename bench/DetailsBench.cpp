// Alt+Enter to the painted details window, the program against the details floor (fv_details_floor: a bare
// window holding the program's list box with the keyboard, that on the same key reads the same face
// through the program's own reader, dwrite.dll loaded on the first, and shows the same rows in a plain
// modal popup with a report-mode list-view and two buttons), both
// started with the fonts read on the tests' fonts, the first face selected, and driven from outside the
// same way, each going first in turn. The first opening is taken in a fresh process of each side, so that
// both load dwrite.dll; the later ones in one process of each, closed with Esc between them. Before the
// first opening the program's modules are read from outside: the start-up must not have loaded dwrite.dll.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "Driven.h"
#include "app/core/MainLayout.h"
#include "core/ProgramIdentity.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/CommandBarTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"
#include "win/Handles.h"

namespace {
constexpr int kFirstRuns = 11;
constexpr int kLaterRuns = 21;
constexpr int kTimeoutMs = 60000;
constexpr int kPollMs = 1;
// Each side is clicked once it is foreground, as a user comes back to a window, and given this long to
// settle (X's focus under Wine follows the click).
constexpr int kSettleMs = 300;
constexpr double kGoal = 1.10;
constexpr wchar_t kProgram[] = FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME);
constexpr wchar_t kFloor[] = L"fv_details_floor.exe";
constexpr wchar_t kFloorClass[] = L"DetailsFloor";
constexpr wchar_t kFloorPopupClass[] = L"DetailsFloorPopup";

struct Side {
  const wchar_t* file;
  const wchar_t* windowClass;
  const wchar_t* detailsClass;
  bool hasFontList;
};
constexpr Side kProgramSide{kProgram, window_class::kMain, window_class::kFontDetails, true};
constexpr Side kFloorSide{kFloor, kFloorClass, kFloorPopupClass, false};

// Whether the process has that module loaded, from its ToolHelp module snapshot; nothing when the
// snapshot cannot be taken.
std::optional<bool> HasModule(DWORD processId, const wchar_t* module) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  const UniqueKernelHandle owned(snapshot);
  MODULEENTRY32W entry{sizeof(entry)};
  bool any = false;
  for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
    any = true;
    if (lstrcmpiW(entry.szModule, module) == 0) return true;
  }
  if (!any) return std::nullopt;
  return false;
}

// Where a click only activates the window and the keyboard stays in the font list, where the face was
// chosen: the program's list heading, the floor's bare right half.
void ClickBesideTheList(HWND window) {
  for (const HWND child : ChildWindows(window))
    if (WindowText(child).rfind(main_layout::kListCaptionText, 0) == 0) {
      RECT client{};
      GetClientRect(child, &client);
      return ClickAt(ScreenCentre(child, client));
    }
  RECT client{};
  GetClientRect(window, &client);
  client.left = client.right / 2;
  ClickAt(ScreenCentre(window, client));
}

int RowCount(HWND details) {
  const HWND list = FirstOfClass(ChildWindows(details), WC_LISTVIEWW);
  if (!list) throw std::runtime_error("a details window has no list");
  return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

// Alt+Enter in the side's foreground window, until its details window is shown, its thread idle and
// nothing of it waits to be painted; then Esc, until it has gone and the main window is painted again.
// Milliseconds to the painted details; `rows` is given how many rows it showed.
double OpenAndClose(const DrivenProgram& side, const wchar_t* detailsClass, int& rows) {
  side.Activate();
  HWND details = nullptr;
  ClickBesideTheList(side.window());
  Sleep(kSettleMs);
  SendKey(VK_MENU, true);
  const double ms = Milliseconds([&] {
    SendKey(VK_RETURN, true);
    details = side.process().WaitForWindow(detailsClass, kTimeoutMs, kPollMs);
    if (!details) throw std::runtime_error("no details window opened (Alt+Enter)");
    DWORD_PTR ignored = 0;
    if (!WaitUntilPainted(side.process().process(), details, kTimeoutMs) ||
        !SendMessageTimeoutW(details, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored) ||
        !WaitUntilNothingToPaint(details, kTimeoutMs))
      throw std::runtime_error("a details window was never painted");
  });
  SendKey(VK_RETURN, false);
  SendKey(VK_MENU, false);
  rows = RowCount(details);
  const ULONGLONG end = GetTickCount64() + kTimeoutMs;
  while (GetForegroundWindow() != details)
    if (GetTickCount64() > end) throw std::runtime_error("a details window did not come to the foreground");
  PressKeys({VK_ESCAPE});
  while (IsWindow(details) && IsWindowVisible(details)) {
    if (GetTickCount64() > end) throw std::runtime_error("a details window did not close (Esc)");
    Sleep(kPollMs);
  }
  side.WaitForAfterWork();
  return ms;
}

std::wstring FloorArguments(const std::wstring& face, SIZE list) {
  return L"\"" + face + L"\" " + std::to_wstring(list.cx) + L" " + std::to_wstring(list.cy);
}

struct Openings {
  Figures first, later;
  int rows = 0;
  std::optional<bool> dwriteAtStart;
};

class Measurement {
 public:
  Measurement() {
    PreferencesSandbox::Clear();
    WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
    DrivenProgram program(kProgram, window_class::kMain, L"", true);
    face_ = program.SelectedFace();
    list_ = program.ListSize();
    openings_.dwriteAtStart = HasModule(program.process().processId(), L"dwrite.dll");
    program.Close();
    if (face_.empty()) throw std::runtime_error("the program selected no face");
  }
  ~Measurement() { PreferencesSandbox::Clear(); }

  std::wstring face() const { return face_; }

  // A fresh process of each side a run, each going first in turn.
  void MeasureFirst(int runs) {
    for (int run = 0; run < runs; ++run)
      for (int turn = 0; turn < 2; ++turn) {
        const bool program = (run + turn) % 2 == 0;
        const Side& side = program ? kProgramSide : kFloorSide;
        DrivenProgram driven(side.file, side.windowClass, program ? L"" : FloorArguments(face_, list_),
                             side.hasFontList);
        const double ms = OpenAndClose(driven, side.detailsClass, program ? programRows_ : floorRows_);
        // The snapshot that saw no dwrite.dll after the start must see it once a details window was shown.
        if (program && openings_.dwriteAtStart &&
            !HasModule(driven.process().processId(), L"dwrite.dll").value_or(false))
          throw std::runtime_error("the module snapshot shows no dwrite.dll after a details window");
        (program ? openings_.first.program : openings_.first.floor).push_back(ms);
        driven.Close();
        ExpectTheSameRows();
      }
  }

  // One process of each side, opened once first, then in turn.
  void MeasureLater(int runs) {
    DrivenProgram program(kProgram, window_class::kMain, L"", true);
    DrivenProgram floor(kFloor, kFloorClass, FloorArguments(face_, list_), false);
    OpenAndClose(program, kProgramSide.detailsClass, programRows_);
    OpenAndClose(floor, kFloorSide.detailsClass, floorRows_);
    const auto measure = [this](const DrivenProgram& side, bool isProgram) {
      const double ms = OpenAndClose(side, isProgram ? kProgramSide.detailsClass : kFloorSide.detailsClass,
                                     isProgram ? programRows_ : floorRows_);
      (isProgram ? openings_.later.program : openings_.later.floor).push_back(ms);
    };
    for (int run = 0; run < runs; ++run) {
      measure(run % 2 == 0 ? program : floor, run % 2 == 0);
      measure(run % 2 == 0 ? floor : program, run % 2 != 0);
      ExpectTheSameRows();
    }
    floor.Close();
    program.Close();
  }

  const Openings& openings() {
    openings_.rows = programRows_;
    return openings_;
  }

 private:
  void ExpectTheSameRows() const {
    if (programRows_ != 0 && floorRows_ != 0 && programRows_ != floorRows_)
      throw std::runtime_error(Format("the details floor shows %d rows, the program %d", floorRows_, programRows_));
  }

  std::wstring face_;
  SIZE list_{};
  int programRows_ = 0, floorRows_ = 0;
  Openings openings_;
};

VerdictRow DwriteAtStartRow(const std::optional<bool>& loaded) {
  constexpr char kFigure[] = "  dwrite.dll loaded after start-up (1 = yes)";
  if (!loaded) {
    std::printf(
        "The program's modules could not be read from outside (ToolHelp); the window test of the "
        "details' DirectWrite loading checks it from inside\n");
    return {std::string(kFigure) + " (not readable, information)", 0, 0, "", {}};
  }
  return {kFigure, *loaded ? 1.0 : 0.0, 0, "", {GoalKind::AtMost, 0}};
}
}  // namespace

std::vector<VerdictRow> RunDetailsBench(const std::vector<VerdictRow>&) {
  std::printf("\n== Alt+Enter to the painted details window, against the details floor\n");
  constexpr char kFirst[] = "Details window, first opening (dwrite.dll loaded)";
  constexpr char kLater[] = "Details window, a later opening";
  Openings openings;
  try {
    Measurement measurement;
    std::printf("The face: %ls\n", measurement.face().c_str());
    measurement.MeasureFirst(Repetitions(kFirstRuns));
    measurement.MeasureLater(Repetitions(kLaterRuns));
    openings = measurement.openings();
  } catch (const std::exception& failure) {
    std::printf("Details bench failed: %s\n", failure.what());
    return {FailedRow(kFirst), FailedRow(kLater)};
  }
  std::printf("%d rows on each side\n", openings.rows);
  PrintFigures("First opening, Alt+Enter to the painted details", openings.first, "ms");
  PrintFigures("Later opening, Alt+Enter to the painted details", openings.later, "ms");
  const Goal goal{GoalKind::Ratio, kGoal};
  return {{kFirst, Median(openings.first.program), Median(openings.first.floor), "ms", goal},
          {kLater, Median(openings.later.program), Median(openings.later.floor), "ms", goal},
          DwriteAtStartRow(openings.dwriteAtStart)};
}
