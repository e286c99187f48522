/*
 * Keeps one answer per exact face name, so spellings differing only in case are asked separately;
 * no missing letters means true.
 */
#include "fonts/CyrillicCoverage.h"

#include "fonts/GlyphCoverage.h"
#include "fonts/core/Cyrillic.h"

bool CyrillicCoverage::DrawsRussian(const std::wstring& face) {
  const auto known = answers_.find(face);
  if (known != answers_.end()) return known->second;
  const std::vector<wchar_t> missing = question_ ? question_(face, RussianAlphabet())
                                                 : MissingCharacters(face, RussianAlphabet());
  return answers_[face] = missing.empty();
}
