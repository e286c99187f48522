#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/HandedFiles.h"
#include "app/frmMain.h"
#include "fonts/FontSource.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/DetailsWindowReading.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

std::wstring TestFace(const wchar_t* file) { return ProgramFolder() + L"\\test-faces\\" + file; }

std::string BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// A main window with a few fed faces read, a face chosen by the user, and a folder of the test's own
// for the files it makes.
class OpenFontFiles : public MainWindowTest {
 protected:
  OpenFontFiles() {
    fonts.names = {L"Zeta Serif", L"Alpha Sans"};
    LoadWindow(&fonts);
    Click(L"MENU:FILE:LOADFONTS");
    SelectAsClick(window->lstFontName(), 1);
    fs::create_directories(folder);
  }
  ~OpenFontFiles() override {
    // The window's files are taken out of the system's list before the folder goes.
    window.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::vector<std::wstring> Entries() const { return ListBoxEntries(window->lstFontName()); }
  std::wstring ChosenEntry() const {
    const HWND list = window->lstFontName();
    const int index = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    return index < 0 ? L"" : ListBoxEntries(list)[index];
  }
  std::wstring ViewerFace() const {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window->txtViewer(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfFaceName;
  }
  std::wstring LastFont() const { return AsText(ReadPreference(pref::LastFont)); }
  std::wstring Made(const wchar_t* name) const { return (folder / name).wstring(); }

  FedFontSource fonts;
  const fs::path folder = fs::temp_directory_path() / (L"fv-open-" + std::to_wstring(GetCurrentProcessId()));
};

TEST_F(OpenFontFiles, AFilesFacesJoinTheListMarkedAndTheFirstIsShown) {
  ASSERT_EQ(LastFont(), L"Zeta Serif");
  window->OpenFontFiles({TestFace(L"FVTestOpenedPair.ttc")});
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Alpha Sans", L"FV Test Opened Alpha (файл)",
                                                  L"FV Test Opened Beta (файл)", L"Zeta Serif"}));
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened Alpha (файл)");
  // The viewer is given the face's own name, and its caption starts with it.
  EXPECT_EQ(window->ChosenFace(), L"FV Test Opened Alpha");
  EXPECT_EQ(ViewerFace(), L"FV Test Opened Alpha");
  EXPECT_EQ(ViewerText().rfind(L"FV Test Opened Alpha - ", 0), 0u) << testing::PrintToString(ViewerText());
  EXPECT_EQ(LastFont(), L"Zeta Serif");

  const SeenWindow details = WhatTheCommandShows([&] { Click(L"MENU:FILE:PROPERTIES"); });
  ASSERT_TRUE(details.shown);
  const auto file =
      std::find_if(details.rows.begin(), details.rows.end(), [](const auto& row) { return row.first == L"Файл"; });
  ASSERT_NE(file, details.rows.end());
  EXPECT_EQ(file->second, TestFace(L"FVTestOpenedPair.ttc"));

  // A later read keeps them, and chooses the stored face again.
  Click(L"MENU:FILE:LOADFONTS");
  EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Alpha Sans", L"FV Test Opened Alpha (файл)",
                                                  L"FV Test Opened Beta (файл)", L"Zeta Serif"}));
  EXPECT_EQ(ChosenEntry(), L"Zeta Serif");
}

// Under a filter the list shows the files' faces where they pass, and every name once the filter goes.
TEST_F(OpenFontFiles, UnderAFilterAFilesFacesShowWhereTheyPass) {
  window->fontList().SetFindText(L"beta");
  ASSERT_EQ(Entries(), std::vector<std::wstring>{});
  window->OpenFontFiles({TestFace(L"FVTestOpenedPair.ttc")});
  EXPECT_EQ(Entries(), std::vector<std::wstring>{L"FV Test Opened Beta (файл)"});
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened Beta (файл)");
  EXPECT_EQ(ViewerFace(), L"FV Test Opened Beta");
  window->fontList().SetFindText(L"");
  EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Alpha Sans", L"FV Test Opened Alpha (файл)",
                                                  L"FV Test Opened Beta (файл)", L"Zeta Serif"}));
}

