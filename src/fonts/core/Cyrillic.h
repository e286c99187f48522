#pragma once
#include <functional>
#include <string>
#include <vector>

// The 66 letters of the Russian alphabet in its order, capitals first, Ё after Е and ё after е: the
// letters of the sample's two Russian sets.
const std::wstring& RussianAlphabet();

// The letters a face does not draw, in the alphabet's order.
std::vector<wchar_t> MissingRussianLetters(const std::function<bool(wchar_t letter)>& drawsLetter);
bool DrawsWholeRussianAlphabet(const std::function<bool(wchar_t letter)>& drawsLetter);

// What the details say of the alphabet: "все 66 букв", "ни одной из 66 букв" when the face draws none (a
// list of all 66 says less and does not fit), otherwise the missing letters, "Ё, ё".
std::wstring RussianCoverageText(const std::vector<wchar_t>& missing);
