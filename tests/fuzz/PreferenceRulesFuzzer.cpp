// A preference's text as anyone may have edited it in the registry: the bytes of a REG_SZ value, read
// through each rule the program reads its values with.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "app/core/SavedPosition.h"
#include "core/Geometry.h"
#include "core/Text.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/core/PreferenceRules.h"

namespace {

// Both schemes carry system colours, but only the one with highContrast set may use them as
// defaults.
constexpr contrast::Scheme kColoursOnly{{0xFFFFFF, 0x000000, 0xCC6600, 0xD77800, 0xFFFFFF}, false};
constexpr contrast::Scheme kHighContrast{{0x600000, 0x80FFFF, 0xFFFF00, 0x0080FF, 0x000000}, true};

// The shortest decimal that reads back as `value`, in no locale.
std::wstring Printed(double value) {
  // The longest shortest form of a double takes 24 characters, so 32 are enough. to_chars writes
  // no NUL, which is why the end pointer bounds the string.
  char text[32];
  char* end = std::to_chars(text, text + sizeof(text), value).ptr;
  return std::wstring(text, end);
}

// `number` must be what ParseNumber gave for `text`. Comparing optionals also covers text that is
// no number: with spaces around it, it must still be none.
void CheckNumber(const std::wstring& text, const std::optional<double>& number) {
  CHECK(ParseNumber(L" " + text + L" ") == number, "surrounding spaces change nothing");
  if (!number) return;
  CHECK(std::isfinite(*number), "a number is finite");
  CHECK(text.find_first_not_of(L"0123456789+-.eE \t") == std::wstring::npos, "only a plain decimal is a number");
  CHECK(ParseNumber(Printed(*number)) == number, "a number printed and read again is the same number");
  // Limited to text that starts with a digit or a point, since a minus before "-5" or " 5" would
  // make "--5" or "- 5", which this rule says nothing about.
  if (text[0] == L'.' || (text[0] >= L'0' && text[0] <= L'9'))
    CHECK(ParseNumber(L"-" + text) == -*number, "a minus in front negates the number");
}

void CheckWholeNumberAndColours(const Setting& value, const std::optional<double>& number) {
  const std::optional<long> whole = ToWholeNumber(value);
  if (whole) {
    // Either neighbour passes for a tie: 2.5 may become 2 or 3.
    CHECK(number && std::fabs(*whole - *number) <= 0.5, "a whole number is the number rounded");
    CHECK(*whole >= INT32_MIN && *whole <= INT32_MAX, "a whole number fits 32 bits");
  } else {
    // Without a whole number there must be no number at all, or one beyond 2147483647 in size.
    CHECK(!number || std::fabs(*number) > INT32_MAX, "every number within 32 bits gives a whole number");
  }
  for (const contrast::Scheme& scheme : {kColoursOnly, kHighContrast}) {
    const std::uint32_t text = ToColour(pref::FontColor, value, scheme);
    const std::uint32_t back = ToColour(pref::BackColor, value, scheme);
    if (whole) {
      // Only the low 24 bits count, so a stored -1 gives 0xFFFFFF.
      CHECK(text == (static_cast<std::uint32_t>(*whole) & 0xFFFFFF) && back == text,
            "a stored number gives its colour bytes, black included");
    } else {
      CHECK(text == (scheme.highContrast ? scheme.system.windowText : 0x000000) &&
                back == (scheme.highContrast ? scheme.system.window : 0xFFFFFF),
            "a value without a number takes the default colours");
    }
  }
}

// MainLeft or MainTop: the window's corner in twips at the system DPI.
void CheckPosition(const Setting& value, const std::optional<double>& number) {
  const float twips = ToSingle(value);
  CHECK(std::isfinite(twips), "a position is a finite number");
  // A double may exceed what a float holds: 1e39 is a valid number, but as a position it must read
  // as 0.
  const bool single = number && std::fabs(*number) <= std::numeric_limits<float>::max();
  CHECK(twips == (single ? static_cast<float>(*number) : 0.0f), "a position is its number if it fits a single, else 0");
  for (int dpi : {96, 120, 144, 192, 240}) {
    const int pixels = saved_position::ToPixels(twips, dpi);
    // Far off every screen it is pulled in; on it, the nearest pixel.
    const double exact = std::fmax(-1e9, std::fmin(1e9, static_cast<double>(twips))) * dpi / kTwipsPerInch;
    // For example, 1500 twips at 96 DPI are 100 pixels. The clamp in `exact` keeps the expected
    // value within the range of int.
    CHECK(std::fabs(pixels - exact) <= 0.5, "a position is the nearest whole pixel, without overflow");
    // Up to this bound a float holds the twips exactly: a million pixels at 96 DPI are 15,000,000
    // twips, below the 16,777,216 up to which a float holds every whole number.
    if (std::abs(pixels) <= 1000000) {
      const float saved = static_cast<float>(saved_position::ToTwips(pixels, dpi));
      CHECK(saved_position::ToPixels(saved, dpi) == pixels, "a position saved comes back to the pixel it left");
    }
    // A 767 x 26 title bar with three 36 x 22 buttons, measured on the one 1920 x 1040 work area.
    const Point corner{pixels, pixels};
    const Rect workArea{0, 0, 1920, 1040};
    // Checked one way only: a bar that can be grabbed must overlap the work area, but one that
    // overlaps it by a little may still be refused.
    if (saved_position::TitleBarCanBeGrabbed(corner, {dpi, 767, 26, 36, 22, 3}, {{workArea, dpi}}))
      CHECK(corner.x > workArea.left - 767 && corner.x < workArea.right && corner.y > workArea.top - 26 &&
                corner.y < workArea.bottom,
            "a title bar that can be grabbed lies partly on the work area");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // SplitAtNul returns at least one text even for empty input, so front() is valid and the setting
  // holds a value.
  const Setting value = SplitAtNul(Utf16Units(data, size)).front();
  const std::optional<double> number = ParseNumber(*value);
  CheckNumber(*value, number);
  // An empty optional never equals 1.0, so text that is no number must be off.
  CHECK(IsNumberOne(value) == (number == 1.0), "only the number 1 is on");
  CheckWholeNumberAndColours(value, number);
  CheckPosition(value, number);
  return 0;
}