// The system lists the faces added for the process among its own: they show once, marked.
TEST_F(OpenFontFiles, AReadOfTheSystemsFacesShowsAFilesFaceOnceAndTheSameFileAddsNothing) {
  window.reset();
  LoadWindow();
  const std::wstring file = TestFace(L"FVTestOpened.ttf");
  window->OpenFontFiles({file});
  Click(L"MENU:FILE:LOADFONTS");
  const std::vector<std::wstring> entries = Entries();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), L"FV Test Opened (файл)"), 1);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), L"FV Test Opened"), 0);

  // The same file under another spelling, as Windows compares paths.
  std::wstring otherSpelling = file;
  CharLowerW(otherSpelling.data());
  otherSpelling.insert(otherSpelling.rfind(L'\\'), L"\\.\\..\\test-faces");
  window->OpenFontFiles({otherSpelling, file});
  EXPECT_EQ(Entries(), entries);
  EXPECT_TRUE(desktop.messages.empty()) << testing::PrintToString(desktop.messages);

  // The window's faces leave the system's list with it.
  window.reset();
  const std::vector<std::wstring> left = SystemFontSource().ReadFontNames();
  EXPECT_EQ(std::count(left.begin(), left.end(), L"FV Test Opened"), 0);
}

TEST_F(OpenFontFiles, EachBadFileIsRefusedWithItsReasonAndNothingElseChanges) {
  const std::string font = BytesOf(TestFace(L"FVTestOpened.ttf"));
  // Opened first, so that a copy of it adds no face.
  window->OpenFontFiles({TestFace(L"FVTestOpened.ttf")});
  SelectAsClick(window->lstFontName(), 0);
  struct Case {
    const char* what;
    const wchar_t* name;
    std::function<void(const fs::path&)> make;
    const wchar_t* reason;
  };
  const Case table[] = {
      {"not a font", L"text.ttf", [](const fs::path& p) { Write(p, "This is no font at all.\r\n"); },
       L"это не файл шрифта, или файл повреждён"},
      {"cut after its header", L"header.ttf", [&](const fs::path& p) { Write(p, font.substr(0, 12)); },
       L"это не файл шрифта, или файл повреждён"},
      {"cut short", L"half.ttf", [&](const fs::path& p) { Write(p, font.substr(0, font.size() / 2)); },
       L"это не файл шрифта, или файл повреждён"},
      {"empty", L"empty.ttf", [](const fs::path& p) { Write(p, ""); }, L"файл пуст"},
      {"a folder", L"folder.ttf", [](const fs::path& p) { fs::create_directory(p); }, L"это папка, а не файл"},
      {"a vanished path", L"vanished.ttf", [](const fs::path&) {}, L"файл не найден"},
      {"a copy of an opened file", L"copy.ttf", [&](const fs::path& p) { Write(p, font); },
       L"в файле нет шрифтов, которых ещё нет в списке"},
      // Sparse: nothing writes 64 MB.
      {"a byte over 64 MB", L"large.ttf",
       [&](const fs::path& p) {
         Write(p, font);
         fs::resize_file(p, 64ull * 1024 * 1024 + 1);
       },
       L"файл больше 64 МБ"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    const std::wstring path = Made(c.name);
    c.make(path);
    const std::vector<std::wstring> entries = Entries();
    const std::wstring chosen = ChosenEntry(), viewer = ViewerText(), lastFont = LastFont();
    desktop.messages.clear();
    window->OpenFontFiles({path});
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, L"Font Viewer 2.4");
    EXPECT_EQ(desktop.messages[0].owner, window->hwnd());
    EXPECT_TRUE(Contains(desktop.messages[0].text, path + L": " + c.reason))
        << testing::PrintToString(desktop.messages[0].text);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(ChosenEntry(), chosen);
    EXPECT_EQ(ViewerText(), viewer);
    EXPECT_EQ(LastFont(), lastFont);
  }
}

TEST_F(OpenFontFiles, OneMessageNamesEveryFileAnAttemptRefused) {
  Write(Made(L"empty.ttf"), "");
  window->OpenFontFiles({Made(L"empty.ttf"), TestFace(L"FVTestOpened.ttf"), Made(L"vanished.otf")});
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, L"Не удалось открыть файлы шрифтов:\r\n" + Made(L"empty.ttf") +
                                          L": файл пуст.\r\n" + Made(L"vanished.otf") + L": файл не найден.");
  // The good file among them is opened all the same.
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened (файл)");
}

TEST_F(OpenFontFiles, APathOutsideTheCodePageOpensAsAnyOther) {
  const std::wstring path = Made(L"Шрифт 字体 \u00e9.ttf");
  fs::copy_file(TestFace(L"FVTestOpened.ttf"), path);
  window->OpenFontFiles({path});
  EXPECT_TRUE(desktop.messages.empty()) << testing::PrintToString(desktop.messages);
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened (файл)");
  EXPECT_EQ(window->fontList().ChosenFaceFile(), path);
}

