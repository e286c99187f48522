#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/frmMain.h"
#include "core/Colours.h"
#include "core/WindowClasses.h"
#include "details/frmFontDetails.h"
#include "fonts/FontDetailsReader.h"
#include "fonts/core/FontDetails.h"
#include "fonts/core/FontStrings.h"
#include "support/AccessibleClient.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Handles.h"
#include "win/ProgramFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The details faces of scripts/make-test-faces.py, installed for the suite as a user installs a face:
// listed in the system's list of installed fonts, which DirectWrite reads when it first starts in the
// process, and added for GDI. The suite's first DirectWrite call comes after this.
struct TestFace {
  const wchar_t* family;
  const wchar_t* file;
};
constexpr TestFace kTestFaces[] = {
    {L"FV Test Long Strings", L"FVTestLongStrings.ttf"}, {L"FV Test Hostile Names", L"FVTestHostileNames.ttf"},
    {L"FV Test Other Locale", L"FVTestOtherLocale.ttf"}, {L"FV Test CFF", L"FVTestCFF.otf"},
    {L"FV Test Collection", L"FVTestCollection.ttc"},
};
constexpr wchar_t kInstalledFonts[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

std::wstring TestFacePath(const wchar_t* file) { return ProgramFolder() + L"\\test-faces\\" + file; }
std::wstring EntryName(const TestFace& face) { return std::wstring(face.family) + L" (TrueType)"; }

void InstallTestFaces() {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstalledFonts, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const UniqueKey fonts(key);
  for (const TestFace& face : kTestFaces) {
    const std::wstring path = TestFacePath(face.file);
    ASSERT_EQ(RegSetValueExW(fonts.get(), EntryName(face).c_str(), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(path.c_str()),
                             static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    ASSERT_GT(AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr), 0);
  }
}

void UninstallTestFaces() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstalledFonts, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  const UniqueKey fonts(key);
  for (const TestFace& face : kTestFaces) {
    RegDeleteValueW(fonts.get(), EntryName(face).c_str());
    RemoveFontResourceExW(TestFacePath(face.file).c_str(), FR_PRIVATE, nullptr);
  }
}

// The rows as the list shows them, title and text.
std::vector<std::pair<std::wstring, std::wstring>> ShownRows(HWND list) {
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    std::wstring cells[2];
    for (int column = 0; column < 2; ++column) {
      wchar_t text[2048] = {};
      ListView_GetItemText(list, row, column, text, static_cast<int>(std::size(text)));
      cells[column] = text;
    }
    rows.emplace_back(cells[0], cells[1]);
  }
  return rows;
}

std::wstring TextOfRow(const std::vector<DetailRow>& rows, const std::wstring& title) {
  for (const DetailRow& row : rows)
    if (row.title == title) return row.text;
  return L"(no row)";
}

bool IsLinkRow(const std::vector<DetailRow>& rows, const std::wstring& title) {
  for (const DetailRow& row : rows)
    if (row.title == title) return row.isLink;
  return false;
}

std::vector<std::wstring> Titles(const std::vector<DetailRow>& rows) {
  std::vector<std::wstring> titles;
  for (const DetailRow& row : rows) titles.push_back(row.title);
  return titles;
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"(clipboard busy)";
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) text = locked;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class FontDetailsWindow : public MainWindowTest {
 protected:
  static void SetUpTestSuite() { InstallTestFaces(); }
  static void TearDownTestSuite() { UninstallTestFaces(); }

  // The main window with `names` in its list, the first chosen.
  frmMain& LoadWithFaces(std::vector<std::wstring> names) {
    fonts.names = std::move(names);
    frmMain& main = LoadWindow(&fonts);
    main.fontList().LoadFontList(nullptr);
    return main;
  }

  FedFontSource fonts;
};

