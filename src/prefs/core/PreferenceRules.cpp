/*
 * Turns stored settings, which may be missing or hold unreadable text, into the types the program
 * uses. The numeric rules share ParseNumber and each picks its own result for a failure: false,
 * nothing, 0 or, for a colour, the preference's stated default.
 */
#include "prefs/core/PreferenceRules.h"
#include "core/Colours.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Text.h"
#include "prefs/core/PreferenceNames.h"

bool IsText(const Setting& value, std::wstring_view literal) { return value && *value == literal; }

bool IsNumberOne(const Setting& value) {
  if (!value) return false;
  const auto number = ParseNumber(*value);
  return number && *number == 1.0;
}

std::optional<long> ToWholeNumber(const Setting& value) {
  if (!value) return std::nullopt;
  const auto number = ParseNumber(*value);
  if (!number) return std::nullopt;
  return RoundToInt32(*number);
}

namespace {
constexpr std::uint32_t kColourBytes = 0x00FFFFFF;
}  // namespace

std::uint32_t ToColour(const Preference& preference, const Setting& value, const contrast::Scheme& scheme) {
  const auto number = ToWholeNumber(value);
  // The mask clears the top byte, so a stored -1 becomes 0x00FFFFFF.
  if (number) return static_cast<std::uint32_t>(*number) & kColourBytes;
  // Reached for unreadable text as well as for a missing value.
  if (!preference.missing.isColour) throw std::logic_error("not a colour preference");
  // A missing text colour is drawn on a missing background, white.
  return contrast::ColourOf(preference.missing.part, preference.missing.designed, scheme, colour::kWhite);
}

float ToSingle(const Setting& value) {
  if (!value) return 0.0f;
  const auto number = ParseNumber(*value);
  // Written as a negated <= so that NaN, which fails every comparison, also gives 0. The range is
  // checked before the narrowing cast.
  if (!number || !(std::fabs(*number) <= std::numeric_limits<float>::max())) return 0.0f;
  return static_cast<float>(*number);
}

std::wstring AsText(const Setting& value) { return value.value_or(std::wstring()); }

const wchar_t* OnOffText(bool on) { return on ? pref::kOn : pref::kOff; }
