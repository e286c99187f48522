// A real font collection (scripts/bench.sh gives Wine Debian's Noto families and a few dozen other font
// packages): start-up with the fonts read, and a selection until the preview is painted, each against
// its floor, a bare program with the same edit box given the same font and text (fv_preview_floor), in
// the same run. Both are driven from outside, in turn, the same way.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "app/frmMain.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"

namespace {
constexpr int kStartRuns = 11;
constexpr int kFacesPerPass = 60;
constexpr int kPasses = 3;
constexpr int kTimeoutMs = 60000;
constexpr int kPollMs = 1;
// The colour timer asks for 1 ms, and the system gives a timer no less than about 10 ms: past this the
// tick a selection arms has come, so that its repaint never lands in the next measurement.
constexpr int kColourTickGraceMs = 40;
constexpr wchar_t kSample[] = L"0123456789 абвгдеёжзийклмнопрстуфхцчшщъыьэюя abcdefghijklmnopqrstuvwxyz";

HWND ChildOfClass(HWND window, const wchar_t* className) {
  const HWND child = FindChildOfClass(window, className);
  if (!child) throw std::runtime_error("a child window is missing");
  return child;
}

std::string Utf8(const std::wstring& text) {
  std::string bytes(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

// The real program, started with the fonts read at start, once the list is full, the first face selected
// and its preview painted.
struct Program {
  RunningProgram process{L"FontViewer.exe"};
  HWND main = nullptr, list = nullptr, viewer = nullptr;

  Program() {
    main = process.WaitForWindow(L"FontViewerMain", kTimeoutMs, kPollMs);
    if (!main || !WaitUntilPainted(process.process(), main, kTimeoutMs))
      throw std::runtime_error("FontViewer painted no window");
    list = ChildOfClass(main, L"ListBox");
    viewer = ChildOfClass(main, L"Edit");
    const ULONGLONG end = GetTickCount64() + kTimeoutMs;
    while (SendMessageW(list, LB_GETCURSEL, 0, 0) < 0) {
      if (GetTickCount64() > end) throw std::runtime_error("FontViewer selected no font");
      Sleep(kPollMs);
    }
    if (!WaitUntilNothingToPaint(main, kTimeoutMs)) throw std::runtime_error("FontViewer never painted the font");
  }
  void Select(int index) const {
    SendMessageW(list, LB_SETCURSEL, index, 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(frmMain::kFontListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    PaintNow(main);
  }
  // Until the colour timer's tick and its repaint are done. Not measured: the selection bench times them.
  void WaitForAfterWork() const {
    Sleep(kColourTickGraceMs);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    PaintNow(main);
  }
};

// The floor program, given the size of the program's viewer, the first face and the text.
struct Floor {
  RunningProgram process;
  HWND window = nullptr;

  explicit Floor(const std::wstring& arguments) : process(L"fv_preview_floor.exe", arguments) {
    window = process.WaitForWindow(L"PreviewFloor", kTimeoutMs, kPollMs);
    if (!window || !WaitUntilPainted(process.process(), window, kTimeoutMs))
      throw std::runtime_error("the floor program painted no window");
  }
  void Show(const std::wstring& face, const std::wstring& text) const {
    const std::wstring faceAndText = face + L'\0' + text;
    COPYDATASTRUCT data{0, static_cast<DWORD>(faceAndText.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(faceAndText.data())};
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    PaintNow(window);
  }
};

void ClosePolitely(const RunningProgram& process, HWND window) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (!process.WaitForExit(kTimeoutMs)) throw std::runtime_error("a program did not end after WM_CLOSE");
}

struct Figures {
  std::vector<double> program, floor;
};

void PrintFigures(const char* what, const Figures& figures) {
  std::printf("%s: program median %.1f ms, 90th percentile %.1f ms, most %.1f ms; floor median %.1f ms, "
              "90th percentile %.1f ms, most %.1f ms (%zu each)\n",
              what, Median(figures.program), Percentile(figures.program, 0.9), Percentile(figures.program, 1),
              Median(figures.floor), Percentile(figures.floor, 0.9), Percentile(figures.floor, 1),
              figures.program.size());
}
}  // namespace

std::vector<VerdictRow> RunCollectionBench() {
  std::printf("\n== The installed collection: start-up with the fonts read, and selections, against the floor\n");
  PreferencesSandbox::Clear();
  WritePreference(pref::LoadFontsAtProgramStartup, pref::kOn);
  WritePreference(pref::FontSize, L"18");  // as the floor is given
  WritePreference(pref::FontColor, L"0");
  WritePreference(pref::BackColor, L"16777215");
  WritePreference(pref::ViewerText, kSample);
  Figures start, select;
  int faces = 0;
  try {
    std::wstring floorArguments;
    {  // unmeasured: what the floor is to show, and the first read of the font files
      const Program program;
      faces = static_cast<int>(SendMessageW(program.list, LB_GETCOUNT, 0, 0));
      RECT viewer{};
      GetWindowRect(program.viewer, &viewer);
      floorArguments = std::to_wstring(viewer.right - viewer.left) + L" " + std::to_wstring(viewer.bottom - viewer.top) +
                       L" 18 \"" + ListBoxEntry(program.list, 0) + L"\" \"" + WindowText(program.viewer) + L"\"";
      if (WindowText(program.viewer) != ViewerCaption(ListBoxEntry(program.list, 0), kSample))
        throw std::runtime_error("the program shows another text than the floor is to show");
      ClosePolitely(program.process, program.main);
    }
    std::printf("%d faces\n", faces);
    for (int run = 0; run < Repetitions(kStartRuns); ++run) {
      std::optional<Program> program;
      start.program.push_back(Milliseconds([&] { program.emplace(); }));
      ClosePolitely(program->process, program->main);
      std::optional<Floor> floor;
      start.floor.push_back(Milliseconds([&] { floor.emplace(L"--read-fonts " + floorArguments); }));
      ClosePolitely(floor->process, floor->window);
    }

    const Program program;
    const Floor floor(floorArguments);
    const int facesPerPass = Repetitions(kFacesPerPass);
    for (int pass = 0; pass < kPasses; ++pass)
      for (int k = 0; k < facesPerPass; ++k) {
        const int index = (k * faces / facesPerPass + pass * 7) % faces;
        const std::wstring face = ListBoxEntry(program.list, index);
        // Whoever shows a face first also reads its file from disk: take turns at going first.
        const auto selectInProgram = [&] {
          select.program.push_back(Milliseconds([&] { program.Select(index); }));
          program.WaitForAfterWork();
        };
        const auto showInFloor = [&] {
          const std::wstring text = ViewerCaption(face, kSample);
          select.floor.push_back(Milliseconds([&] { floor.Show(face, text); }));
        };
        if (k % 2 == 0) {
          selectInProgram();
          showInFloor();
        } else {
          showInFloor();
          selectInProgram();
        }
        if (program.process.WaitForExit(0) || floor.process.WaitForExit(0))
          throw std::runtime_error("a program ended on the face " + Utf8(face));
      }
    ClosePolitely(floor.process, floor.window);
    ClosePolitely(program.process, program.main);
  } catch (const std::exception& failure) {
    std::printf("Collection bench failed: %s\n", failure.what());
    PreferencesSandbox::Clear();
    return {FailedRow("Collection: start-up, fonts read")};
  }
  PreferencesSandbox::Clear();

  PrintFigures("Start-up, fonts read, first preview painted (floor: reads the faces, shows the first)", start);
  PrintFigures("Selection to painted preview", select);
  std::fflush(stdout);
  const Goal goal{GoalKind::Ratio, 1.10};
  return {
      {"Collection: start-up, fonts read", Median(start.program), Median(start.floor), "ms", goal},
      {"Collection: selection, median", Median(select.program), Median(select.floor), "ms", goal},
      {"Collection: selection, 90th percentile", Percentile(select.program, 0.9), Percentile(select.floor, 0.9),
       "ms", goal},
  };
}
