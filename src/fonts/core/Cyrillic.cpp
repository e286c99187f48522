/*
 * Runs each letter of the sample's two Russian sets through the caller's function and puts the
 * refused ones into words, so a change to those sets changes both the questions asked and the
 * count shown.
 */
#include "fonts/core/Cyrillic.h"

#include "core/Text.h"
#include "fonts/core/SampleText.h"

namespace {
// A set's characters without the space that parts it from the next set.
std::wstring Letters(const TextSet& set) {
  std::wstring letters = set.characters;
  // Drops the last unit unchecked: a set without its closing space would lose a letter, and an
  // empty one is undefined behaviour.
  letters.pop_back();
  return letters;
}
}  // namespace

const std::wstring& RussianAlphabet() {
  static const std::wstring alphabet = Letters(kRussianBig) + Letters(kRussianSmall);
  return alphabet;
}

std::vector<wchar_t> MissingRussianLetters(const std::function<bool(wchar_t letter)>& drawsLetter) {
  std::vector<wchar_t> missing;
  for (wchar_t letter : RussianAlphabet())
    if (!drawsLetter(letter)) missing.push_back(letter);
  return missing;
}

bool DrawsWholeRussianAlphabet(const std::function<bool(wchar_t letter)>& drawsLetter) {
  return MissingRussianLetters(drawsLetter).empty();
}

std::wstring RussianCoverageText(const std::vector<wchar_t>& missing) {
  const std::wstring letters = IntToText(static_cast<long long>(RussianAlphabet().size())) + L" букв";
  if (missing.empty()) return L"все " + letters;
  if (missing.size() >= RussianAlphabet().size()) return L"ни одной из " + letters;
  std::wstring text;
  for (wchar_t letter : missing) {
    if (!text.empty()) text += L", ";
    text += letter;
  }
  return text;
}
