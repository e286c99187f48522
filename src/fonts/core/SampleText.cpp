#include "fonts/core/SampleText.h"

#include "core/Text.h"

namespace {
// Larger sizes overflow a font's height at high DPI.
constexpr double kLargestPointSize = 1638.0;
}  // namespace

std::wstring ComposeSample(const std::function<bool(const wchar_t* commandKey)>& isTicked) {
  std::wstring sample;
  for (const auto& set : kTextSets)
    if (isTicked(set.commandKey)) sample += set.text;
  return sample;
}

std::wstring ViewerCaption(const std::wstring& fontName, const Setting& sample) {
  return fontName + L" - " + AsText(sample).substr(0, kLongestShownSample);
}

std::optional<double> ViewerPointSize(const Setting& fontSize) {
  if (!fontSize) return std::nullopt;
  const auto points = ParseNumber(*fontSize);
  if (!points || *points <= 0 || *points > kLargestPointSize) return std::nullopt;
  return points;
}
