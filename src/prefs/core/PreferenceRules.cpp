#include "prefs/core/PreferenceRules.h"

#include <cmath>

#include "core/Text.h"
#include "prefs/core/PreferenceNames.h"

bool IsText(const Setting& value, std::wstring_view literal) { return value && *value == literal; }

bool IsNumberOne(const Setting& value) {
  if (!value) return false;
  const auto number = ParseNumber(*value);
  return number && *number == 1.0;
}

long ToWholeNumber(const Setting& value) {
  if (!value) return 0;
  const auto number = ParseNumber(*value);
  if (!number) return 0;
  return RoundToInt32(*number).value_or(0);
}

float ToSingle(const Setting& value) {
  if (!value) return 0.0f;
  const auto number = ParseNumber(*value);
  if (!number || std::fabs(*number) > 3.4e38) return 0.0f;
  return static_cast<float>(*number);
}

std::wstring AsText(const Setting& value) { return value.value_or(std::wstring()); }

const wchar_t* OnOffText(bool on) { return on ? pref::kOn : pref::kOff; }
