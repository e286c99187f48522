#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "about/HelpLinks.h"
#include "app/frmMain.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"
#include "win/DesktopServices.h"

namespace {

std::wstring TestProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).parent_path().wstring();
}

class HelpLinks : public ::testing::Test {
 protected:
  void SetUp() override { main.Create(); }

  PreferencesSandbox sandbox;
  frmMain main;
};

TEST_F(HelpLinks, EachOperationIsOneShellOpenFromTheProgramFolder) {
  const std::wstring folder = TestProgramFolder();
  struct Case {
    const char* label;
    void (*operation)(HWND);
    std::wstring file;
  };
  const Case cases[] = {
      {"licence", &OpenLicenseDocument, folder + L"\\License.rtf"},
      {"home page", &OpenHomePage, L"http://www.dorvalinek.example"},
      {"mail", &ComposeMailToAuthor, L"mailto:fv@dorvalinek.example?subject=Dorvalinek Font Viewer 2.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingDesktop desktop;
    c.operation(main.hwnd());
    ASSERT_THAT(desktop.shellCalls, testing::SizeIs(1));
    const auto& call = desktop.shellCalls.front();
    EXPECT_EQ(call.owner, main.hwnd());
    EXPECT_EQ(call.file, c.file);
    EXPECT_EQ(call.directory, folder);
    EXPECT_EQ(call.showMode, SW_SHOWNORMAL);
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
  }
}

// The shell's extensions may be COM objects: the shell is asked from a single-threaded apartment. (Wine
// joins one itself for every thread that makes a window, so this thread makes none.)
TEST(ComApartment, TheShellIsAskedFromASingleThreadedApartment) {
  APTTYPE apartment{};
  APTTYPEQUALIFIER qualifier{};
  ASSERT_EQ(CoGetApartmentType(&apartment, &qualifier), CO_E_NOTINITIALIZED) << "none before";
  // A document that is not there: the shell finds nothing to start.
  const std::wstring folder = TestProgramFolder();
  Desktop().ShellOpen(nullptr, folder + L"\\NoSuchDocument.rtf", folder, SW_SHOWNORMAL);
  ASSERT_EQ(CoGetApartmentType(&apartment, &qualifier), S_OK);
  EXPECT_TRUE(apartment == APTTYPE_STA || apartment == APTTYPE_MAINSTA) << apartment;
}

// Moves a file out of the way for one test and puts it back afterwards.
class FileSetAside {
 public:
  explicit FileSetAside(std::wstring path) : path_(std::move(path)), aside_(path_ + L".aside") {
    moved_ = MoveFileExW(path_.c_str(), aside_.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  }
  ~FileSetAside() {
    if (moved_) MoveFileExW(aside_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  FileSetAside(const FileSetAside&) = delete;
  FileSetAside& operator=(const FileSetAside&) = delete;

 private:
  std::wstring path_, aside_;
  bool moved_ = false;
};

std::vector<HWND> VisibleThreadWindows() {
  std::vector<HWND> windows = ThreadWindows();
  windows.erase(std::remove_if(windows.begin(), windows.end(), [](HWND w) { return !IsWindowVisible(w); }),
                windows.end());
  return windows;
}

// Should anything put up a box of its own, it is recorded and dismissed, so that the test cannot hang.
std::vector<HWND> dialogsSeen;
void CALLBACK DismissDialogs(HWND, UINT, UINT_PTR, DWORD) {
  for (const HWND window : OfClass(ThreadWindows(), L"#32770", Visibility::VisibleOnly)) {
    dialogsSeen.push_back(window);
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  }
}

TEST_F(HelpLinks, MissingLicenceShowsNothingAndChangesNothing) {
  const FileSetAside noLicence(TestProgramFolder() + L"\\License.rtf");
  ShowWindow(main.hwnd(), SW_SHOW);
  RECT before;
  GetWindowRect(main.hwnd(), &before);
  const std::vector<HWND> windowsBefore = VisibleThreadWindows();
  dialogsSeen.clear();
  const UINT_PTR watchdog = SetTimer(nullptr, 0, 50, &DismissDialogs);

  OpenLicenseDocument(main.hwnd());
  PumpMessagesFor(300);

  KillTimer(nullptr, watchdog);
  EXPECT_TRUE(dialogsSeen.empty());
  EXPECT_EQ(VisibleThreadWindows(), windowsBefore);
  RECT after;
  GetWindowRect(main.hwnd(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_TRUE(IsWindowVisible(main.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
  EXPECT_FALSE(PreferencesKeyExists());
}

}  // namespace
