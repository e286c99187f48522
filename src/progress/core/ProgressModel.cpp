/*
 * Turns a control's state into the picture its strip shows and decides when that picture is drawn.
 * ComposePicture runs the chain: the shown percentage, then the caption and the bar's edge, which
 * is computed in twips and converted to pixels last. ChangesPicture compares such a picture with
 * the one on the screen, and its answer feeds StripPacer::Next. Next only decides; the time of the
 * last pass moves on when the turn is handed to Took.
 */
#include "progress/core/ProgressModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cwchar>

#include "core/AppError.h"
#include "core/Geometry.h"

namespace progress {

void SetCalculatePercentage(ProgressState& state, bool on) {
  state.calculatePercentage = on;
  // Only an exact zero is replaced, so a loaded total of -5 survives switching on.
  if (state.totalValue == 0) state.totalValue = 100;
  if (!on) state.totalValue = 0;
}

bool SetTotalValue(ProgressState& state, double total) {
  if (!state.calculatePercentage) return false;
  // Written so that NaN is refused too.
  if (!(total > 0)) throw AppError(kTotalValueErrorNumber, kTotalValueErrorText, kErrorSource);
  state.totalValue = total;
  return true;
}

float ShownPercentage(const ProgressState& state) {
  // A value of 30 with a total of 40 gives 75. A loaded total of 0 gives infinity or NaN, which
  // the return below turns into 0.
  const float percentage = state.calculatePercentage
                               ? static_cast<float>(static_cast<double>(state.value) / state.totalValue * 100)
                               : state.value;
  return std::isfinite(percentage) ? percentage : 0.0f;
}

std::wstring PercentageLabel(float percentage) {
  const double whole = std::floor(static_cast<double>(percentage) + 0.5);
  // Plain digits for any size; "%.0f" has no grouping and a whole number has no decimal point.
  wchar_t digits[64];
  // A finite float has at most 39 digits before the point, so sign and terminator included at most
  // 41 of the 64 characters are used.
  std::swprintf(digits, sizeof(digits) / sizeof(digits[0]), L"%.0f", whole);
  return std::wstring(digits) + L"%";
}

std::wstring Caption(const ProgressState& state, float percentage) {
  return state.showStatus ? state.text + L" " + PercentageLabel(percentage) : state.text;
}

double RoundTwips(double twips) { return std::nearbyint(twips); }

TwipsPoint CaptionPosition(double innerWidth, double innerHeight, double captionWidth, double captionHeight) {
  return {RoundTwips(innerWidth / 2 - captionWidth / 2), RoundTwips(innerHeight / 2 - captionHeight / 2)};
}

double BarRight(float percentage, double outerWidth) {
  const double fraction = static_cast<double>(percentage) / 100;
  // The negated test sends NaN to 0 along with zero and negative percentages.
  if (!(fraction > 0)) return 0;
  return std::min(fraction * outerWidth, outerWidth);
}

bool operator==(const StripPicture& a, const StripPicture& b) {
  return a.caption == b.caption && a.barRightPixels == b.barRightPixels && a.colour == b.colour;
}

bool ChangesPicture(const std::optional<StripPicture>& drawn, const StripPicture& next) {
  // With nothing drawn yet the test stops at the first operand, so the empty optional is not
  // dereferenced.
  return !drawn || !(*drawn == next);
}

StripPicture ComposePicture(const ProgressState& state, int outerWidth, int dpi) {
  const float percentage = ShownPercentage(state);
  return {Caption(state, percentage), TwipsToPixels(BarRight(percentage, PixelsToTwips(outerWidth, dpi)), dpi),
          state.progressColor};
}

double NowMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void StripPacer::PaceToFrames(double frameMilliseconds, double now) {
  frame_ = frameMilliseconds;
  // The start counts as a pass: with 16 ms frames begun at 100, the first turn comes at 116.
  lastPass_ = now;
}

StripPacer::Turn StripPacer::Next(bool changesPicture, double now) const {
  if (!frame_) return {changesPicture, changesPicture || Elapsed(kQuietMilliseconds, now)};
  const bool due = Elapsed(*frame_, now);
  // A change that comes too early is not remembered here; a later call must report it again.
  return {changesPicture && due, due};
}

void StripPacer::Took(const Turn& turn, double now) {
  // Both branches of Next pair a drawing with a message pass, so this test covers drawings too.
  if (turn.runMessages) lastPass_ = now;
}

}  // namespace progress
