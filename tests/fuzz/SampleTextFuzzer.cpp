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
#include "commands/core/CommandCatalogue.h"
#include "core/Geometry.h"
#include "core/Text.h"
#include "fonts/core/SampleText.h"

namespace {

// Expects the caption to be the face, " - " and a leading part of the sample, then works out
// exactly how long that part must be.
void CheckCaption(const Setting& viewerText) {
  const std::wstring face = L"Liberation Serif", start = face + L" - ";
  const std::wstring caption = ViewerCaption(face, viewerText);
  CHECK(caption.compare(0, start.size(), start) == 0, "the caption starts with the face's name and \" - \"");
  const std::wstring shown = caption.substr(start.size()), stored = AsText(viewerText);
  CHECK(stored.compare(0, shown.size(), shown) == 0, "the caption shows the start of the stored sample");
  // True when the last unit within the limit is a high surrogate. Its other half would fall
  // outside, so one unit less is shown.
  const bool cutsAPair = stored.size() > kLongestShownSample && stored[kLongestShownSample - 1] >= 0xD800 &&
                         stored[kLongestShownSample - 1] <= 0xDBFF;
  CHECK(shown.size() == std::min(stored.size(), kLongestShownSample) - (cutsAPair ? 1 : 0),
        "the stored sample is shown up to the limit, a pair across it left out whole");
}

// Rows without a font size have a null fontSize and are skipped.
double LargestSizeOnTheMenu() {
  double largest = 0;
  for (const CommandRow& row : kCommandTable)
    if (row.fontSize) largest = std::max(largest, *ParseNumber(row.fontSize));
  return largest;
}

// The setting must hold a text, as it is dereferenced here.
void CheckPointSize(const Setting& fontSize) {
  const std::optional<double> points = ViewerPointSize(fontSize), number = ParseNumber(*fontSize);
  if (!points) {
    static const double largestOnTheMenu = LargestSizeOnTheMenu();
    // A size may be refused only if it is no number, not positive, or above the largest on the
    // menu.
    CHECK(!number || *number <= 0 || *number > largestOnTheMenu, "every size up to the menu's reaches the viewer");
    return;
  }
  CHECK(points == number && *points > 0, "the viewer's size is the stored positive number");
  for (int dpi : {96, 120, 144, 192, 240, 480}) {
    const int height = PointsToFontHeight(*points, dpi);
    // Windows reads a negative height as the character height and 0 as a default size.
    CHECK(height < 0, "every size reaches the viewer as a character height, never the system's default");
    // 18 points at 96 DPI are 18 * 96 / 72 = 24 pixels, so the height is -24. A tiny size such as
    // 0.1 points would round to 0 and must give -1 instead.
    CHECK(std::fabs(-height - *points * dpi / 72) <= 0.5 || height == -1,
          "the font's height is the size in whole pixels, without overflow");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // There is at least one text, so values[0] exists. Input without a NUL has no second text, which
  // stands for a ViewerText that was never stored.
  const std::vector<std::wstring> values = SplitAtNul(Utf16Units(data, size));
  CheckPointSize(values[0]);
  CheckCaption(values.size() > 1 ? Setting(values[1]) : std::nullopt);
  return 0;
}
