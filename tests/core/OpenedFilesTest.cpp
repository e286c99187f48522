#include "fonts/core/OpenedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The system's comparison stands behind the real one; the rules only need one that ignores Latin case.
bool SameIgnoringLatinCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

TEST(OpenedFiles, TheFileSystemsFactsRefuseWhatTheLoaderNeedNotSee) {
  // The limit itself is still accepted; only limit + 1 is refused.
  constexpr uint64_t limit = 64ull * 1024 * 1024;
  struct Case {
    const char* what;
    FileFacts facts;
    std::optional<FileRefusal> refusal;
  };
  // The order of the checks shows in the overlaps. A vanished path and a folder both have size 0,
  // yet neither may be reported as empty, and default facts must read as a path that does not
  // exist.
  const Case table[] = {
      {"a vanished path", {false, false, 0}, FileRefusal::Vanished},
      {"facts the system could not give", {}, FileRefusal::Vanished},
      {"a folder", {true, true, 0}, FileRefusal::Folder},
      {"a folder the system gives a size", {true, true, 4096}, FileRefusal::Folder},
      {"an empty file", {true, false, 0}, FileRefusal::Empty},
      {"one byte", {true, false, 1}, std::nullopt},
      {"exactly 64 MB", {true, false, limit}, std::nullopt},
      {"a byte over 64 MB", {true, false, limit + 1}, FileRefusal::TooLarge},
      {"over 4 GB", {true, false, 5ull << 30}, FileRefusal::TooLarge},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RefusalBeforeReading(c.facts), c.refusal);
  }
}

TEST(OpenedFiles, OneMessageNamesEachFileAndWhy) {
  // One refusal takes the singular heading and several take the plural. Each file has its own
  // line, and no line break follows the last.
  const std::wstring one = RefusalMessage({{L"C:\\a.ttf", FileRefusal::Empty}});
  EXPECT_EQ(one, L"Не удалось открыть файл шрифта:\r\nC:\\a.ttf: файл пуст.");
  const std::wstring many = RefusalMessage({{L"C:\\a.ttf", FileRefusal::Vanished},
                                            {L"D:\\Шрифты\\字体.otf", FileRefusal::TooLarge},
                                            {L"C:\\b", FileRefusal::Folder},
                                            {L"C:\\c.txt", FileRefusal::NotAFont},
                                            {L"C:\\d.ttf", FileRefusal::AddsNoFace}});
  EXPECT_EQ(many,
            L"Не удалось открыть файлы шрифтов:\r\n"
            L"C:\\a.ttf: файл не найден.\r\n"
            L"D:\\Шрифты\\字体.otf: файл больше 64 МБ.\r\n"
            L"C:\\b: это папка, а не файл.\r\n"
            L"C:\\c.txt: это не файл шрифта, или файл повреждён.\r\n"
            L"C:\\d.ttf: в файле нет шрифтов, которых ещё нет в списке.");
}

