/*
 * Drives a real frmMain through its command bars, with LoadWindow run first because the other
 * helpers dereference `window`.
 */
#include "support/MainWindowFixture.h"

#include "app/modMain.h"
#include "support/WindowSearch.h"

void PrintTo(frmMain::LoadStep step, std::ostream* out) { *out << "load step " << static_cast<int>(step); }

// The observer captures `this` and appends to `steps`, so it is dropped here, before the members
// are destroyed.
MainWindowTest::~MainWindowTest() { frmMain::SetLoadObserverForTesting(nullptr); }

frmMain& MainWindowTest::LoadWindow(FontSource* fonts) {
  InstallErrorReport();
  frmMain::SetLoadObserverForTesting([this](frmMain::LoadStep step) { steps.push_back(step); });
  window = fonts ? std::make_unique<frmMain>(*fonts) : std::make_unique<frmMain>();
  window->Load();
  return *window;
}

void MainWindowTest::Click(const std::wstring& key) {
  const int index = key.rfind(L"TOOLBAR", 0) == 0 ? 1 : 0;
  CommandBarControl& bar = window->CommandBar(index);
  bar.ClickButton(bar.Buttons().Item(key));
}

bool MainWindowTest::Checked(const std::wstring& key) { return window->CommandBar(0).Buttons().Item(key).Checked(); }

void MainWindowTest::CloseWhileUnloading() {
  desktop.onEndProcess = [this] {
    // The call is counted before this hook runs, so the first end sees 1 and sends the close; a
    // second would see 2 and send nothing, which prevents endless recursion.
    if (desktop.endProcessCalls == 1) SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
  };
}

std::wstring MainWindowTest::ViewerText() { return WindowText(window->txtViewer()); }

RECT MainWindowTest::OuterRect() {
  RECT r;
  GetWindowRect(window->hwnd(), &r);
  return r;
}
