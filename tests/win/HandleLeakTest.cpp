#include <windows.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <psapi.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "about/frmAbout.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/TestFonts.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Handles.h"
#include "win/MessageLoop.h"

namespace {

constexpr int kHandleKinds = static_cast<int>(HandleKind::Count);
// Heap pages come and go in blocks; one object leaked per repetition would pass this by far.
constexpr SIZE_T kMemorySlack = 256 * 1024;
constexpr int kHandleSlack = 1;

// What the program holds: the live objects of its handle wrappers, the windows of this thread
// (children included, which die with their parents and have no wrapper), the GDI and USER objects the
// system counts for the process and its private memory. The wrappers' own counts miss a handle made
// outside them; the system's counts see every one, but Wine keeps none and answers 0, so there they
// hold trivially and the wrappers' counts are what finds a leak.
struct Footprint {
  std::array<int, kHandleKinds> handles{};
  int windows = 0;
  DWORD gdiObjects = 0, userObjects = 0;
  SIZE_T privateBytes = 0;
};

Footprint Measure() {
  Footprint footprint;
  for (int kind = 0; kind < kHandleKinds; ++kind)
    footprint.handles[kind] = LiveHandleCount(static_cast<HandleKind>(kind));
  for (const HWND window : ThreadWindows()) footprint.windows += 1 + static_cast<int>(ChildWindows(window).size());
  footprint.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  footprint.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof(memory);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
  footprint.privateBytes = memory.PrivateUsage;
  return footprint;
}

// The About and details windows are modal: a thread timer closes the one of this class from inside its
// message loop.
const wchar_t* modalClass = nullptr;
int modalWindowsClosed = 0;
void CALLBACK CloseModalWindow(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND modal = FirstOfClass(ThreadWindows(), modalClass);
  if (!modal || !IsWindowVisible(modal)) return;  // not up yet: the timer comes again
  KillTimer(nullptr, timer);
  ++modalWindowsClosed;
  PostMessageW(modal, WM_CLOSE, 0, 0);
}

// The own text editor, confirmed from inside its loop with a new text each time.
int ownTextEditorsConfirmed = 0;
void CALLBACK ConfirmOwnTextEditor(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND editor = FirstOfClass(ThreadWindows(), window_class::kOwnText);
  if (!editor || !IsWindowVisible(editor)) return;
  KillTimer(nullptr, timer);
  ++ownTextEditorsConfirmed;
  SetWindowTextW(FindWindowExW(editor, nullptr, L"EDIT", nullptr), std::to_wstring(ownTextEditorsConfirmed).c_str());
  PostMessageW(editor, WM_COMMAND, IDOK, 0);
}

class HandleLeaks : public MainWindowTest {
 protected:
  HandleLeaks() {
    // Real faces of every kind: a made-up name sends the system's font matching on a slow search every time.
    fonts.names = TestFaceNames();
    LoadWindow(&fonts);
    Click(L"MENU:FILE:LOADFONTS");
  }

  // Runs `repeat` once, measures, runs it `times` - 1 more, and expects the footprint it left.
  void ExpectSteadyOver(int times, const std::function<void(int)>& repeat) {
    repeat(0);
    PumpPendingMessages();
    const Footprint first = Measure();
    for (int i = 1; i < times; ++i) {
      repeat(i);
      PumpPendingMessages();
    }
    const Footprint last = Measure();
    for (int kind = 0; kind < kHandleKinds; ++kind)
      EXPECT_NEAR(last.handles[kind], first.handles[kind], kHandleSlack) << "handle kind " << kind;
    EXPECT_NEAR(last.windows, first.windows, kHandleSlack) << "windows";
    EXPECT_NEAR(last.gdiObjects, first.gdiObjects, kHandleSlack) << "GDI objects";
    EXPECT_NEAR(last.userObjects, first.userObjects, kHandleSlack) << "USER objects";
    EXPECT_LE(last.privateBytes, first.privateBytes + kMemorySlack)
        << "private memory grew by " << (last.privateBytes - first.privateBytes) << " bytes";
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
  }

  FedFontSource fonts;
};

TEST_F(HandleLeaks, ThousandFontSelections) {
  ASSERT_EQ(TestFacesMissingFrom(SystemFontSource().ReadFontNames()), std::vector<std::wstring>{})
      << "run the suite through scripts/test.sh, which gives Wine these faces";
  const int count = static_cast<int>(fonts.names.size());
  ExpectSteadyOver(1000, [&](int i) { SelectAsClick(window->lstFontName(), i * 3 % count); });
}

TEST_F(HandleLeaks, FiftyFullReads) {
  ExpectSteadyOver(50, [this](int) { Click(L"MENU:FILE:LOADFONTS"); });
  EXPECT_EQ(fonts.reads, 51);
}

TEST_F(HandleLeaks, TwoHundredSizeAndColourChanges) {
  const std::vector<std::wstring> sizes = {L"10", L"12", L"14", L"18", L"20", L"22", L"24", L"26"};
  ExpectSteadyOver(200, [&](int i) {
    desktop.colourDialogChoice = RGB(i, 255 - i, i * 7 % 256);
    switch (i % 3) {
      case 0:
        Click(L"MENU:FONTSIZE:" + sizes[i / 3 % sizes.size()]);
        break;
      case 1:
        Click(L"MENU:SERVICE:COLOR:FONTCOLOR");
        break;
      default:
        Click(L"MENU:SERVICE:COLOR:BACKCOLOR");
    }
  });
  EXPECT_EQ(desktop.colourDialogStarts.size(), 133u);
}

TEST_F(HandleLeaks, HundredAboutAndDetailsWindows) {
  struct Case {
    const wchar_t* windowClass;
    const wchar_t* command;
  };
  for (const Case& c :
       {Case{window_class::kAbout, L"MENU:HELP:ABOUT"}, Case{window_class::kFontDetails, L"MENU:FILE:PROPERTIES"}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.command)));
    modalClass = c.windowClass;
    modalWindowsClosed = 0;
    ExpectSteadyOver(100, [&](int i) {
      SelectAsClick(window->lstFontName(), i % static_cast<int>(fonts.names.size()));
      SetTimer(nullptr, 0, 1, &CloseModalWindow);
      Click(c.command);
    });
    EXPECT_EQ(modalWindowsClosed, 100);
    EXPECT_EQ(FirstOfClass(ThreadWindows(), c.windowClass), nullptr);
  }
}

TEST_F(HandleLeaks, HundredOwnTextEditors) {
  ownTextEditorsConfirmed = 0;
  ExpectSteadyOver(100, [this](int) {
    SetTimer(nullptr, 0, 1, &ConfirmOwnTextEditor);
    Click(L"MENU:TEXT:EDITOWN");
  });
  EXPECT_EQ(ownTextEditorsConfirmed, 100);
  EXPECT_EQ(ReadPreference(pref::OwnText), Setting(L"100")) << "each one confirmed and composed";
  EXPECT_EQ(FirstOfClass(ThreadWindows(), window_class::kOwnText), nullptr);
}

}  // namespace