TEST_F(FontDetailsWindow, ShowsTheRowsOfEachTestFaceFromTheSystem) {
  struct Case {
    const wchar_t* face;
    std::vector<std::pair<std::wstring, std::wstring>> rows;  // a text of L"" only says the row is there
    std::vector<std::wstring> links;
  };
  const std::wstring kLongCut = std::wstring(L"Copyright ") + std::wstring(988, L'x') + L"x…";
  const Case cases[] = {
      {L"FV Test Long Strings",
       {{L"Семейство", L"FV Test Long Strings"},
        {L"Начертание", L"Regular"},
        {L"Авторские права", kLongCut},
        {L"Формат", L"TrueType"},
        {L"Встраивание", L"просмотр и печать, без подмножеств"},
        {L"Кириллица", L"все 66 букв"}},
       {}},
      {L"FV Test Hostile Names",
       {{L"Название", L"FV Test \xFFFDHostile\xFFFD Names second line"},
        {L"Версия", L"Version 1.0\xFFFD\xFFFD\xFFFD "},
        {L"Производитель", L"Maker \xFFFDאב\xFFFD isolate"},
        {L"Адрес лицензии", L"javascript:alert(1)"},
        {L"Адрес производителя", L"https://example.org/\xFFFDgpj.exe"},
        {L"Встраивание", L"запрещено"}},
       {}},
      {L"FV Test Other Locale",
       {{L"Название", L"FV Test Andere Sprache"},
        {L"Производитель", L"Hersteller"},
        {L"Адрес лицензии", L"https://example.org/lizenz"},
        {L"Кириллица", L"ни одной из 66 букв"},
        {L"Встраивание", L"редактируемый"}},
       {L"Адрес лицензии"}},
      {L"FV Test CFF",
       {{L"Название", L"FV Test CFF"},
        {L"Имя PostScript", L"FVTestCFF-Regular"},
        {L"Формат", L"OpenType (CFF)"},
        {L"Адрес производителя", L"http://example.org/"}},
       {L"Адрес производителя"}},
      {L"FV Test Collection",
       {{L"Название", L"FV Test Collection Regular"},
        {L"Формат", L"коллекция OpenType"},
        {L"Встраивание", L"устанавливаемый"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.face)));
    const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(c.face));
    for (const auto& [title, text] : c.rows) EXPECT_EQ(TextOfRow(rows, title), text) << testing::PrintToString(title);
    for (const DetailRow& row : rows) {
      EXPECT_NE(row.text, kNoInformation) << "the face gives every row: " << testing::PrintToString(row.title);
      const bool link = std::find(c.links.begin(), c.links.end(), row.title) != c.links.end();
      EXPECT_EQ(row.isLink, link) << testing::PrintToString(row.title);
    }
    EXPECT_TRUE(EndsWith(TextOfRow(rows, L"Файл"), L"\\test-faces\\" + std::wstring(kTestFaces[&c - cases].file)));
    EXPECT_NE(TextOfRow(rows, L"Число глифов").find_first_of(L"123456789"), std::wstring::npos);
  }
}

// A raster face DirectWrite does not list: GDI's format and the file the system's list names.
TEST_F(FontDetailsWindow, ARasterFaceShowsWhatGdiSays) {
  const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(L"MS Sans Serif"));
  EXPECT_EQ(TextOfRow(rows, L"Название"), L"MS Sans Serif");
  EXPECT_EQ(TextOfRow(rows, L"Формат"), FormatText(FaceFormat::Bitmap));
  EXPECT_TRUE(EndsWith(TextOfRow(rows, L"Файл"), L"\\sserife.fon")) << testing::PrintToString(TextOfRow(rows, L"Файл"));
  EXPECT_EQ(TextOfRow(rows, L"Число глифов"), kNoInformation);
  EXPECT_EQ(TextOfRow(rows, L"Встраивание"), kNoInformation);
}

// A face the system does not have: the rows every face has, each saying there is nothing, and no error.
TEST_F(FontDetailsWindow, AFaceThatCannotBeReadSaysNoInformationInEveryRow) {
  const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(L"FV Test No Such Face"));
  EXPECT_THAT(Titles(rows), ElementsAre(L"Название", L"Семейство", L"Начертание", L"Формат", L"Число глифов", L"Файл",
                                        L"Кириллица", L"Письменности", L"Встраивание"));
  for (const DetailRow& row : rows)
    if (row.title != L"Кириллица") EXPECT_EQ(row.text, kNoInformation) << testing::PrintToString(row.title);
  EXPECT_THAT(desktop.messages, IsEmpty());
}

}  // namespace
