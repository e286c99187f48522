#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Controls.h"
#include "win/Panel.h"
#include "win/SystemColours.h"

namespace {

// A host that notes the notifications left to it.
class NotingHost : public TestHost {
 public:
  struct Command {
    int id;
    UINT code;
    bool operator==(const Command& other) const { return id == other.id && code == other.code; }
  };
  std::vector<Command> commands;

 protected:
  void OnCommand(int id, HWND, UINT code) override { commands.push_back({id, code}); }
};

constexpr int kListId = 101;
constexpr COLORREF kOwnBackground = RGB(200, 40, 40);

// A list inside a panel and an edit box straight on the window, as the main window holds its controls.
class ControlReflection : public ::testing::Test {
 protected:
  ControlReflection() {
    panel.Create(host.hwnd(), COLOR_WINDOW, true);
    MoveWindow(panel.hwnd(), 0, 0, 300, 250, TRUE);
    list.Create(panel.hwnd(), {L"LISTBOX", L"", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL, 0, kListId});
    MoveWindow(list.hwnd(), 10, 10, 200, 200, TRUE);
    for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"}) list.Add(name);
    list.SetSelectionChangeHandler([this] { selections.push_back(list.Selection()); });
    edit.Create(host.hwnd(), {L"EDIT", L"", ES_AUTOHSCROLL, 0, 102});
    MoveWindow(edit.hwnd(), 320, 10, 200, 24, TRUE);
    edit.SetTextChangeHandler([this] { texts.push_back(edit.Text()); });
  }

  NotingHost host;
  Panel panel;
  ListBox list;
  Edit edit;
  std::vector<int> selections;
  std::vector<std::wstring> texts;
};

TEST_F(ControlReflection, TheUsersSelectionAndTypingReachTheirControlsOnceAndTheWindowNot) {
  list.Select(0);
  EXPECT_TRUE(selections.empty()) << "a selection by message notifies nobody";
  SetFocus(list.hwnd());
  SendMessageW(list.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(list.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(selections, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.TextAt(list.Selection()), L"Gamma");

  SetFocus(edit.hwnd());
  for (const wchar_t typed : {L'a', L'b'}) SendMessageW(edit.hwnd(), WM_CHAR, typed, 0);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"a", L"ab"}));
  EXPECT_TRUE(host.commands.empty()) << "the window hears nothing its own controls said";
}

// The wrapper is found by the handle that sends, never by the id: a stranger with the list's id, or a
// menu command with it, reaches only the window that got it.
TEST_F(ControlReflection, OnlyTheControlsOwnHandleReachesIt) {
  const HWND strangerInPanel = CreateControl(panel.hwnd(), {L"LISTBOX", L"", LBS_NOTIFY | LBS_HASSTRINGS, 0, kListId});
  const HWND strangerOnWindow = CreateControl(host.hwnd(), {L"LISTBOX", L"", LBS_NOTIFY | LBS_HASSTRINGS, 0, kListId});
  struct Case {
    const char* label;
    HWND to, from;
    std::vector<NotingHost::Command> heard;
  };
  const Case cases[] = {
      {"a stranger in the panel", panel.hwnd(), strangerInPanel, {}},
      {"a stranger on the window", host.hwnd(), strangerOnWindow, {{kListId, LBN_SELCHANGE}}},
      {"a menu command with the list's id", host.hwnd(), nullptr, {{kListId, LBN_SELCHANGE}}},
      {"the list itself, to the window", host.hwnd(), list.hwnd(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    host.commands.clear();
    selections.clear();
    SendMessageW(c.to, WM_COMMAND, MAKEWPARAM(kListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(c.from));
    EXPECT_EQ(host.commands, c.heard);
    EXPECT_EQ(selections.size(), c.from == list.hwnd() ? 1u : 0u);
  }
  DestroyWindow(strangerInPanel);
  DestroyWindow(strangerOnWindow);
}

// A label with colours of its own is drawn in them; the others keep what their window gives.
TEST_F(ControlReflection, AControlsOwnColoursWinOverItsWindows) {
  Label own, plain;
  for (Label* label : {&own, &plain}) {
    label->Create(panel.hwnd(), {L"STATIC", L"", SS_LEFT});
    MoveWindow(label->hwnd(), 220, 10, 40, 20, TRUE);
  }
  own.SetColours([](HDC dc) { return DcBrush(dc, kOwnBackground); });
  EXPECT_EQ(CaptureClient(own.hwnd()).at(2, 2), kOwnBackground);
  EXPECT_NE(CaptureClient(plain.hwnd()).at(2, 2), kOwnBackground);
}

// The control goes with its wrapper when that goes first; when its window goes first, the wrapper that
// outlives it has nothing left to destroy and no window leads to it any more.
TEST(ControlLifetime, TheControlGoesWithItsWrapperOrItsWindow) {
  TestHost host;
  HWND first = nullptr;
  {
    Edit edit;
    edit.Create(host.hwnd(), {L"EDIT", L"", 0});
    first = edit.hwnd();
    EXPECT_EQ(Control::Of(first), &edit);
  }
  EXPECT_FALSE(IsWindow(first));

  Edit outliving;
  auto parent = std::make_unique<TestHost>();
  outliving.Create(parent->hwnd(), {L"EDIT", L"", 0});
  const HWND second = outliving.hwnd();
  parent.reset();
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(Control::Of(second), nullptr);
}

}  // namespace
