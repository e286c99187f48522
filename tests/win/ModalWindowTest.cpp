#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Controls.h"
#include "win/Geometry.h"
#include "win/ModalWindow.h"

namespace {

// A dialog made as the program's later dialogs are: an edit box, the default button "ОК" and, when
// asked for, "Отмена". It records which of its two handlers ran.
class TestDialog : public ModalWindow {
 public:
  explicit TestDialog(bool withCancel = true) : withCancel_(withCancel) {}

  void Load(HWND owner) {
    CreateFrame({{L"FontViewerTestDialog"},
                 WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                 WS_POPUP | WS_CAPTION | WS_SYSMENU,
                 L"Диалог"},
                owner, 150, 150);
    SizeClientToTwips(4500, 1500);
    edit_ = CreateControl(hwnd(), {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER});
    CreateOkButton(ok_, hwnd(), L"ОК");
    MoveTo(edit_, {10, 10, 280, 32});
    MoveTo(ok_.hwnd(), {10, 50, 90, 75});
    if (withCancel_) {
      CreateCancelButton(cancel_, hwnd(), L"Отмена");
      MoveTo(cancel_.hwnd(), {100, 50, 180, 75});
    }
    ShowModal();
    SetFocus(edit_);
  }

  HWND edit() const { return edit_; }
  std::vector<std::string> calls;

 protected:
  COLORREF SurfaceColour() const override { return GetSysColor(COLOR_BTNFACE); }
  void OnOk() override {
    calls.push_back("OK");
    ModalWindow::OnOk();
  }
  void OnCancel() override {
    calls.push_back("Cancel");
    ModalWindow::OnCancel();
  }

 private:
  bool withCancel_;
  HWND edit_ = nullptr;
  PushButton ok_, cancel_;
};

// RunModalLoop blocks, so the test's part runs from a thread timer inside the loop. A dialog still open
// seconds later is closed, so a failing test cannot hang.
std::function<void()> pendingProbe;
TestDialog* probedDialog = nullptr;

void CALLBACK RunProbe(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  pendingProbe();
}

void CALLBACK CloseLeftOpen(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  probedDialog->Unload();
}

void RunModalLoopAnd(TestDialog& dialog, std::function<void()> whileShown) {
  pendingProbe = std::move(whileShown);
  probedDialog = &dialog;
  SetTimer(nullptr, 0, 10, &RunProbe);
  const UINT_PTR fallback = SetTimer(nullptr, 0, 5000, &CloseLeftOpen);
  dialog.RunModalLoop();
  KillTimer(nullptr, fallback);
}

TEST(ModalWindow, EnterIsOkEscIsCancelWhereThereIsACancelButtonAndTheCloseBoxIsCancel) {
  struct Case {
    const char* label;
    bool withCancel;
    std::function<void(TestDialog&)> act;
    std::vector<std::string> calls;
  };
  const auto enter = [](TestDialog& d) { PostKey(d.edit(), VK_RETURN); };
  const auto esc = [](TestDialog& d) { PostKey(d.edit(), VK_ESCAPE); };
  const auto closeBox = [](TestDialog& d) { PostMessageW(d.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); };
  const Case cases[] = {
      {"Enter in the edit box", true, enter, {"OK"}},
      {"Esc", true, esc, {"Cancel"}},
      {"a click on Отмена",
       true,
       [](TestDialog& d) { SendDlgItemMessageW(d.hwnd(), IDCANCEL, BM_CLICK, 0, 0); },
       {"Cancel"}},
      {"the close box", true, closeBox, {"Cancel"}},
      {"Enter, no Cancel button", false, enter, {"OK"}},
      {"Esc, no Cancel button", false, esc, {}},
      {"the close box, no Cancel button", false, closeBox, {"Cancel"}},
  };
  TestHost owner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TestDialog dialog(c.withCancel);
    dialog.Load(owner.hwnd());
    EXPECT_EQ(SendMessageW(dialog.hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    const HWND shown = dialog.hwnd();
    c.act(dialog);
    PumpMessagesFor(100);
    EXPECT_EQ(dialog.calls, c.calls);
    EXPECT_EQ(IsWindow(shown) != FALSE, c.calls.empty()) << "each handler closes the dialog by default";
  }
}

TEST(ModalWindow, TheOwnerTakesNoInputWhileShownAndIsActivatedAfterwards) {
  TestHost owner;
  TestDialog dialog;
  dialog.Load(owner.hwnd());
  bool ownerEnabled = true;
  RunModalLoopAnd(dialog, [&] {
    ownerEnabled = IsWindowEnabled(owner.hwnd()) != FALSE;
    SendDlgItemMessageW(dialog.hwnd(), IDOK, BM_CLICK, 0, 0);
  });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(dialog.calls, std::vector<std::string>{"OK"}) << "the loop returned because the dialog closed";
  EXPECT_EQ(dialog.hwnd(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_EQ(GetActiveWindow(), owner.hwnd()) << "the owner was enabled again before the dialog went";
}

TEST(ModalWindow, AnOwnerDisabledBeforeStaysDisabled) {
  TestHost owner;
  EnableWindow(owner.hwnd(), FALSE);
  {
    TestDialog dialog;
    dialog.Load(owner.hwnd());
    RunModalLoopAnd(dialog, [&] { PostMessageW(dialog.hwnd(), WM_CLOSE, 0, 0); });
  }
  EXPECT_FALSE(IsWindowEnabled(owner.hwnd()));
}

TEST(ModalWindow, ADialogDestroyedWithoutClosingGivesTheOwnerItsInputBack) {
  TestHost owner;
  {
    TestDialog dialog;
    dialog.Load(owner.hwnd());
    ASSERT_FALSE(IsWindowEnabled(owner.hwnd()));
  }
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
}

TEST(ModalWindow, AQuitRequestEndsTheShowingAndIsPassedOnToTheOuterLoop) {
  TestHost owner;
  TestDialog dialog;
  dialog.Load(owner.hwnd());
  RunModalLoopAnd(dialog, [] { PostQuitMessage(7); });
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_EQ(dialog.hwnd(), nullptr) << "the dialog went with the showing";
  EXPECT_TRUE(dialog.calls.empty()) << "neither OK nor Cancel";
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
}

}  // namespace
