#include <windows.h>
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "about/frmAbout.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"

namespace {

class ReadInterleaving;
using Action = std::function<void(ReadInterleaving&)>;

struct Interleaving {
  const char* label;
  // Delivered one by one among the messages the read lets run: each after a fixed number of further
  // names has gone into the list, so that the read is still going when the last one arrives.
  std::vector<Action> actions;
  bool closesTheWindow;
  // What the actions did holds once the read is over.
  Action expectEffect = [](ReadInterleaving&) {};
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) { *out << interleaving.label; }

// Action i is posted to the courier once the list holds 1 + i * kNamesBetweenActions names, and runs
// when the read next lets messages through, as input from the user would. The read is held up past a
// frame after each post, so that each action runs at the next step, before the next one is posted.
constexpr int kNamesBetweenActions = 50;

// A message-only window that runs the actions from its own messages.
class ActionCourier : public Window {
 public:
  ActionCourier(ReadInterleaving& test, const std::vector<Action>& actions) : test_(test), actions_(actions) {
    CreateBound({L"FontViewerTestCourier"}, 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE);
  }
  ~ActionCourier() override {
    if (list_) RemoveWindowSubclass(list_, &CountNames, 0);
  }
  void Start(HWND list) {
    list_ = list;
    SetWindowSubclass(list, &CountNames, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  // Whether the read was still going as each action ran, in the order they ran.
  std::vector<bool> ranDuringRead;

 protected:
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK CountNames(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR courier);
  void Deliver(size_t index);
  ReadInterleaving& test_;
  const std::vector<Action>& actions_;
  HWND list_ = nullptr;
  size_t posted_ = 0;
};

class ReadInterleaving : public MainWindowTest, public testing::WithParamInterface<Interleaving> {
 public:
  using MainWindowTest::Checked;
  using MainWindowTest::Click;
  using MainWindowTest::ViewerText;
  using MainWindowTest::window;

  bool Reading() const { return window->fontList().reading(); }

  // Posted as the mouse would; the name under it is kept for the check that follows.
  void PostListClick(int row) {
    const int height = static_cast<int>(SendMessageW(window->lstFontName(), LB_GETITEMHEIGHT, 0, 0));
    const LPARAM at = MAKELPARAM(4, row * height + height / 2);
    clickedFaces.push_back(ListBoxEntry(window->lstFontName(), row));
    PostMessageW(window->lstFontName(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window->lstFontName(), WM_LBUTTONUP, 0, at);
  }

  // The last clicked name is the selected one, and the viewer shows it in its own face.
  void ExpectLastClickedFaceShown() {
    ASSERT_FALSE(clickedFaces.empty());
    const std::wstring& face = clickedFaces.back();
    const int selected = static_cast<int>(SendMessageW(window->lstFontName(), LB_GETCURSEL, 0, 0));
    EXPECT_EQ(ListBoxEntry(window->lstFontName(), selected), face);
    EXPECT_EQ(ViewerText().rfind(face + L" - ", 0), 0u) << ::testing::PrintToString(ViewerText());
    EXPECT_EQ(std::wstring(FontOf(window->txtViewer()).lfFaceName), face);
  }

  std::vector<std::wstring> Entries() const { return ListBoxEntries(window->lstFontName()); }

  // Runs one read with the case's actions delivered during it: the start-up read, or the load command's.
  void ReadWithActions(bool atStartUp) {
    PreferencesSandbox::Clear();
    if (atStartUp) SetRawText(pref::LoadFontsAtProgramStartup, pref::kOn);
    clickedFaces.clear();
    ActionCourier courier(*this, GetParam().actions);
    fonts.onRead = [&] { courier.Start(window->lstFontName()); };
    LoadWindow(&fonts);
    if (!atStartUp) Click(L"TOOLBAR:LOAD");
    EXPECT_EQ(courier.ranDuringRead, std::vector<bool>(GetParam().actions.size(), true))
        << "every action arrives, in order, while the read is going";
  }

  FedFontSource fonts;
  std::vector<std::wstring> clickedFaces;
};

LRESULT ActionCourier::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    Deliver(wParam);
    return 0;
  }
  return Window::OnOtherMessage(message, wParam, lParam);
}

LRESULT CALLBACK ActionCourier::CountNames(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR courierAddress) {
  const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
  auto& courier = *reinterpret_cast<ActionCourier*>(courierAddress);
  const size_t next = courier.posted_;
  if (message == LB_ADDSTRING && next < courier.actions_.size() &&
      SendMessageW(list, LB_GETCOUNT, 0, 0) >= 1 + static_cast<LRESULT>(next) * kNamesBetweenActions) {
    PostMessageW(courier.hwnd(), WM_APP, next, 0);
    ++courier.posted_;
    WaitPastAFrame();
  }
  return result;
}

void ActionCourier::Deliver(size_t index) {
  ranDuringRead.push_back(test_.Reading());
  actions_[index](test_);
}

void CALLBACK CloseAboutWindow(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND about = FirstOfClass(ThreadWindows(), window_class::kAbout);
  if (!about || !IsWindowVisible(about)) return;
  KillTimer(nullptr, timer);
  PostMessageW(about, WM_CLOSE, 0, 0);
}

// Each closing path twice in one go: the second arrives after the window has gone.
const Interleaving kCases[] = {
    {"LoadCommands",
     {[](ReadInterleaving& t) { t.Click(L"MENU:FILE:LOADFONTS"); },
      [](ReadInterleaving& t) { t.Click(L"TOOLBAR:LOAD"); }},
     false},
    {"SizeCommand",
     {[](ReadInterleaving& t) { t.Click(L"MENU:FONTSIZE:24"); }},
     false,
     [](ReadInterleaving& t) {
       EXPECT_EQ(ReadPreference(pref::FontSize), Setting(L"24"));
       EXPECT_EQ(t.window->preview().pointSize(), 24.0);
     }},
    {"TextSetCommand",
     {[](ReadInterleaving& t) { t.Click(L"MENU:TEXT:FIGURES"); }},
     false,
     [](ReadInterleaving& t) {
       EXPECT_TRUE(t.Checked(L"MENU:TEXT:FIGURES"));
       EXPECT_EQ(ReadPreference(pref::ViewerText), Setting(L"0123456789 "));
       EXPECT_EQ(t.ViewerText(), L"FACE AAA - 0123456789 ");
     }},
    // Each click is checked by the next action, once the read has let the click through.
    {"ListClicks",
     {[](ReadInterleaving& t) { t.PostListClick(0); }, [](ReadInterleaving& t) { t.ExpectLastClickedFaceShown(); },
      [](ReadInterleaving& t) { t.PostListClick(3); }, [](ReadInterleaving& t) { t.ExpectLastClickedFaceShown(); },
      [](ReadInterleaving& t) { t.PostListClick(1); }, [](ReadInterleaving& t) { t.ExpectLastClickedFaceShown(); }},
     false,
     [](ReadInterleaving& t) {
       EXPECT_EQ(std::set<std::wstring>(t.clickedFaces.begin(), t.clickedFaces.end()).size(), 3u)
           << "three different names were clicked";
     }},
    {"AboutWindow",
     {[](ReadInterleaving& t) {
       SetTimer(nullptr, 0, 1, &CloseAboutWindow);
       t.Click(L"MENU:HELP:ABOUT");
     }},
     false,
     [](ReadInterleaving&) { EXPECT_EQ(FirstOfClass(ThreadWindows(), window_class::kAbout), nullptr); }},
    {"CloseMessages",
     {[](ReadInterleaving& t) {
       PostMessageW(t.window->hwnd(), WM_CLOSE, 0, 0);
       PostMessageW(t.window->hwnd(), WM_CLOSE, 0, 0);
     }},
     true},
    {"ExitCommands",
     {[](ReadInterleaving& t) {
       t.Click(L"MENU:FILE:EXIT");
       t.Click(L"TOOLBAR:EXIT");
     }},
     true},
    {"AltF4",
     {[](ReadInterleaving& t) {
       // As the keyboard delivers it, twice: Alt held (bit 29), to the control with the keyboard.
       PostMessageW(t.window->lstFontName(), WM_SYSKEYDOWN, VK_F4, 0x20000001);
       PostMessageW(t.window->lstFontName(), WM_SYSKEYDOWN, VK_F4, 0x20000001);
     }},
     true},
};

std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST_P(ReadInterleaving, ListStaysWholeAndTheProgramSane) {
  fonts.names = SyntheticFontNames(3000);
  for (const bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp ? "start-up read" : "load command");
    desktop.endProcessCalls = 0;
    fonts.reads = 0;
    steps.clear();
    ReadWithActions(atStartUp);
    PumpMessagesFor(30);  // anything the actions left queued

    EXPECT_THAT(desktop.messages, testing::IsEmpty());
    EXPECT_EQ(fonts.reads, 1) << "no second read from within the first";
    EXPECT_FALSE(window->fontList().reading());
    EXPECT_FALSE(IsWindowVisible(window->fontList().progressWindow().hwnd()));
    if (GetParam().closesTheWindow) {
      EXPECT_EQ(desktop.endProcessCalls, 1) << "the unload ran once";
      EXPECT_EQ(window->hwnd(), nullptr);
      // Nothing went on without the window: the read stopped short and the load sequence ended.
      EXPECT_LT(window->fontList().progressWindow().progressBar().Value(), 100.0f);
      if (atStartUp) {
        EXPECT_EQ(std::count(steps.begin(), steps.end(), frmMain::LoadStep::RestoreOnTop), 0);
      }
    } else {
      EXPECT_EQ(desktop.endProcessCalls, 0);
      EXPECT_TRUE(IsWindowVisible(window->hwnd()));
      EXPECT_EQ(Entries(), Sorted(fonts.names));
      // A face clicked during the read is the user's choice, which the read's end chooses again.
      const std::vector<std::wstring> entries = Entries();
      const std::wstring ending = clickedFaces.empty() ? entries.front() : clickedFaces.back();
      EXPECT_EQ(ListBoxEntry(window->lstFontName(),
                             static_cast<int>(SendMessageW(window->lstFontName(), LB_GETCURSEL, 0, 0))),
                ending)
          << "the read ends on the face last chosen, or the first name";
      EXPECT_EQ(ViewerText().rfind(ending + L" - ", 0), 0u) << "and shows it";
      GetParam().expectEffect(*this);
      // Still takes commands: a read started now runs to its end as any other.
      fonts.onRead = nullptr;
      Click(L"MENU:FILE:LOADFONTS");
      EXPECT_EQ(fonts.reads, 2);
      EXPECT_EQ(Entries(), Sorted(fonts.names));
    }
    window.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Deliveries, ReadInterleaving, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Interleaving>& info) { return info.param.label; });

}  // namespace
