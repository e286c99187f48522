/*
 * Checks the arithmetic and the rules behind a progress strip without opening a window. Tests fill
 * a ProgressState, through its setters or by writing fields directly as a load would, and then
 * follow it onward: ShownPercentage gives the percentage, Caption turns that into text, and
 * ComposePicture gives the strip's picture with the bar's end in pixels. ChangesPicture and
 * StripPacer cover when a picture is worth drawing and how often. The pacer gets its times as
 * arguments, so the steps need no clock or waiting, but each turn from Next must be reported back
 * through Took before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <vector>

#include "core/AppError.h"
#include "core/Geometry.h"
#include "progress/core/ProgressLayout.h"
#include "progress/core/ProgressModel.h"
#include "support/Printers.h"

namespace {
using namespace progress;

TEST(ProgressSetters, CalculatePercentageDanceGivesAFreshHundredEachTimeItIsSwitchedOn) {
  ProgressState state;
  // A new state has a total of 0, which is what earns it the 100 here.
  SetCalculatePercentage(state, true);
  EXPECT_EQ(state.totalValue, 100);
  EXPECT_TRUE(SetTotalValue(state, 250));
  SetCalculatePercentage(state, true);  // on again: a total above 0 is kept
  EXPECT_EQ(state.totalValue, 250);
  // Switching off wipes the 250, so the next switch on meets a zero total and starts from 100.
  SetCalculatePercentage(state, false);
  EXPECT_FALSE(state.calculatePercentage);
  EXPECT_EQ(state.totalValue, 0);
  SetCalculatePercentage(state, true);
  EXPECT_EQ(state.totalValue, 100) << "not the 250 set before";
}

// A loaded state may hold any total: only a zero one becomes 100, and switching off clears every one.
TEST(ProgressSetters, SwitchingOnGivesOnlyAZeroTotalTheHundred) {
  // For a double, min() is the smallest normal value above 0, so the far negative end has to come
  // from lowest().
  constexpr double kLowest = std::numeric_limits<double>::lowest(), kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    double loaded, switchedOn;
  };
  // -0.0 compares equal to 0 and so gets the 100, while -1 and the tiny values on both sides of 0
  // are kept. The rule is therefore an exact comparison with 0, neither "not above 0" nor "close
  // to 0".
  for (const Case& c : {Case{-1, -1}, Case{0, 100}, Case{-0.0, 100}, Case{1, 1}, Case{kTiny, kTiny},
                        Case{-kTiny, -kTiny}, Case{kLowest, kLowest}, Case{kMax, kMax}}) {
    SCOPED_TRACE(c.loaded);
    ProgressState state;
    state.totalValue = c.loaded;
    SetCalculatePercentage(state, true);
    EXPECT_EQ(state.totalValue, c.switchedOn);
    // The total is loaded again because the first switch may have replaced it; -1 must become 0
    // just as 100 does.
    state.totalValue = c.loaded;
    SetCalculatePercentage(state, false);
    EXPECT_EQ(state.totalValue, 0);
  }
}

TEST(ProgressSetters, TotalValueIsIgnoredWhileTheCalculationIsOff) {
  ProgressState state;
  // False says that nothing was stored; the calculation is off in a new state.
  EXPECT_FALSE(SetTotalValue(state, 500));
  EXPECT_FALSE(SetTotalValue(state, -5));  // not even an error
  EXPECT_EQ(state.totalValue, 0);
}

TEST(ProgressSetters, NonPositiveTotalRaisesTheComponentErrorAndChangesNothing) {
  // NaN is the case that shapes the check: every ordered comparison with it is false, so a test
  // for "total <= 0" would let it in, and only "not above 0" refuses it.
  for (const double total :
       {0.0, -0.0, -std::numeric_limits<double>::denorm_min(), -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(total);
    ProgressState state;
    // The calculation has to be on first, or the setter would return false before judging the
    // total. The 40 and the 10 differ from the starting values, so a state reset by the failed
    // call would show.
    SetCalculatePercentage(state, true);
    SetTotalValue(state, 40);
    state.value = 10;
    try {
      SetTotalValue(state, total);
      // Reached only if the setter did not throw. It records the failure and goes on, so the
      // checks that the state is unchanged still run.
      ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), -2147220503);
      // 0x80040000 is 2147745792; with 1001 added it is 2147746793, which as a signed 32-bit
      // number is that less 4294967296: -2147220503.
      EXPECT_EQ(error.number(), static_cast<std::int32_t>(0x80040000u + 1001));
      EXPECT_EQ(error.source(), L"spbProgressBar");
      EXPECT_EQ(error.description(), L"Total value must be a postive, non-zero value");
    }
    EXPECT_TRUE(state.calculatePercentage);
    EXPECT_EQ(state.totalValue, 40);
    EXPECT_EQ(state.value, 10);
  }
  // There is no smallest allowed total: even the least double above 0 is accepted and stored
  // unrounded.
  for (const double total : {std::numeric_limits<double>::denorm_min(), 0.5, 1.0}) {
    ProgressState state;
    SetCalculatePercentage(state, true);
    EXPECT_TRUE(SetTotalValue(state, total)) << "any total above 0: " << total;
    EXPECT_EQ(state.totalValue, total);
  }
}

// One row is a state and the caption expected from it. The total matters only where calculate is
// true; otherwise the value is itself the percentage.
struct CaptionCase {
  const char* label;
  bool calculate;
  double total;
  float value;
  bool showStatus;
  const wchar_t* text;
  const wchar_t* caption;
};

TEST(ProgressCaption, ComposesTextAndHalvesUpLabel) {
  // Halves go towards the larger number, as in floor(x + 0.5): 57.5 gives 58, -0.5 gives 0, and
  // -0.51 gives floor(-0.01), which is -1. The label brings its own leading space, so it stays
  // even when the text is empty. A calculated share is value / total * 100: 50 of 200 is 25.
  const CaptionCase cases[] = {
      {"new control", false, 0, 0, true, L"", L" 0%"},
      {"57.5 goes up", false, 0, 57.5f, true, L"", L" 58%"},
      {"57.49 goes down", false, 0, 57.49f, true, L"", L" 57%"},
      {"-0.5 goes up to 0", false, 0, -0.5f, true, L"", L" 0%"},
      {"-0.51 goes down to -1", false, 0, -0.51f, true, L"", L" -1%"},
      {"negative", false, 0, -10, true, L"", L" -10%"},
      {"beyond 100", false, 0, 150, true, L"", L" 150%"},
      {"calculated share", true, 200, 50, true, L"", L" 25%"},
      {"text before the label", false, 0, 33.3f, true, L"Шрифты", L"Шрифты 33%"},
      {"status hidden, text alone", false, 0, 80, false, L"Шрифты", L"Шрифты"},
      {"status hidden, no text", false, 0, 80, false, L"", L""},
      {"huge value in plain digits", false, 0, 1e20f, true, L"", L" 100000002004087734272%"},
      {"infinite value drawn as 0", false, 0, std::numeric_limits<float>::infinity(), true, L"", L" 0%"},
      {"loaded zero total drawn as 0", true, 0, 50, true, L"", L" 0%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ProgressState state;
    // Fields are set directly because the setters would refuse or replace some of these states,
    // such as a calculation with a total of 0.
    state.calculatePercentage = c.calculate;
    state.totalValue = c.total;
    state.value = c.value;
    state.showStatus = c.showStatus;
    state.text = c.text;
    EXPECT_EQ(Caption(state, ShownPercentage(state)), c.caption);
  }
}

// 1 of 3 is 33.33333333333333 in double, stored as the single 33.333332 (0x42055555). Worked out in single
// precision throughout it would be 33.333336, one step above.
TEST(ProgressCaption, CalculatedPercentageIsTakenInDoubleAndStoredAsSingle) {
  ProgressState state;
  SetCalculatePercentage(state, true);
  SetTotalValue(state, 3);
  state.value = 1;
  // The comparison is exact, since a tolerance would accept the neighbouring single as well. Nine
  // digits are printed because the usual six would show both neighbours as 33.3333.
  EXPECT_EQ(ShownPercentage(state), 33.333332f) << std::setprecision(9) << ShownPercentage(state);
}

// 69 of 200 on a 300-pixel strip end the bar at 103.5 pixels: 34.5 % is taken as a double a hair under
// 0.345, and the bar ends at 103. Kept in 64-bit precision it would end at 104.
TEST(ProgressGeometry, ABarEndingOnAHalfPixelEndsOnTheSamePixelInEveryBuild) {
  struct Case {
    float value;
    double total;
    int stripPixels, dpi, barPixels;
  };
  // The other two also land on a half: 163 of 200 is 81.5 % of 300 pixels, or 244.5, and 23 of 40
  // is 57.5 %, or 172.5. Both are expected to end on the lower pixel.
  const Case cases[] = {{69, 200, 300, 96, 103}, {163, 200, 300, 96, 244}, {23, 40, 300, 144, 172}};
  for (const auto& c : cases) {
    ProgressState state;
    SetCalculatePercentage(state, true);
    SetTotalValue(state, c.total);
    state.value = c.value;
    EXPECT_EQ(ComposePicture(state, c.stripPixels, c.dpi).barRightPixels, c.barPixels) << c.value;
  }
}

TEST(ProgressGeometry, CaptionIsCentredInWholeTwipsWithHalvesToEven) {
  // 3915 x 315 inner twips, caption 405 x 195: 1755, 60.
  EXPECT_EQ(CaptionPosition(3915, 315, 405, 195).x, 1755);
  EXPECT_EQ(CaptionPosition(3915, 315, 405, 195).y, 60);
  // The position is half the space left over: (5 - 0) / 2 is 2.5. Together with the next line,
  // where 3.5 goes up, this rules out both always rounding up and always rounding down.
  EXPECT_EQ(CaptionPosition(5, 3, 0, 0).x, 2) << "2.5 goes to the even 2";
  EXPECT_EQ(CaptionPosition(7, 3, 0, 0).x, 4) << "3.5 goes to the even 4";
  EXPECT_EQ(CaptionPosition(0, 300, 0, 195).y, 52) << "52.5 goes to the even 52";
  // (100 - 300) / 2 is -100: the offset is not held at 0, so a wide caption overhangs both ends
  // equally.
  EXPECT_EQ(CaptionPosition(100, 100, 300, 20).x, -100) << "a caption wider than the strip starts left of it";
  // The same rule by itself. It differs from the caption's percentage, where halves always go up.
  EXPECT_EQ(RoundTwips(14.5), 14);
  EXPECT_EQ(RoundTwips(15.5), 16);
}

TEST(ProgressGeometry, BarSpansTheShareOfTheOuterWidth) {
  // 57.5 / 100 * 4000 is 2300. The tolerant comparison allows for the last bits of the division,
  // which may not be exact.
  EXPECT_DOUBLE_EQ(BarRight(57.5f, 4000), 2300);
  EXPECT_DOUBLE_EQ(BarRight(25, 4000), 1000);
  EXPECT_DOUBLE_EQ(BarRight(150, 4000), 4000) << "never beyond the outer width";
  // 3e38 is close to the largest single, and multiplying it by 4000 in single precision would
  // overflow; the limit must hold even then.
  EXPECT_DOUBLE_EQ(BarRight(3e38f, 4000), 4000);
  EXPECT_EQ(BarRight(0, 4000), 0);
  // A negative percentage has no bar, although the caption still shows it with its sign.
  EXPECT_EQ(BarRight(-10, 4000), 0);
}

TEST(ProgressPicture, OnlyADifferentCaptionBarOrColourChangesIt) {
  // Each line below alters one field of this picture, so a field left out of the comparison fails
  // on its own line.
  const StripPicture drawn{L" 33%", 88, colour::kNavy};
  EXPECT_TRUE(ChangesPicture(std::nullopt, drawn)) << "nothing drawn yet";
  EXPECT_FALSE(ChangesPicture(drawn, {L" 33%", 88, colour::kNavy}));
  EXPECT_TRUE(ChangesPicture(drawn, {L" 34%", 88, colour::kNavy}));
  EXPECT_TRUE(ChangesPicture(drawn, {L" 33%", 89, colour::kNavy}));
  EXPECT_TRUE(ChangesPicture(drawn, {L" 33%", 88, colour::kWhite}));
}

// Each step is a property change at a time, with or without a new picture, and what it should do.
struct PacedStep {
  // Milliseconds, never going back from one step to the next.
  double now;
  bool changesPicture;
  bool draws, runsMessages;
};

// Plays the steps on one pacer, which carries its memory from each step to the next, so their
// order matters. Took is called even after a turn that did nothing.
void ExpectSteps(StripPacer& pacer, const std::vector<PacedStep>& steps) {
  for (const PacedStep& step : steps) {
    SCOPED_TRACE(step.now);
    const StripPacer::Turn turn = pacer.Next(step.changesPicture, step.now);
    EXPECT_EQ(turn.draw, step.draws);
    EXPECT_EQ(turn.runMessages, step.runsMessages);
    pacer.Took(turn, step.now);
  }
}

TEST(StripPacing, AtRestEveryNewPictureIsDrawnAndMessagesRunAfterItOrEvery15Milliseconds) {
  StripPacer pacer;
  // A drawing brings a message pass with it, however soon after the last one. Without a new
  // picture the wait is 15 ms from the latest pass: after the one at 1001, 1015.9 is too early and
  // 1016 is due; that pass starts the wait again, so 1020 gets nothing.
  ExpectSteps(pacer, {{1000, false, false, true},  // the first pass is never held back
                      {1000.5, true, true, true},
                      {1001, true, true, true},
                      {1015.9, false, false, false},
                      {1016, false, false, true},
                      {1020, false, false, false}});
}

TEST(StripPacing, DuringWorkOneDrawingAndOneMessagePassAFrameAtMost) {
  StripPacer pacer;
  pacer.PaceToFrames(16, 1000);
  EXPECT_TRUE(pacer.pacing());
  // Frames of 16 ms from 1000 fall due at 1016 and 1032. The pass at 1016 uses up its frame though
  // nothing was drawn, so the picture at 1020 waits for 1032. After the late step at 1100 the next
  // frame is due at 1116, not at a multiple counted from 1000, so 1110 is held back.
  ExpectSteps(pacer, {{1000, true, false, false},  // what shows now is this frame's picture
                      {1015.9, true, false, false},
                      {1016, false, false, true},  // a frame without a new picture still lets messages run
                      {1020, true, false, false},
                      {1032, true, true, true},
                      {1040, false, false, false},
                      {1100, true, true, true},  // a long step: the next frame counts from here
                      {1110, true, false, false}});
  pacer.StopPacing();
  EXPECT_FALSE(pacer.pacing());
  // This is 10.1 ms after the last drawing, inside what was a frame, yet it is drawn at once: no
  // waiting is left over from the pacing.
  ExpectSteps(pacer, {{1110.1, true, true, true}});
}

// The designed window, typed out from its design apart from the layout's own table.
TEST(ProgressLayout, EveryPlaceAndTheWaitMessageAreTheDesigns) {
  EXPECT_EQ(progress_layout::kClientWidth, 5745);
  EXPECT_EQ(progress_layout::kClientHeight, 1560);
  EXPECT_EQ(progress_layout::kFrame1, (TwipsRect{120, 0, 5535, 1455}));
  EXPECT_EQ(progress_layout::kImage1, (TwipsRect{180, 270, 960, 960}));
  EXPECT_EQ(progress_layout::kInfo, (TwipsRect{1320, 240, 3975, 495}));
  // These are left, top, width and height, in twips; 840 followed by 375 could not be a top and a
  // bottom edge.
  EXPECT_EQ(progress_layout::kProgressBar, (TwipsRect{1320, 840, 3975, 375}));
  // Made into a std::wstring so that the characters are compared, not two pointers.
  EXPECT_EQ(std::wstring(progress_layout::kInfoText),
            L"Чтение информации об установленных в системе шрифтах. Пожалуйста подождите...");
}

}  // namespace
