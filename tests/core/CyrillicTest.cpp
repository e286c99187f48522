/*
 * Checks the Russian alphabet of 66 letters and the functions that say which of them a face lacks.
 * MissingRussianLetters and DrawsWholeRussianAlphabet both ask a callback whether the face draws a
 * letter, and RussianCoverageText words the list of missing ones. Each table row checks all three,
 * with a string standing in for the face.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/core/Cyrillic.h"

namespace {

std::vector<wchar_t> LettersOf(const std::wstring& text) { return {text.begin(), text.end()}; }

TEST(Cyrillic, TheAlphabetIsThe66LettersInTheirOrder) {
  const std::wstring& alphabet = RussianAlphabet();
  ASSERT_EQ(alphabet.size(), 66u);
  EXPECT_EQ(alphabet.substr(0, 8), L"АБВГДЕЁЖ");
  EXPECT_EQ(alphabet.substr(33, 8), L"абвгдеёж");
  // Ё and ё lie outside the block U+0410 to U+044F, so their places are checked by number. The 33
  // capitals come first, which puts ё at 6 + 33 = 39.
  EXPECT_EQ(alphabet[6], wchar_t{0x401});
  EXPECT_EQ(alphabet[39], wchar_t{0x451});
  // Every unit of U+0410 to U+044F once, besides Ё and ё.
  for (wchar_t letter = 0x410; letter <= 0x44F; ++letter)
    EXPECT_EQ(alphabet.find(letter), alphabet.rfind(letter)) << int(letter);
  // The answer is npos when no character falls outside the given set; the order of the set does
  // not matter.
  EXPECT_EQ(alphabet.find_first_not_of(L"ЁёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"),
            std::wstring::npos);
}

TEST(Cyrillic, SaysWhichLettersAFaceLacks) {
  struct Case {
    const char* face;
    std::wstring draws;
    std::vector<wchar_t> missing;
    bool whole;
    std::wstring text;
  };
  const std::wstring all = RussianAlphabet();
  const std::wstring withoutYo = L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
  // In the row without Е and ё, substr(8, 31) takes places 8 to 38 and substr(40) goes on after ё
  // at 39. Missing letters are expected in the alphabet's order, and Latin letters change nothing.
  const Case table[] = {
      {"every letter", all, {}, true, L"все 66 букв"},
      {"every letter and Latin", all + L"ABCabc", {}, true, L"все 66 букв"},
      {"all but Ё and ё", withoutYo, {L'Ё', L'ё'}, false, L"Ё, ё"},
      {"all but я", all.substr(0, 65), {L'я'}, false, L"я"},
      {"all but Е and ё", L"АБВГДЁЖ" + all.substr(8, 31) + all.substr(40), {L'Е', L'ё'}, false, L"Е, ё"},
      {"one letter", L"Ж", LettersOf(L"АБВГДЕЁЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"), false,
       L"А, Б, В, Г, Д, Е, Ё, З, И, Й, К, Л, М, Н, О, П, Р, С, Т, У, Ф, Х, Ц, Ч, Ш, Щ, Ъ, Ы, Ь, Э, Ю, Я, а, б, в, "
       L"г, д, е, ё, ж, з, и, й, к, л, м, н, о, п, р, с, т, у, ф, х, ц, ч, ш, щ, ъ, ы, ь, э, ю, я"},
      {"Latin only", L"ABCabc", LettersOf(all), false, L"ни одной из 66 букв"},
      {"nothing", L"", LettersOf(all), false, L"ни одной из 66 букв"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.face);
    const auto draws = [&](wchar_t letter) { return c.draws.find(letter) != std::wstring::npos; };
    const std::vector<wchar_t> missing = MissingRussianLetters(draws);
    EXPECT_EQ(missing, c.missing);
    EXPECT_EQ(DrawsWholeRussianAlphabet(draws), c.whole);
    EXPECT_EQ(RussianCoverageText(missing), c.text);
  }
}

}  // namespace