TEST_F(OpenFontFiles, TheOpenCommandOpensWhatTheDialogChose) {
  const std::vector<std::wstring> before = Entries();
  Click(L"MENU:FILE:OPEN");
  EXPECT_EQ(desktop.fileDialogOwners, std::vector<HWND>{window->hwnd()});
  EXPECT_EQ(Entries(), before) << "a cancelled dialog opens nothing";
  desktop.chosenFontFiles = {TestFace(L"FVTestOpened.ttf"), TestFace(L"FVTestOpenedPair.ttc")};
  Click(L"MENU:FILE:OPEN");
  EXPECT_EQ(Entries(),
            (std::vector<std::wstring>{L"Alpha Sans", L"FV Test Opened (файл)", L"FV Test Opened Alpha (файл)",
                                       L"FV Test Opened Beta (файл)", L"Zeta Serif"}));
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened (файл)");
  EXPECT_TRUE(desktop.messages.empty()) << testing::PrintToString(desktop.messages);
}

TEST_F(OpenFontFiles, FilesDroppedOnTheWindowOpen) {
  EXPECT_NE(GetWindowLongPtrW(window->hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "the shell drops only here";
  Write(Made(L"empty.ttf"), "");
  PostMessageW(window->hwnd(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({TestFace(L"FVTestOpenedPair.ttc"), Made(L"empty.ttf")})), 0);
  EXPECT_TRUE(PumpUntil([&] { return !desktop.messages.empty(); }));
  EXPECT_EQ(ChosenEntry(), L"FV Test Opened Alpha (файл)");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_TRUE(Contains(desktop.messages[0].text, Made(L"empty.ttf") + L": файл пуст."));

  // The shell drops any number of files; as many are opened as another copy may hand on.
  std::vector<std::wstring> many;
  for (size_t i = 0; i <= kMostHandedFiles; ++i) many.push_back(Made((L"v" + std::to_wstring(i) + L".ttf").c_str()));
  desktop.messages.clear();
  PostMessageW(window->hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(many)), 0);
  ASSERT_TRUE(PumpUntil([&] { return !desktop.messages.empty(); }));
  EXPECT_TRUE(Contains(desktop.messages[0].text, many[kMostHandedFiles - 1] + L": файл не найден."));
  EXPECT_FALSE(Contains(desktop.messages[0].text, many[kMostHandedFiles]));
}

// What another copy hands on, sent as it sends it.
LRESULT SendCopyData(HWND window, ULONG_PTR tag, const std::vector<uint8_t>& bytes) {
  COPYDATASTRUCT data{tag, static_cast<DWORD>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
  return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

TEST_F(OpenFontFiles, AnotherCopysFilesAreTakenOnlyWhenTheyAreWholePaths) {
  const std::wstring file = TestFace(L"FVTestOpened.ttf");
  std::vector<uint8_t> oddCount = PackHandedFiles({file});
  oddCount.push_back(0);
  std::vector<uint8_t> lone = PackHandedFiles({file + L'\xD800'});
  struct Case {
    const char* what;
    ULONG_PTR tag;
    std::vector<uint8_t> bytes;
  };
  const Case dropped[] = {
      {"another tag", kHandedFilesTag + 1, PackHandedFiles({file})},
      {"an odd byte count", kHandedFilesTag, oddCount},
      {"a lone surrogate", kHandedFilesTag, lone},
      {"nothing", kHandedFilesTag, {}},
  };
  const std::vector<std::wstring> before = Entries();
  for (const Case& c : dropped) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SendCopyData(window->hwnd(), c.tag, c.bytes), FALSE);
  }
  PumpMessagesFor(50);
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(desktop.messages.empty());

  ShowWindow(window->hwnd(), SW_MINIMIZE);
  EXPECT_EQ(SendCopyData(window->hwnd(), kHandedFilesTag, PackHandedFiles({file, Made(L"vanished.ttf")})), TRUE);
  EXPECT_TRUE(PumpUntil([&] { return ChosenEntry() == L"FV Test Opened (файл)"; }));
  EXPECT_FALSE(IsIconic(window->hwnd())) << "a minimised window comes back to show them";
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_TRUE(Contains(desktop.messages[0].text, Made(L"vanished.ttf") + L": файл не найден."));
}

}  // namespace
