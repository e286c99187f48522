#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Colours.h"

// The progress bar without its window: the state its properties keep, the rules of their setters and
// everything the strip's picture is computed from. Lengths are in twips.
namespace progress {

// The failure of a non-positive total: the components' error base 0x80040000 plus 1001.
inline constexpr long kTotalValueErrorNumber = -2147220503;
inline constexpr wchar_t kErrorSource[] = L"spbProgressBar";
// The product's own spelling.
inline constexpr wchar_t kTotalValueErrorText[] = L"Total value must be a postive, non-zero value";

// A new control's state. While calculatePercentage is on the setters keep totalValue above 0, while it is
// off at 0; a loaded state need not keep that.
struct ProgressState {
  bool calculatePercentage = false;
  double totalValue = 0;
  bool showStatus = true;
  std::wstring text;
  float value = 0;
  std::uint32_t progressColor = colour::kNavy;
};

// Switching the calculation on gives a zero total 100; switching it off clears the total.
void SetCalculatePercentage(ProgressState& state, bool on);
// Ignored (false) while the calculation is off. A total that is not above 0 throws the component's
// error and leaves the state as it was.
bool SetTotalValue(ProgressState& state, double total);

// The percentage drawn: Value itself, or Value / TotalValue x 100 while the calculation is on.
// A result that is not a finite number is drawn as 0.
float ShownPercentage(const ProgressState& state);
// Halves go up: 57.5 gives "58%", -0.51 gives "-1%".
std::wstring PercentageLabel(float percentage);
// Text, a space and the label; Text alone when the status is hidden.
std::wstring Caption(const ProgressState& state, float percentage);

// Whole twips, halves to the even neighbour.
double RoundTwips(double twips);
struct TwipsPoint {
  double x, y;
};
// Centres the measured caption (already in whole twips) in the strip's inner area.
TwipsPoint CaptionPosition(double innerWidth, double innerHeight, double captionWidth, double captionHeight);
// The bar's right edge: the percentage of the strip's outer width, so it covers the whole inner width a
// little before 100 %. Never beyond the outer width (the rest is clipped anyway); 0 means no bar.
double BarRight(float percentage, double outerWidth);

// What a redraw would put on the screen. The font and the strip's size are not in it: changing either
// always redraws.
struct StripPicture {
  std::wstring caption;
  int barRightPixels = 0;
  std::uint32_t colour = 0;
};
bool operator==(const StripPicture& a, const StripPicture& b);
// True unless `next` is exactly what is drawn already.
bool ChangesPicture(const std::optional<StripPicture>& drawn, const StripPicture& next);
// The picture `state` gives a strip `outerWidth` pixels wide at `dpi`.
StripPicture ComposePicture(const ProgressState& state, int outerWidth, int dpi);

// When a property change draws the strip and lets pending messages run. At rest each new picture is drawn
// at once and followed by a message pass, and a change that draws nothing still lets messages run once
// the last pass is 15 ms old. During long work the strip keeps to the display's frames: at most one
// drawing and one message pass a frame, as nobody sees more pictures than the display shows; whoever
// ends the pacing draws the last picture.
// The steady clock the pacer is given, in milliseconds.
double NowMilliseconds();

class StripPacer {
 public:
  static constexpr double kQuietMilliseconds = 15;
  struct Turn {
    bool draw = false;
    bool runMessages = false;
  };
  // From `now` on, one turn a frame of `frameMilliseconds`; what is on the screen now is this frame's.
  void PaceToFrames(double frameMilliseconds, double now);
  void StopPacing() { frame_.reset(); }
  bool pacing() const { return frame_.has_value(); }
  // What a property change does at `now`, given whether it changes the picture.
  Turn Next(bool changesPicture, double now) const;
  void Took(const Turn& turn, double now);

 private:
  bool Elapsed(double milliseconds, double now) const { return !lastPass_ || now - *lastPass_ >= milliseconds; }
  std::optional<double> frame_;
  std::optional<double> lastPass_;
};

}  // namespace progress
