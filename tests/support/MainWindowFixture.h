#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "support/TestSupport.h"

void PrintTo(frmMain::LoadStep step, std::ostream* out);

// A main window loaded fresh against a cleared preferences key, with the desktop recorded.
class MainWindowTest : public ::testing::Test {
 protected:
  ~MainWindowTest() override;

  // Loads the window, noting the load steps as they start; its font list reads the installed fonts,
  // or `fonts` when given.
  frmMain& LoadWindow(FontSource* fonts = nullptr);
  // A click on a menu item or toolbar button, as the command bar raises it.
  void Click(const std::wstring& key);
  bool Checked(const std::wstring& key);
  // From now on the window is sent a close while its unload ends the process, as when the close box
  // is clicked during the unload: the unload must not run a second time.
  void CloseWhileUnloading();
  std::wstring ViewerText();
  RECT OuterRect();

  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  std::unique_ptr<frmMain> window;
  std::vector<frmMain::LoadStep> steps;
};
