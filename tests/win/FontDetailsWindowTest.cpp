/*
 * Exercises font details from the reading of a face to the window, the menus that open it and the
 * clipboard. ReadFontDetails and DetailRows turn a face name into titled rows, which
 * frmFontDetails shows in a list. FontDetailsWindow installs the test faces once for a suite,
 * DetailsWindowShown opens a window over made-up details, and FontListMenu prepares the list for
 * its context menu. Commands and menus block, so a thread timer started beforehand looks at them
 * from inside, and the timer callbacks here exchange data with the tests through globals that are
 * reset before each use.
 */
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
#include "fonts/FontSource.h"
#include "fonts/core/FontDetails.h"
#include "fonts/core/FontStrings.h"
#include "prefs/core/PreferenceNames.h"
#include "support/AccessibleClient.h"
#include "support/CommandBarTestSupport.h"
#include "support/DetailsWindowReading.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Handles.h"
#include "win/ProgramFolder.h"
#include "win/TopMost.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The details faces of scripts/make-test-faces.py, installed for the suite as a user installs a face:
// listed in the system's list of installed fonts, which DirectWrite reads when it first starts in the
// process, and added for GDI. The suite's first DirectWrite call comes after this.
struct TestFace {
  // The name by which the face is asked for, and its file in the test-faces folder beside the
  // program. EntryName builds the registry value's name from the family.
  const wchar_t* family;
  const wchar_t* file;
};
// The order matters: the test of the faces' rows pairs its cases with these entries by position to
// know which file each face comes from.
constexpr TestFace kTestFaces[] = {
    {L"FV Test Long Strings", L"FVTestLongStrings.ttf"}, {L"FV Test Hostile Names", L"FVTestHostileNames.ttf"},
    {L"FV Test Other Locale", L"FVTestOtherLocale.ttf"}, {L"FV Test CFF", L"FVTestCFF.otf"},
    {L"FV Test Collection", L"FVTestCollection.ttc"},
};
constexpr wchar_t kInstalledFonts[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

std::wstring TestFacePath(const wchar_t* file) { return ProgramFolder() + L"\\test-faces\\" + file; }
// Installing and removing both take the name from here, so the value deleted is the one written.
// The suffix is the same for the CFF face and the collection; it is only part of the value's name.
std::wstring EntryName(const TestFace& face) { return std::wstring(face.family) + L" (TrueType)"; }

// Writing under HKEY_LOCAL_MACHINE needs the rights for it. A failed ASSERT returns from this
// function only, leaving the faces before it installed, and the removal copes with such a partial
// set.
void InstallTestFaces() {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstalledFonts, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const UniqueKey fonts(key);
  for (const TestFace& face : kTestFaces) {
    const std::wstring path = TestFacePath(face.file);
    // The size is in bytes and counts the terminating null, as REG_SZ data requires: a path of 20
    // characters is written as 21 * 2 = 42 bytes.
    ASSERT_EQ(RegSetValueExW(fonts.get(), EntryName(face).c_str(), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(path.c_str()),
                             static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    // FR_PRIVATE adds the face for this process alone, and the return value is the number of fonts
    // added, 0 on failure. A collection may add several, hence the test for more than 0.
    ASSERT_GT(AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr), 0);
  }
}

// Results of the single removals are ignored, so an entry that is already gone does not keep the
// later ones installed.
void UninstallTestFaces() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstalledFonts, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  const UniqueKey fonts(key);
  for (const TestFace& face : kTestFaces) {
    RegDeleteValueW(fonts.get(), EntryName(face).c_str());
    // RemoveFontResourceExW has to get the same path and flags as the call that added the face, or
    // the face stays loaded.
    RemoveFontResourceExW(TestFacePath(face.file).c_str(), FR_PRIVATE, nullptr);
  }
}

// Gives the text of the first row with the title. A missing row gives a marker of its own, so a
// failure tells it from a row with an empty or wrong text.
std::wstring TextOfRow(const std::vector<DetailRow>& rows, const std::wstring& title) {
  for (const DetailRow& row : rows)
    if (row.title == title) return row.text;
  return L"(no row)";
}

std::vector<std::wstring> Titles(const std::vector<DetailRow>& rows) {
  std::vector<std::wstring> titles;
  for (const DetailRow& row : rows) titles.push_back(row.title);
  return titles;
}

// Gives an empty string when the clipboard holds no Unicode text, and a marker when another window
// has it open, so the two cases look different in a failure.
std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"(clipboard busy)";
  // The clipboard keeps ownership of this handle, so it is not freed here, and the text is copied
  // out before CloseClipboard, after which the handle may no longer be used.
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) text = locked;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Tests put a known text here before they copy, so that an earlier copy cannot pass for a new one.
void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The clipboard takes movable memory only, and the extra character holds the terminating null.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  // Once this succeeds the system owns the memory, so it must be neither freed nor written to
  // afterwards. It also has to be unlocked before the call.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  // The size is compared first because the subtraction is unsigned. For "(no row)" with 8
  // characters and "\sserife.fon" with 12, 8 - 12 would wrap to a huge position and compare would
  // throw; this way the answer is simply false.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Fixtures derived from this one are suites of their own and inherit both static functions, so the
