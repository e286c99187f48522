#include "fonts/core/SampleText.h"

#include <algorithm>

#include "core/Text.h"
#include "core/Utf16.h"
#include "fonts/core/OwnText.h"

namespace {
// Larger sizes overflow a font's height at high DPI.
constexpr double kLargestPointSize = 1638.0;
}  // namespace

std::wstring ComposeSample(const std::function<bool(const TextSet& set)>& isTicked) {
  std::wstring sample;
  for (const TextSet* set : kTextSets)
    if (isTicked(*set)) sample += set->characters;
  return sample;
}

std::wstring ComposeSample(const std::function<bool(const TextSet& set)>& isTicked,
                           const std::optional<std::wstring>& ownText) {
  std::wstring sample = ComposeSample(isTicked);
  if (ownText) sample += CleanOwnText(*ownText);
  return sample;
}

std::wstring ViewerCaption(const std::wstring& fontName, const Setting& sample) {
  const std::wstring& text = AsText(sample);
  size_t shown = std::min(text.size(), kLongestShownSample);
  // A cut between the halves of a surrogate pair would leave half a character: the pair goes whole.
  if (shown < text.size() && IsHighSurrogate(text[shown - 1])) --shown;
  return fontName + L" - " + text.substr(0, shown);
}

std::optional<double> ViewerPointSize(const Setting& fontSize) {
  if (!fontSize) return std::nullopt;
  const auto points = ParseNumber(*fontSize);
  if (!points || *points <= 0 || *points > kLargestPointSize) return std::nullopt;
  return points;
}
