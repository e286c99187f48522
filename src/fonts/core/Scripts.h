#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A run of code points a face maps, as GDI's GetFontUnicodeRanges gives them: the first and how many.
struct CodePointRun {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// The scripts a face covers, by their Russian names, always in the same order (Latin, Cyrillic, Greek,
// then the others, CJK last). A script counts when the face maps at least half of its letters (the basic
// letters of its main block), or 1,000 of them for the thousands of CJK ideographs, kana and hangul
// syllables: a few borrowed signs, such as the π and Ω of many Latin faces, do not make a script. The
// runs may come in any order and overlap.
std::vector<std::wstring> CoveredScripts(const std::vector<CodePointRun>& runs);

// The row's text: the names joined by ", ", or "не определены" when the face covers none of them.
std::wstring ScriptsText(const std::vector<std::wstring>& scripts);