// faces are installed and removed again around each of them.
class FontDetailsWindow : public MainWindowTest {
 protected:
  static void SetUpTestSuite() { InstallTestFaces(); }
  static void TearDownTestSuite() { UninstallTestFaces(); }

  // The main window with `names` in its list, the first chosen.
  frmMain& LoadWithFaces(std::vector<std::wstring> names) {
    // The window gets the address of `fonts`, so a test can change the names later and call
    // LoadFontList again to see the list follow, as the tests with no chosen face do by clearing
    // them.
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
  // Keep the cases in the order of kTestFaces. U+FFFD marks where a character of the face's name
  // was replaced. In these literals the character after \xFFFD must not be a hex digit, because
  // the escape would swallow it. A title missing from `links` must not be a link: the address with
  // a replaced character stays plain text although it starts with https.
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
    // Only the listed titles are compared, so a face may have more rows than its case names.
    for (const auto& [title, text] : c.rows) EXPECT_EQ(TextOfRow(rows, title), text) << testing::PrintToString(title);
    for (const DetailRow& row : rows) {
      EXPECT_NE(row.text, kNoInformation) << "the face gives every row: " << testing::PrintToString(row.title);
      // The comparison works both ways: a listed address that is no link fails, and so does a link
      // that is not listed.
      const bool link = std::find(c.links.begin(), c.links.end(), row.title) != c.links.end();
      EXPECT_EQ(row.isLink, link) << testing::PrintToString(row.title);
    }
    // `c` has to be a reference for this: its distance from the start of the array is the case's
    // index, which picks the file. With a copy the subtraction would mean nothing.
    EXPECT_TRUE(EndsWith(TextOfRow(rows, L"Файл"), L"\\test-faces\\" + std::wstring(kTestFaces[&c - cases].file)));
    // One digit from 1 to 9 is enough, so a count of 0 fails while the exact number of glyphs is
    // left open.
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

// The rows every face has, in their order.
const std::vector<std::wstring> kRowsOfEveryFace = {L"Название",  L"Семейство",    L"Начертание",
                                                    L"Формат",    L"Число глифов", L"Файл",
                                                    L"Кириллица", L"Письменности", L"Встраивание"};

// A face the system does not have: the rows every face has, each saying there is nothing, and no error.
TEST_F(FontDetailsWindow, AFaceThatCannotBeReadSaysNoInformationInEveryRow) {
  const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(L"FV Test No Such Face"));
  // Comparing the whole list of titles also fixes their order and shows that no optional row, such
  // as an address, appears.
  EXPECT_EQ(Titles(rows), kRowsOfEveryFace);
  for (const DetailRow& row : rows) {
    // This row is not held to the common text, and the test of a removed face exempts it in the
    // same way.
    if (row.title == L"Кириллица") continue;
    EXPECT_EQ(row.text, kNoInformation) << testing::PrintToString(row.title);
  }
  EXPECT_THAT(desktop.messages, IsEmpty());
}

// Rows the rules make of a face with one web address and one other address.
std::vector<DetailRow> SampleRows() {
  FontDetails details;
  details.fullName = L"FV Sample Bold";
  details.family = L"FV Sample";
  details.style = L"Bold";
  details.licenseUrl = L"https://example.org/licence";
  // An address that is neither http nor https: it gets a row like the other one but must not
  // become a link.
  details.vendorUrl = L"ftp://example.org/";
  details.format = FaceFormat::TrueType;
  details.glyphCount = 120;
  return DetailRows(details);
}
// Zero-based places in SampleRows: name, family and style take 0 to 2, then come the two
// addresses. Filling another field of the sample may move them, so both have to be checked
// together with it.
constexpr int kLicenceRow = 3, kVendorRow = 4;

// Load returns while the window is still open, so these tests pump the messages themselves, unlike
// those that go through the menu command, which blocks until the window closes.
class DetailsWindowShown : public FontDetailsWindow {
 protected:
  void SetUp() override {
    // The main window has to exist first, since its handle becomes the owner of the details
    // window.
    LoadWithFaces({L"FV Test CFF"});
    details.Load(window->hwnd());
    PumpMessagesFor(20);
  }
  // A double click on the row's title, as the user gives it.
  void DoubleClickRow(int row) {
    RECT rect{};
    ListView_GetItemRect(details.lvwDetails(), row, &rect, LVIR_LABEL);
    // The point lies 4 pixels inside the label and halfway down the row: top 20 and bottom 38 give
    // 29. It is in client coordinates, as mouse messages expect.
    const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
    // The whole sequence is posted, not sent: on a button press a list-view may wait in a loop of
    // its own for the release, and finds it already in the queue.
    PostMessageW(details.lvwDetails(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(details.lvwDetails(), WM_LBUTTONUP, 0, at);
    PostMessageW(details.lvwDetails(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(details.lvwDetails(), WM_LBUTTONUP, 0, at);
    PumpMessagesFor(100);
  }

  // The expected rows and the window's rows come from two separate calls that give equal results,
  // so an index into `rows` is also the index of the shown row.
  const std::vector<DetailRow> rows = SampleRows();
  frmFontDetails details{SampleRows()};
};

TEST_F(DetailsWindowShown, AModalFrameOverTheMainWindowWithTheRowsInTwoColumns) {
  const HWND shown = details.hwnd();
  EXPECT_TRUE(IsOfClass(shown, window_class::kFontDetails));
  EXPECT_EQ(WindowText(shown), L"Сведения о шрифте");
  EXPECT_EQ(GetWindow(shown, GW_OWNER), window->hwnd());
  EXPECT_FALSE(IsWindowEnabled(window->hwnd())) << "modal";
  // One pixel of difference is allowed, because halving an odd width or an odd remainder has to
  // round.
  EXPECT_NEAR(WindowCentre(shown).x, WindowCentre(window->hwnd()).x, 1);
  const auto style = GetWindowLongW(details.lvwDetails(), GWL_STYLE);
  EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_TRUE(style & LVS_SINGLESEL);
  EXPECT_TRUE(style & LVS_NOSORTHEADER);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(details.lvwDetails())), 2);
  std::vector<std::pair<std::wstring, std::wstring>> expected;
  for (const DetailRow& row : rows) expected.emplace_back(row.title, row.text);
  EXPECT_EQ(ShownRows(details.lvwDetails()), expected);
  // The search starts before the first row, and both flags must hold for the same row. Enter
  // pressed right after opening depends on this.
  EXPECT_EQ(ListView_GetNextItem(details.lvwDetails(), -1, LVNI_SELECTED | LVNI_FOCUSED), 0) << "the first row chosen";
  EXPECT_EQ(WindowText(details.cmdCopy()), L"Копировать");
  EXPECT_EQ(WindowText(details.cmdClose()), L"Закрыть");
  EXPECT_EQ(GetFocus(), details.lvwDetails());
}

TEST_F(DetailsWindowShown, CopyPutsEveryRowOnTheClipboardAndLeavesTheWindowOpen) {
  PutOnClipboard(L"what was there");
  // BM_CLICK is sent, so the copy is finished when the call returns and no messages need pumping
  // before the clipboard is read.
  SendMessageW(details.cmdCopy(), BM_CLICK, 0, 0);
  EXPECT_EQ(ClipboardText(), DetailsText(rows));
  EXPECT_NE(ClipboardText().find(L"Адрес лицензии: https://example.org/licence\r\n"), std::wstring::npos);
  EXPECT_TRUE(IsWindow(details.hwnd()));
}

// Only a web address opens, and only itself, handed to the shell like the home page.
TEST_F(DetailsWindowShown, OnlyAWebAddressOpensAndOnlyAsItself) {
  ASSERT_TRUE(rows[kLicenceRow].isLink);
  ASSERT_FALSE(rows[kVendorRow].isLink);
  // Every row is double-clicked, yet just one call may reach the shell, so this covers the ftp
  // address and all the plain texts at once.
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) DoubleClickRow(row);
  ASSERT_EQ(desktop.shellCalls.size(), 1u);
  EXPECT_EQ(desktop.shellCalls[0].file, L"https://example.org/licence");
  EXPECT_EQ(desktop.shellCalls[0].owner, details.hwnd());
  EXPECT_EQ(desktop.shellCalls[0].showMode, SW_SHOWNORMAL);

  desktop.shellCalls.clear();
  SetFocus(details.lvwDetails());
  // The double clicks left the last row chosen. Home goes back to row 0, and three steps down then
  // reach row 3, the licence address.
  SendMessageW(details.lvwDetails(), WM_KEYDOWN, VK_HOME, 0);
  for (int row = 0; row < kLicenceRow; ++row) PostKey(details.lvwDetails(), VK_DOWN);
  PostKey(details.lvwDetails(), VK_RETURN);
  PumpMessagesFor(100);
  ASSERT_EQ(desktop.shellCalls.size(), 1u) << "Enter on the link opens it";
  EXPECT_EQ(desktop.shellCalls[0].file, L"https://example.org/licence");
  EXPECT_TRUE(IsWindow(details.hwnd())) << "and leaves the window open";
  EXPECT_THAT(desktop.messages, IsEmpty());
}

// The link's text in the link colour, every other text in the list's own.
TEST_F(DetailsWindowShown, ALinkIsDrawnInTheLinkColour) {
  PumpMessagesFor(50);
  // One picture of the list serves all the checks below. Row 0 is the chosen one, so rows 3 and 4
  // are not drawn in the selection's colours.
  const ClientImage list = ShownClient(details.lvwDetails());
  const auto cell = [&](int index, int column) {
    RECT rect{};
    // The rectangle of a title must not reach into the second column, or the navy of the address
    // would be counted for the title.
    ListView_GetSubItemRect(details.lvwDetails(), index, column, LVIR_LABEL, &rect);
    return list.cropped(rect);
  };
  EXPECT_GT(cell(kLicenceRow, 1).count(colour::kNavy), 0u) << "the address";
  EXPECT_EQ(cell(kLicenceRow, 0).count(colour::kNavy), 0u) << "its title is no link";
  // Together with the zero count above this shows that the title was really drawn: an empty cell
  // would have no navy either.
  EXPECT_GT(cell(kLicenceRow, 0).count(GetSysColor(COLOR_WINDOWTEXT)), 0u);
  for (const int column : {0, 1}) {
    EXPECT_EQ(cell(kVendorRow, column).count(colour::kNavy), 0u);
    EXPECT_GT(cell(kVendorRow, column).count(GetSysColor(COLOR_WINDOWTEXT)), 0u);
  }
}

// A link in the first row opens like any other, by Enter on the row chosen at opening and by a double click.
TEST_F(FontDetailsWindow, ALinkInTheFirstRowOpensToo) {
  LoadWithFaces({L"FV Test CFF"});
  const std::vector<DetailRow> rows = {{L"Адрес лицензии", L"https://example.org/first", true},
                                       {L"Производитель", L"FV", false}};
  frmFontDetails shown(rows);
  shown.Load(window->hwnd());
  // No row is chosen here first: the key relies on row 0 being selected and focused since the
  // window opened. Index 0 is worth its own test because it is easily taken for "no row".
  PostKey(shown.lvwDetails(), VK_RETURN);
  PumpMessagesFor(100);
  RECT rect{};
  ListView_GetItemRect(shown.lvwDetails(), 0, &rect, LVIR_LABEL);
  const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
  PostMessageW(shown.lvwDetails(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(shown.lvwDetails(), WM_LBUTTONUP, 0, at);
  PumpMessagesFor(100);
  ASSERT_EQ(desktop.shellCalls.size(), 2u) << "Enter, then the double click";
  for (const auto& call : desktop.shellCalls) EXPECT_EQ(call.file, L"https://example.org/first");
  EXPECT_TRUE(IsWindow(shown.hwnd()));
}

// As the About window: top-most exactly when `TopMost` is "1".
TEST_F(FontDetailsWindow, EachShowingIsTopMostOnlyWhenThePreferenceIsOne) {
  LoadWithFaces({L"FV Test CFF"});
  struct Case {
    const wchar_t* stored;
    bool topMost;
  };
  // "01" equals 1 as a number but must not count, so the stored text itself has to be "1".
  for (const Case& c : {Case{L"1", true}, Case{L"01", false}, Case{L"0", false}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.stored)));
    SetRawText(pref::TopMost, c.stored);
    // A new window for each stored value, built after the value is set and gone at the end of the
    // round.
    frmFontDetails shown(SampleRows());
    shown.Load(window->hwnd());
    EXPECT_EQ(IsTopMost(shown.hwnd()), c.topMost);
  }
}

// Row 0 of the sample is the font's name and no link, so Enter closes the window here, whereas on
// a link it opens the address and leaves the window open.
TEST_F(FontDetailsWindow, EscEnterCloseAndTheCloseBoxCloseItCopyDoesNot) {
  LoadWithFaces({L"FV Test CFF"});
  struct Case {
    const char* label;
    std::function<void(frmFontDetails&)> act;
    bool closes;
  };
  // GetFocus is called when the action runs, after Load has put the focus in the list, so the keys
  // arrive where a user's would.
  const Case cases[] = {
      {"Esc", [](frmFontDetails&) { PostKey(GetFocus(), VK_ESCAPE); }, true},
      {"Enter on a row that is no link", [](frmFontDetails&) { PostKey(GetFocus(), VK_RETURN); }, true},
      {"a click on Закрыть", [](frmFontDetails& d) { SendMessageW(d.cmdClose(), BM_CLICK, 0, 0); }, true},
      {"the close box", [](frmFontDetails& d) { PostMessageW(d.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
      {"a click on Копировать", [](frmFontDetails& d) { SendMessageW(d.cmdCopy(), BM_CLICK, 0, 0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    frmFontDetails shown(SampleRows());
    shown.Load(window->hwnd());
    // The handle is kept before the action, so that the check afterwards asks about the window
    // that was open, whatever the object holds once it has closed.
    const HWND frame = shown.hwnd();
    c.act(shown);
    PumpMessagesFor(100);
    EXPECT_EQ(IsWindow(frame) != FALSE, !c.closes);
    EXPECT_EQ(IsWindowEnabled(window->hwnd()) != FALSE, c.closes) << "the owner gets its input back on closing";
  }
  // Covers the whole loop: neither Enter on a plain row nor any way of closing may open an
  // address.
  EXPECT_THAT(desktop.shellCalls, IsEmpty());
}

TEST_F(DetailsWindowShown, FollowsItsDpiInSizeFontsAndColumns) {
  const HWND shown = details.hwnd();
  // Going up to 144 and back down to 96 shows that each size is worked out from the design
  // measures and not from the previous pixels, where rounding would add up.
  for (const int dpi : {144, 120, 96}) {
    SCOPED_TRACE(dpi);
    SendDpiChange(shown, dpi);
    // A twip is 1/1440 inch, so the width of 8400 is 560 pixels at 96 dpi, 700 at 120 and 840 at
    // 144.
    const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    RECT client;
    GetClientRect(shown, &client);
    EXPECT_EQ(client.right, px(8400));
    EXPECT_EQ(client.bottom, px(6000) + CaptionLeftOver(shown, dpi));
    const RECT list = RectInParent(details.lvwDetails());
    EXPECT_EQ(list.left, px(120));
    // 120 + 8160 leaves 120 of the 8400 twips free on the right, the same margin as on the left.
    EXPECT_EQ(list.right - list.left, px(8160));
    const RECT close = RectInParent(details.cmdClose());
    EXPECT_EQ(close.left, px(7065));
    EXPECT_EQ(close.bottom - close.top, px(375));
    EXPECT_EQ(RectInParent(details.cmdCopy()).right, px(5700 + 1215));
    // 8.25 points are 8.25 * 96 / 72 = 11 pixels at 96 dpi. All three controls have to get the new
    // font, not just the list.
    for (const HWND control : {details.lvwDetails(), details.cmdCopy(), details.cmdClose()})
      EXPECT_EQ(FontOf(control).lfHeight, PointsToFontHeight(8.25, dpi));
    RECT listClient;
    GetClientRect(details.lvwDetails(), &listClient);
    EXPECT_EQ(ListView_GetColumnWidth(details.lvwDetails(), 0), px(2400));
    // The sum is compared with the client width, which leaves out the borders, so the two columns
    // fill the list without a gap or a horizontal scroll bar.
    EXPECT_EQ(ListView_GetColumnWidth(details.lvwDetails(), 0) + ListView_GetColumnWidth(details.lvwDetails(), 1),
              listClient.right)
        << "the texts take the rest of the width";
  }
}

// A screen reader reads the list row by row, each by its title: the system's list-view proxy does this
// for a report list. Wine 8 gives a list-view only the generic client proxy, one object with no rows,
// so there the check has nothing to read.
TEST_F(DetailsWindowShown, TheListReadsRowByRow) {
  // Declared before the view, so COM is ready when the view is made and the view is destroyed
  // before the apartment.
  const ComApartment apartment;
  AccessibleView list(details.lvwDetails());
  ASSERT_TRUE(list);
  if (list.Role() == ROLE_SYSTEM_CLIENT) GTEST_SKIP() << "the system gives list-views no proxy of their own";
  EXPECT_EQ(list.Role(), ROLE_SYSTEM_LIST);
  ASSERT_EQ(list.ChildCount(), static_cast<long>(rows.size()));
  // Accessible children count from 1, since 0 stands for the list itself; child 1 is therefore
  // rows[0].
  for (long child = 1; child <= list.ChildCount(); ++child) {
    SCOPED_TRACE(child);
    EXPECT_EQ(list.Role(child), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(list.Name(child), rows[child - 1].title);
  }
}

// The command shows a blocking window, so the test looks at it from a thread timer inside its modal
// loop, reads its rows and closes it; nothing found is an empty answer.
TEST_F(FontDetailsWindow, TheCommandShowsTheChosenFaceAndNothingWithoutOne) {
  frmMain& main = LoadWithFaces({L"FV Test CFF", L"FV Test Other Locale"});
  // The second entry is chosen, so a command that just took the first face of the list would show
  // the wrong name.
  SelectAsClick(main.lstFontName(), 1);
  const SeenWindow shown = WhatTheCommandShows([&] { Click(L"MENU:FILE:PROPERTIES"); });
  ASSERT_TRUE(shown.shown);
  ASSERT_FALSE(shown.rows.empty());
  EXPECT_EQ(shown.rows[0], std::make_pair(std::wstring(L"Название"), std::wstring(L"FV Test Andere Sprache")));

  fonts.names.clear();
  main.fontList().LoadFontList(nullptr);
  // Makes sure that nothing is chosen before the command runs, or the check after it would prove
  // nothing.
  ASSERT_EQ(main.ChosenFace(), L"");
  EXPECT_FALSE(WhatTheCommandShows([&] { Click(L"MENU:FILE:PROPERTIES"); }).shown);
  EXPECT_THAT(desktop.messages, IsEmpty());
}

// A face removed while its details are shown, as another program or the user may remove it: inside the
// window's loop the test reads the rows and copies them, removes the face, tells the windows the fonts
// changed and repaints, then reads and copies again and closes the window.
struct RemovedWhileShown {
  // A timer callback gets no pointer to the test's data, so the test leaves the file here and the
  // callback leaves its findings. `removed` also tells whether the callback ever found the window.
  std::wstring file;
  bool removed = false;
  std::vector<std::pair<std::wstring, std::wstring>> before, after;
  std::wstring copiedBefore, copiedAfter;
};
RemovedWhileShown removal;

void CALLBACK RemoveTheFaceUnderTheWindow(HWND, UINT, UINT_PTR, DWORD) {
  const HWND shown = FirstOfClass(ThreadWindows(), window_class::kFontDetails);
  // The timer keeps ticking every few milliseconds: ticks before the window exists do nothing, and
  // the flag, set before any other step, keeps later ticks from running the sequence twice.
  if (!shown || removal.removed) return;
  removal.removed = true;
  const HWND list = FindWindowExW(shown, nullptr, WC_LISTVIEWW, nullptr);
  const HWND copy = FindWindowExW(shown, nullptr, L"BUTTON", L"Копировать");
  removal.before = ShownRows(list);
  SendMessageW(copy, BM_CLICK, 0, 0);
  removal.copiedBefore = ClipboardText();
  RemoveFontResourceExW(removal.file.c_str(), FR_PRIVATE, nullptr);
  // The message is sent to this thread's windows only, and each has dealt with it before the
  // repaint below.
  for (const HWND window : ThreadWindows()) SendMessageW(window, WM_FONTCHANGE, 0, 0);
  // RDW_UPDATENOW paints before the call returns, so the rows are read after the window has drawn
  // itself without the face.
  RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  removal.after = ShownRows(list);
  // Overwrites the first copy. Without it a second click that did nothing would still leave the
  // expected text behind.
  PutOnClipboard(L"what was there");
  SendMessageW(copy, BM_CLICK, 0, 0);
  removal.copiedAfter = ClipboardText();
  // Ends the window's modal loop, which lets the Click in the test return.
  SendMessageW(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The window keeps what it read, and copies it, closes, and the program goes on, with no message.
TEST_F(FontDetailsWindow, AFaceRemovedWhileShownKeepsItsRowsAndIsSafeToAskAgain) {
  // Assigning a fresh value clears the flag and the findings along with setting the file.
  removal = {TestFacePath(L"FVTestCyrillicFull.ttf")};
  ASSERT_EQ(AddFontResourceExW(removal.file.c_str(), FR_PRIVATE, nullptr), 1);
  frmMain& main = LoadWithFaces({L"FV Test Cyrillic Full"});
  // Set before the click, which does not return until the window has closed; started after it, the
  // timer would come too late.
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, &RemoveTheFaceUnderTheWindow);
  Click(L"MENU:FILE:PROPERTIES");
  PumpMessagesFor(100);
  KillTimer(nullptr, timer);
  // If the window never came up the face is still loaded. It is removed before the ASSERT, which
  // would leave the test at once.
  if (!removal.removed) RemoveFontResourceExW(removal.file.c_str(), FR_PRIVATE, nullptr);
  ASSERT_TRUE(removal.removed);
  ASSERT_FALSE(removal.before.empty());
  EXPECT_EQ(removal.before[0], std::make_pair(std::wstring(L"Название"), std::wstring(L"FV Test Cyrillic Full")));
  EXPECT_EQ(removal.after, removal.before);
  EXPECT_NE(removal.copiedBefore.find(L"Название: FV Test Cyrillic Full\r\n"), std::wstring::npos);
  EXPECT_EQ(removal.copiedAfter, removal.copiedBefore);
  EXPECT_EQ(FirstOfClass(ThreadWindows(), window_class::kFontDetails), nullptr);

  // GDI keeps a removed face while fonts made of it live (the preview's, and Wine's few fonts just
  // deleted): asked again, the details show what they showed, or what a face the system does not have
  // shows, and never a mixture of the two.
  RedrawWindow(main.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The list still names the removed face, so the command asks for it once more.
  ASSERT_EQ(main.ChosenFace(), L"FV Test Cyrillic Full");
  const SeenWindow again = WhatTheCommandShows([&] { Click(L"MENU:FILE:PROPERTIES"); });
  ASSERT_TRUE(again.shown);
  std::vector<std::wstring> titles;
  bool noneKnown = true;
  for (const auto& [title, text] : again.rows) {
    titles.push_back(title);
    if (title != L"Кириллица" && text != kNoInformation) noneKnown = false;
  }
  // An unknown face counts as such only if the titles are exactly the common ones and no text but
  // the exempt row's says anything. One known text, or one extra row, makes it a mixture and
  // fails.
  noneKnown = noneKnown && titles == kRowsOfEveryFace;
  EXPECT_TRUE(again.rows == removal.before || noneKnown) << testing::PrintToString(again.rows);
  EXPECT_TRUE(IsWindow(main.hwnd()));
  EXPECT_THAT(desktop.messages, IsEmpty());
}

// Every face the system lists, as the list shows it, gives its rows without a failure: the rows every
// face has, and a format, which DirectWrite or GDI always knows.
TEST_F(FontDetailsWindow, EveryFaceOfTheSystemGivesItsRows) {
  const std::vector<std::wstring> faces = SystemFontSource().ReadFontNames();
  // An empty or very short list would let the loop below pass without checking much.
  ASSERT_GT(faces.size(), 10u);
  for (const std::wstring& face : faces) {
    SCOPED_TRACE(testing::PrintToString(face));
    const std::vector<DetailRow> rows = DetailRows(ReadFontDetails(face));
    // Nine is the number of titles in kRowsOfEveryFace. The ASSERT also guards the access to
    // rows[0].
    ASSERT_GE(rows.size(), 9u);
    EXPECT_EQ(rows[0].title, L"Название");
    EXPECT_NE(rows[0].text, kNoInformation);
    EXPECT_NE(TextOfRow(rows, L"Формат"), kNoInformation);
    for (const DetailRow& row : rows) EXPECT_FALSE(row.text.empty()) << testing::PrintToString(row.title);
  }
  EXPECT_THAT(desktop.messages, IsEmpty());
}

// The font list's context menu as the test saw it while it was open, and the keys that then answered it
// (none: WM_CANCELMODE to the owner closes it).
struct SeenMenu {
  // Stays false when no menu came up before the polling gave up. `place` is the outer top left
  // corner of the menu in screen coordinates.
  bool shown = false;
  std::vector<std::wstring> items;
  std::vector<bool> enabled;
  POINT place{};
};
// These four belong together: the callback fills the first, reads the answer and the owner, and
// counts its tries in the last. FontListMenu::Open sets all of them before it starts the timer.
SeenMenu seenMenu;
std::vector<WPARAM> menuAnswer;
HWND menuOwner = nullptr;
int menuPolls = 0;

void CALLBACK ReadAndAnswerMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND popup = FirstOfClass(ThreadWindows(), L"#32768", Visibility::VisibleOnly);
  // Each tick without a menu counts as a try. The first 99 wait on, and the 100th gives up, about
  // a second after the start at a tick of 10 milliseconds.
  if (!popup && ++menuPolls < 100) return;
  // Stopped before the menu is read, so it is read and answered once.
  KillTimer(nullptr, timer);
  if (!popup) return;
  seenMenu.shown = true;
  // A popup menu's window hands out its menu handle on this message, so the items can be read
  // without knowing how the program built the menu.
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, i, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    seenMenu.items.push_back(text);
    // Either flag makes an item unusable, so it counts as enabled only with both clear.
    seenMenu.enabled.push_back(!(GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)));
  }
  RECT outer{};
  GetWindowRect(popup, &outer);
  seenMenu.place = {outer.left, outer.top};
  // Posted, because this runs inside the menu's own loop, which can act on the message only after
  // the callback has returned.
  if (menuAnswer.empty()) PostMessageW(menuOwner, WM_CANCELMODE, 0, 0);
  for (const WPARAM key : menuAnswer) PostKey(popup, key);
}

// PressKeys is given no window, so its keys go where the input focus is: the main window has to be
// in front with the list focused before a test begins.
class FontListMenu : public FontDetailsWindow {
 protected:
  void SetUp() override {
    frmMain& main = LoadWithFaces({L"FV Test CFF", L"FV Test Collection", L"FV Test Other Locale"});
    list = main.lstFontName();
    SetForegroundWindow(main.hwnd());
    SetFocus(list);
    PumpUntil([&] { return GetForegroundWindow() == main.hwnd(); }, 2000);
    // A text no menu item would copy, so an unchanged clipboard shows that nothing was copied.
    PutOnClipboard(L"what was there");
  }
  // Opens the menu by `open` and answers it with `keys`.
  SeenMenu Open(const std::function<void()>& open, std::vector<WPARAM> keys) {
    seenMenu = {};
    menuAnswer = std::move(keys);
    menuOwner = window->hwnd();
    menuPolls = 0;
    // Started before `open` runs, since opening may block in the menu's loop until the callback
    // has answered.
    SetTimer(nullptr, 0, 10, &ReadAndAnswerMenu);
    open();
    // For the ways of opening that only queue input: the menu then comes up, is answered and
    // carries out its command during this wait.
    PumpMessagesFor(300);
    return seenMenu;
  }
  // The bottom left corner of an entry, turned from the list's client coordinates into screen
  // coordinates so it can be compared with the place of the menu.
  POINT EntryCorner(int index) const {
    RECT entry{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
    POINT corner{entry.left, entry.bottom};
    ClientToScreen(list, &corner);
    return corner;
  }

  HWND list = nullptr;
};

TEST_F(FontListMenu, TheKeyboardOpensItAtTheChosenEntryAndCopyCopiesTheName) {
  const std::vector<std::wstring> kItems{L"Сведения о шрифте…", L"Копировать название"};
  struct Case {
    const char* label;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"Shift+F10",
       [] {
         PressKeys({VK_SHIFT, VK_F10});
       }},
      {"the menu key", [] { PressKeys({VK_APPS}); }},
  };
  // The first entry, then the one copied below.
  for (const int entry : {0, 1}) {
    // Two different entries are tried, since a menu put at a fixed place could match one of them
    // by chance.
    SelectAsClick(list, entry);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.label << " on entry " << entry);
      const SeenMenu menu = Open(c.open, {});
      ASSERT_TRUE(menu.shown);
      EXPECT_EQ(menu.items, kItems);
      EXPECT_THAT(menu.enabled, ElementsAre(true, true));
      EXPECT_NEAR(menu.place.x, EntryCorner(entry).x, 2);
      EXPECT_NEAR(menu.place.y, EntryCorner(entry).y, 2);
      EXPECT_EQ(ClipboardText(), L"what was there") << "closed without a choice, it does nothing";
    }
  }
  // A newly opened menu has no item marked: the first Down marks the details, the second the
  // copying, and Enter takes it. The loop left entry 1 chosen, which is the name expected below.
  EXPECT_TRUE(Open([] { PressKeys({VK_SHIFT, VK_F10}); }, {VK_DOWN, VK_DOWN, VK_RETURN}).shown);
  EXPECT_EQ(ClipboardText(), L"FV Test Collection");
}

TEST_F(FontListMenu, ARightClickChoosesTheEntryUnderItAndDetailsShowThatFace) {
  // Another entry is chosen first, so the later choice of entry 2 can only come from the right
  // click.
  SelectAsClick(list, 0);
  RECT entry{};
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&entry));
  const LPARAM at = MAKELPARAM(entry.left + 5, (entry.top + entry.bottom) / 2);
  SeenWindow details;
  const SeenMenu menu = Open(
      [&] {
        PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
        PostMessageW(list, WM_RBUTTONUP, 0, at);
        // The clicks are still in the queue, and this pumping delivers them. Two timers then take
        // turns: one answers the menu with its first item, and the other reads and closes the
        // details window which that item opens.
        details = WhatTheCommandShows([] { PumpMessagesFor(300); });
      },
      {VK_DOWN, VK_RETURN});
  ASSERT_TRUE(menu.shown);
  EXPECT_EQ(window->ChosenFace(), L"FV Test Other Locale");
  ASSERT_TRUE(details.shown);
  EXPECT_EQ(details.rows[0].second, L"FV Test Andere Sprache");
}

TEST_F(FontListMenu, WithNoFaceChosenItsItemsAreGreyedAndDoNothing) {
  fonts.names.clear();
  window->fontList().LoadFontList(nullptr);
  // The same keys that copy the name when a face is chosen, so an unchanged clipboard is due to
  // the greyed items.
  const SeenMenu menu = Open([] { PressKeys({VK_SHIFT, VK_F10}); }, {VK_DOWN, VK_DOWN, VK_RETURN});
  ASSERT_TRUE(menu.shown);
  EXPECT_THAT(menu.enabled, ElementsAre(false, false));
  EXPECT_EQ(ClipboardText(), L"what was there");
  EXPECT_EQ(FirstOfClass(ThreadWindows(), window_class::kFontDetails), nullptr);
}

// Its own suite, so that no other test has loaded DirectWrite in the process before it (the i686 build
// runs a suite in one process).
using DirectWriteLoading = MainWindowTest;

// The alias gives the test a suite name of its own on the plain main window fixture, so the test
// faces are not installed for it and it asks for Tahoma.
TEST_F(DirectWriteLoading, OnlyTheFirstDetailsLoadDwriteNotTheStart) {
  FedFontSource fonts;
  fonts.names = {L"Tahoma"};
  frmMain& main = LoadWindow(&fonts);
  main.fontList().LoadFontList(nullptr);
  PumpMessagesFor(50);
  ASSERT_EQ(main.ChosenFace(), L"Tahoma");
  // GetModuleHandleW only looks the module up and does not load it, so asking leaves the result of
  // the later check alone.
  EXPECT_EQ(GetModuleHandleW(L"dwrite.dll"), nullptr) << "the start and the preview do without it";
  EXPECT_TRUE(WhatTheCommandShows([&] { Click(L"MENU:FILE:PROPERTIES"); }).shown);
  EXPECT_NE(GetModuleHandleW(L"dwrite.dll"), nullptr);
}

}  // namespace
