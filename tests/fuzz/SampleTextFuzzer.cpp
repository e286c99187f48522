// The stored FontSize and ViewerText, as anyone may have edited them: the bytes of the two REG_SZ
// values one after the other, FontSize's ended by its NUL.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "commands/core/MenuPreferences.h"
#include "core/Geometry.h"
#include "core/Text.h"
#include "fonts/core/SampleText.h"

namespace {

void CheckCaption(const Setting& viewerText) {
  const std::wstring face = L"Liberation Serif", start = face + L" - ";
  const std::wstring caption = ViewerCaption(face, viewerText);
  CHECK(caption.compare(0, start.size(), start) == 0, "the caption starts with the face's name and \" - \"");
  const std::wstring shown = caption.substr(start.size()), stored = AsText(viewerText);
  CHECK(stored.compare(0, shown.size(), shown) == 0, "the caption shows the start of the stored sample");
  CHECK(shown.size() == std::min(stored.size(), kLongestShownSample), "the stored sample is shown up to the limit");
}

void CheckPointSize(const Setting& fontSize) {
  const std::optional<double> points = ViewerPointSize(fontSize), number = ParseNumber(*fontSize);
  if (!points) {
    static const double largestOnTheMenu = *ParseNumber(*std::prev(std::end(kFontSizes)));
    CHECK(!number || *number <= 0 || *number > largestOnTheMenu, "every size up to the menu's reaches the viewer");
    return;
  }
  CHECK(points == number && *points > 0, "the viewer's size is the stored positive number");
  for (int dpi : {96, 120, 144, 192, 240, 480})
    CHECK(std::fabs(-PointsToFontHeight(*points, dpi) - *points * dpi / 72) <= 0.5,
          "the font's height is the size in whole pixels, without overflow");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::wstring> values = SplitAtNul(Utf16Units(data, size));
  CheckPointSize(values[0]);
  CheckCaption(values.size() > 1 ? Setting(values[1]) : std::nullopt);
  return 0;
}
