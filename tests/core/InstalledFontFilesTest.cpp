/*
 * Checks the lookup that turns a face name into the path of its font file, given a list of
 * installed entries, each a name and a file. The lookup answers only if exactly one entry names
 * the face, and otherwise gives nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/core/InstalledFontFiles.h"

namespace {

// The folder put before a bare file name; a file that already has a whole path is returned as it
// is.
const std::wstring kFonts = L"C:\\windows\\Fonts";

TEST(InstalledFontFiles, TheOneEntryThatNamesTheFaceGivesItsFile) {
  struct Case {
    const char* label;
    std::vector<InstalledFontEntry> entries;
    std::optional<std::wstring> file;
  };
  // An entry names the face if it equals it, or goes on with a space, letter case aside.
  const Case cases[] = {
      {"the sizes after a space", {{L"MS Sans Serif 8,10,12,14,18,24", L"sserife.fon"}}, kFonts + L"\\sserife.fon"},
      {"the face alone, letters in another case", {{L"ms sans serif", L"sserife.fon"}}, kFonts + L"\\sserife.fon"},
      {"a whole path stays", {{L"MS Sans Serif (Raster)", L"D:\\own\\sserife.fon"}}, L"D:\\own\\sserife.fon"},
      {"a network path stays",
       {{L"MS Sans Serif", L"\\\\server\\fonts\\sserife.fon"}},
       L"\\\\server\\fonts\\sserife.fon"},
      {"a longer name is another face", {{L"MS Sans SerifX", L"x.fon"}}, std::nullopt},
      {"a shorter one too", {{L"MS Sans Seri", L"x.fon"}}, std::nullopt},
      {"two entries name it", {{L"MS Sans Serif 8", L"a.fon"}, {L"MS Sans Serif 10", L"b.fon"}}, std::nullopt},
      {"another face's entry beside it",
       {{L"Small Fonts", L"smalle.fon"}, {L"MS Sans Serif 8", L"a.fon"}},
       kFonts + L"\\a.fon"},
      {"no file", {{L"MS Sans Serif", L""}}, std::nullopt},
      {"no entries", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FileOfInstalledFace(c.entries, L"MS Sans Serif", kFonts), c.file);
  }
  // By that rule an empty face would match an empty entry, and also one that starts with a space.
  for (const wchar_t* entry : {L"MS Sans Serif", L" (TrueType)", L""})
    EXPECT_EQ(FileOfInstalledFace({{entry, L"a.fon"}}, L"", kFonts), std::nullopt) << "no face, entry " << entry;
}

}  // namespace