TEST(OpenedFiles, AFileOpenedOnceIsNotOpenedAgain) {
  const std::vector<std::wstring> opened{L"C:\\Fonts\\A.ttf", L"\\\\server\\fonts\\A.ttf"};
  struct Case {
    const char* what;
    std::vector<std::wstring> wanted, fresh;
  };
  // A path is compared as a whole, so the same file name on another server is new. Repeats within
  // one attempt are dropped too, and the first spelling is the one kept.
  const Case table[] = {
      {"a new file", {L"C:\\Fonts\\B.ttf"}, {L"C:\\Fonts\\B.ttf"}},
      {"the opened file", {L"C:\\Fonts\\A.ttf"}, {}},
      {"the opened file in other case", {L"c:\\fonts\\a.TTF"}, {}},
      {"one file twice in one attempt", {L"C:\\B.ttf", L"c:\\b.ttf", L"C:\\C.ttf"}, {L"C:\\B.ttf", L"C:\\C.ttf"}},
      {"an opened network file in other case", {L"\\\\SERVER\\Fonts\\a.ttf"}, {}},
      {"the same name on another server", {L"\\\\other\\fonts\\A.ttf"}, {L"\\\\other\\fonts\\A.ttf"}},
      {"a file beside the opened one", {L"C:\\Fonts\\A.ttf2"}, {L"C:\\Fonts\\A.ttf2"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PathsNotYetOpened(c.wanted, opened, SameIgnoringLatinCase), c.fresh);
  }
}

TEST(OpenedFiles, AFilesFacesAreTheNamesTheLaterEnumerationAdds) {
  const std::vector<std::wstring> before{L"DejaVu Sans", L"Tahoma"};
  struct Case {
    const char* what;
    std::vector<std::wstring> after, added;
  };
  // Neither list needs to be sorted: the first case holds the old names the other way round and
  // adds nothing. New names keep the later list's order, and FV Test followed by fv test gives one
  // entry in the first spelling.
  const Case table[] = {
      {"nothing new", {L"Tahoma", L"DejaVu Sans"}, {}},
      {"one face", {L"DejaVu Sans", L"FV Test", L"Tahoma"}, {L"FV Test"}},
      {"a collection's two, in the later order", {L"Zeta", L"Tahoma", L"Alpha"}, {L"Zeta", L"Alpha"}},
      {"a name reported twice", {L"FV Test", L"FV Test", L"fv test"}, {L"FV Test"}},
      {"an old name in other case", {L"TAHOMA", L"DejaVu Sans"}, {}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NewFaces(before, c.after, SameIgnoringLatinCase), c.added);
  }
}

TEST(OpenedFiles, TheOpenDialogsAnswerNamesEachChosenFile) {
  using Paths = std::vector<std::wstring>;
  // A NUL has to be added as a string of its own, because a wide literal turned into a wstring
  // ends at its first NUL.
  const std::wstring nul(1, L'\0');
  EXPECT_EQ(PathsOfDialogAnswer(L""), Paths{});
  EXPECT_EQ(PathsOfDialogAnswer(L"C:\\Fonts\\A.ttf" + nul + nul), Paths{L"C:\\Fonts\\A.ttf"});
  // With several files the first part is the folder and each later part a bare name, to be joined
  // to it. With a single part, as above, that part is already the full path.
  EXPECT_EQ(PathsOfDialogAnswer(L"C:\\Fonts" + nul + L"A.ttf" + nul + L"Б 字.otf" + nul + nul),
            (Paths{L"C:\\Fonts\\A.ttf", L"C:\\Fonts\\Б 字.otf"}));
  EXPECT_EQ(PathsOfDialogAnswer(L"C:\\Fonts" + nul + L"A.ttf" + nul + nul), Paths{L"C:\\Fonts\\A.ttf"})
      << "a folder and one name";
  // A drive's root ends in its separator already.
  EXPECT_EQ(PathsOfDialogAnswer(L"D:\\" + nul + L"A.ttf" + nul + L"B.ttf" + nul + nul),
            (Paths{L"D:\\A.ttf", L"D:\\B.ttf"}));
}

TEST(OpenedFiles, TheDialogsFiltersAreTwoNamedPatterns) {
  // Each name and pattern ended by a NUL, and the list by one more, the literal's own.
  const std::wstring filters(kFontFileFilters, std::size(kFontFileFilters));
  // The length is given so that the string does not stop at the first NUL. It counts 13 + 1 and 35
  // + 1 units for the first pair, 9 + 1 and 3 + 1 for the second, and the closing NUL: 65.
  EXPECT_EQ(filters, std::wstring(L"Файлы шрифтов\0*.ttf;*.otf;*.ttc;*.otc;*.fon;*.fnt\0Все файлы\0*.*\0\0", 65));
}

TEST(OpenedFiles, TheSuffixStaysOutOfTheFacesName) {
  const std::vector<std::wstring> fileFaces{L"FV Test", L"Шрифт"};
  EXPECT_EQ(FileFaceEntry(L"FV Test"), L"FV Test (файл)");
  struct Case {
    std::wstring entry, face;
  };
  // The suffix comes off only if what remains is a face from a file. With the suffix doubled,
  // removing one leaves FV Test (файл), which is not among those faces, so the entry stays whole.
  const Case table[] = {
      {L"FV Test (файл)", L"FV Test"},
      {L"Шрифт (файл)", L"Шрифт"},
      // An installed face whose name ends so is not from a file.
      {L"Tahoma (файл)", L"Tahoma (файл)"},
      {L"FV Test", L"FV Test"},
      {L"FV Test (файл) (файл)", L"FV Test (файл) (файл)"},
  };
  for (const Case& c : table) EXPECT_EQ(FaceOfEntry(c.entry, fileFaces), c.face);
}

}  // namespace
