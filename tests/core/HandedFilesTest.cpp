/*
 * Checks how file paths are read from a command line and carried as bytes from one copy of the
 * program to another. NamesArgumentsAfterProgram looks at the raw line, FilePathsOfArguments at
 * the split arguments; PackHandedFiles then turns a list of paths into bytes and UnpackHandedFiles
 * turns them back. Unpacking gives the whole list or nothing, so the tests cover a round trip, the
 * exact layout and a table of damaged messages.
 */
#include "app/core/HandedFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes unsigned values so that the tables can mix numbers and characters; each must fit a byte,
// as the conversion keeps only the low 8 bits.
std::vector<uint8_t> Bytes(std::initializer_list<unsigned> values) {
  return std::vector<uint8_t>(values.begin(), values.end());
}

std::optional<std::vector<std::wstring>> Unpack(const std::vector<uint8_t>& bytes) {
  return UnpackHandedFiles(bytes.data(), bytes.size());
}

TEST(HandedFiles, ACommandLineWithNothingAfterTheProgramNamesNothing) {
  struct Case {
    const wchar_t* line;
    bool names;
  };
  // A quoted program name may hold spaces. When its quote is never closed, the name runs to the
  // end of the line, so the space in "Program Files" starts no argument.
  const Case table[] = {
      {L"", false},
      {L"FontViewer.exe", false},
      {L"FontViewer.exe ", false},
      {L"FontViewer.exe \t ", false},
      {L"\"C:\\Program Files\\Font Viewer\\FontViewer.exe\"", false},
      {L"\"C:\\Program Files\\Font Viewer\\FontViewer.exe\"  ", false},
      {L"\"C:\\Program Files\\FontViewer.exe", false},
      {L"FontViewer.exe a.ttf", true},
      {L"FontViewer.exe x", true},
      {L"FontViewer.exe\ta.ttf", true},
      {L"\"C:\\Program Files\\FontViewer.exe\" \"C:\\Шрифты\\a b.ttf\"", true},
      // The system ends a quoted program name at its quote, and what follows is an argument.
      {L"\"C:\\FontViewer.exe\"a.ttf", true},
  };
  for (const Case& c : table)
    EXPECT_EQ(NamesArgumentsAfterProgram(c.line), c.names) << testing::PrintToString(std::wstring(c.line));
}

TEST(HandedFiles, TheCommandLineNamesTheFilesAfterTheProgram) {
  EXPECT_EQ(FilePathsOfArguments({L"FontViewer.exe"}), std::vector<std::wstring>{});
  EXPECT_EQ(FilePathsOfArguments({}), std::vector<std::wstring>{});
  EXPECT_EQ(FilePathsOfArguments({L"FontViewer.exe", L"C:\\a b.ttf", L"", L"Шрифт 字体.otf"}),
            (std::vector<std::wstring>{L"C:\\a b.ttf", L"Шрифт 字体.otf"}));
  // The first of the 258 is taken as the program, which leaves 257 paths, one more than the 256
  // that are kept.
  std::vector<std::wstring> many(258, L"x.ttf");
  EXPECT_EQ(FilePathsOfArguments(many).size(), 256u);
}

TEST(HandedFiles, WhatOneCopyPacksTheOtherUnpacks) {
  const std::wstring longest(32767, L'ф');  // the longest path Windows takes
  // The surrogate pairs stand at the start, inside and at the end of a path, and 256 paths are the
  // most that unpacking accepts.
  const std::vector<std::vector<std::wstring>> table{
      {L"C:\\a.ttf"},
      {L"\\\\server\\share\\Шрифт.otf",
       L"Z:\\tmp\\字体"
       L"\xD83D\xDE00"
       L".ttc"},
      {longest},
      {L"\xD83D\xDE00.ttf", L"a\xD83D\xDE00"},
      std::vector<std::wstring>(256, L"a"),
  };
  for (const auto& paths : table) {
    const std::vector<uint8_t> packed = PackHandedFiles(paths);
    EXPECT_EQ(Unpack(packed), paths);
  }
  // The count takes 4 bytes, lowest first, then each path follows as 16-bit units, low byte first,
  // closed by a NUL: 4 + 3 * 2 = 10 bytes here.
  EXPECT_EQ(PackHandedFiles({L"ab"}), Bytes({1, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}));
  EXPECT_EQ(kHandedFilesTag, 0x46564631u) << "\"FVF1\": copies of other builds look for it";
  // 65536 is 0x10000, which sets only the third byte of the count. Packing sets no bound of its
  // own; the limits on count and length are applied when unpacking.
  const std::vector<uint8_t> manyEmpty = PackHandedFiles(std::vector<std::wstring>(65536));
  EXPECT_EQ(std::vector<uint8_t>(manyEmpty.begin(), manyEmpty.begin() + 4), Bytes({0, 0, 1, 0})) << "65 536";
}

TEST(HandedFiles, AnythingButWholePathsIsDropped) {
  const std::wstring tooLong(32768, L'a');
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // One fault refuses the whole message, even if other paths in it are good. The cases with a
  // higher byte of the count set carry exactly one path, so a reader that took only the low byte,
  // 1, would accept them. The surrogates are written low byte first: 0x3D, 0xD8 is the unit
  // 0xD83D.
  const Case table[] = {
      {"nothing", {}},
      {"a count cut short", Bytes({1, 0, 0})},
      {"no paths", Bytes({0, 0, 0, 0})},
      {"a count without its path", Bytes({1, 0, 0, 0})},
      {"an odd byte count", Bytes({1, 0, 0, 0, 'a', 0, 0, 0, 0})},
      {"a path without its NUL", Bytes({1, 0, 0, 0, 'a', 0})},
      {"an empty path", Bytes({1, 0, 0, 0, 0, 0})},
      {"a NUL inside the path", Bytes({1, 0, 0, 0, 'a', 0, 0, 0, 'b', 0, 0, 0})},
      {"fewer paths than counted", Bytes({2, 0, 0, 0, 'a', 0, 0, 0})},
      {"more paths than counted", Bytes({1, 0, 0, 0, 'a', 0, 0, 0, 'b', 0, 0, 0})},
      {"bytes after the last path", Bytes({1, 0, 0, 0, 'a', 0, 0, 0, 'b', 0})},
      {"a lone high surrogate", Bytes({1, 0, 0, 0, 0x3D, 0xD8, 'a', 0, 0, 0})},
      {"a high surrogate at the end", Bytes({1, 0, 0, 0, 'a', 0, 0x3D, 0xD8, 0, 0})},
      {"a lone low surrogate", Bytes({1, 0, 0, 0, 0x00, 0xDE, 0, 0})},
      {"a control character", Bytes({1, 0, 0, 0, 'a', 0, 0x0A, 0, 0, 0})},
      {"a count over the bound", PackHandedFiles(std::vector<std::wstring>(257, L"a"))},
      {"a huge count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a', 0, 0, 0})},
      {"a count of 257 in its second byte", Bytes({1, 1, 0, 0, 'a', 0, 0, 0})},
      {"a count's third byte set", Bytes({1, 0, 1, 0, 'a', 0, 0, 0})},
      {"a count's fourth byte set", Bytes({1, 0, 0, 1, 'a', 0, 0, 0})},
      {"a count's top bit set", Bytes({1, 0, 0, 0x80, 'a', 0, 0, 0})},
      {"a path over the bound", PackHandedFiles({tooLong})},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Unpack(c.bytes), std::nullopt);
  }
  // A null pointer has to be refused before the count is read, whatever length comes with it.
  EXPECT_EQ(UnpackHandedFiles(nullptr, 8), std::nullopt);
}

}  // namespace
