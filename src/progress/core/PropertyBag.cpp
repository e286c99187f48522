/*
 * Keeps named values in a list searched from the front, and moves a progress bar's properties into
 * and out of it. Both directions go through ForEachSavedProperty, so names, types and defaults
 * stay the same for saving and loading. A font equal to the holder's is not kept and comes back as
 * the font the reader passes in.
 */
#include "progress/core/PropertyBag.h"

#include <algorithm>

namespace {
// Folds A to Z only, whatever the locale; other letters must match exactly.
wchar_t FoldCase(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameName(std::wstring_view a, std::wstring_view b) {
  // The sizes are compared first because std::equal takes the length from `a` alone and would run
  // past a shorter `b`.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return FoldCase(x) == FoldCase(y); });
}
}  // namespace

std::vector<std::wstring> PropertyBag::Names() const {
  std::vector<std::wstring> names;
  for (const auto& [name, value] : values_) names.push_back(name);
  return names;
}

const PropertyValue* PropertyBag::Find(std::wstring_view name) const {
  const auto found =
      std::find_if(values_.begin(), values_.end(), [name](const auto& entry) { return SameName(entry.first, name); });
  // The pointer leads into the vector, so a later Write or Remove may leave it dangling.
  return found == values_.end() ? nullptr : &found->second;
}

void PropertyBag::Remove(std::wstring_view name) {
  values_.erase(
      std::remove_if(values_.begin(), values_.end(), [name](const auto& entry) { return SameName(entry.first, name); }),
      values_.end());
}

namespace progress {

ProgressProperties ReadProgressProperties(const PropertyBag& saved, const FontDescription& holderFont) {
  ProgressProperties properties;
  ForEachSavedProperty(properties, holderFont, [&saved](const wchar_t* name, auto& field, const auto& defaultValue) {
    field = saved.Read(name, defaultValue);
  });
  return properties;
}

PropertyBag WriteProgressProperties(const ProgressProperties& properties, const FontDescription& holderFont) {
  PropertyBag saved;
  ForEachSavedProperty(properties, holderFont,
                       [&saved](const wchar_t* name, const auto& field, const auto& defaultValue) {
                         saved.Write(name, field, defaultValue);
                       });
  return saved;
}

}  // namespace progress
