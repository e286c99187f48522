#include <gtest/gtest.h>

#include <cmath>

#include "core/Colours.h"
#include "core/Contrast.h"

using contrast::Colour;
using contrast::ColourOf;
using contrast::ContrastRatio;
using contrast::Part;
using contrast::Scheme;

namespace {
constexpr Colour Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

constexpr Colour kBlack = Rgb(0, 0, 0), kWhite = Rgb(255, 255, 255);
constexpr Colour kDarkGrey = Rgb(64, 64, 64), kLightGrey = Rgb(192, 192, 192), kNavy = Rgb(0, 0, 128);
constexpr Colour kProgressBlue = Rgb(83, 191, 246);

// Windows' standard colours, and High Contrast Black's.
constexpr Scheme kStandard{{kWhite, kBlack, Rgb(0, 102, 204), Rgb(0, 120, 215), kWhite}, false};
constexpr Scheme kHighContrastBlackColours{{kBlack, kWhite, Rgb(255, 255, 0), Rgb(26, 235, 255), kBlack}, false};
// A scheme of the user's own under high contrast, in which every designed colour would still read well:
// only the high-contrast flag sends the parts to the system's colours.
constexpr Scheme kOwnHighContrast{{Rgb(0, 0, 96), Rgb(255, 255, 128), Rgb(0, 255, 255), Rgb(255, 128, 0), Rgb(0, 0, 0)},
                                  true};
}  // namespace

TEST(ContrastRatio, FollowsTheRelativeLuminanceOfEachChannel) {
  struct Case {
    Colour a, b;
    double ratio;
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},  // either order
      {kNavy, kNavy, 1.0},
      {kDarkGrey, kBlack, 2.03},  // the headings on High Contrast Black's background
      {kDarkGrey, kWhite, 10.36},
      {Rgb(255, 0, 0), kBlack, 5.25},   // red weighs 0.2126 ...
      {Rgb(0, 255, 0), kBlack, 15.30},  // ... green 0.7152 ...
      {Rgb(0, 0, 255), kBlack, 2.44},   // ... blue 0.0722
      {Rgb(118, 118, 118), kWhite, 4.54},
      {Rgb(119, 119, 119), kWhite, 4.48},
      {Rgb(10, 10, 10), kBlack, 1.06},  // the darkest channels are linear
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.a << " on " << c.b);
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
  }
  // The linear piece ends between channels 10 and 11 (0.03928 of full light).
  EXPECT_NEAR(contrast::RelativeLuminance(Rgb(10, 10, 10)), 10 / 255.0 / 12.92, 1e-12);
  EXPECT_NEAR(contrast::RelativeLuminance(Rgb(11, 11, 11)), std::pow((11 / 255.0 + 0.055) / 1.055, 2.4), 1e-12);
}

// The two pairs of all 2^24 x 2^24 whose ratios lie nearest 4.5, above and below: 7.9e-14 and 3.5e-13 away,
// some hundred steps of a double at 4.5. Each build decides them alike, whatever its pow rounds last.
TEST(ContrastRatio, ThePairsNearestTheLegibleRatioFallOnTheirSides) {
  EXPECT_GE(ContrastRatio(Rgb(0xBE, 0x64, 0xDB), Rgb(0x48, 0x0B, 0x1D)), contrast::kLegibleText);
  EXPECT_LT(ContrastRatio(Rgb(0x89, 0x8C, 0xB8), Rgb(0x3E, 0x22, 0x17)), contrast::kLegibleText);
}

TEST(ColourOf, DesignedColoursStayWhereTheyReadAndGiveWayWhereTheyDoNot) {
  struct Case {
    const char* label;
    Part part;
    Colour designed, background;
    const Scheme& scheme;
    Colour expected;
  };
  const Case cases[] = {
      {"heading on standard colours", Part::Text, kDarkGrey, kWhite, kStandard, kDarkGrey},
      {"link on standard colours", Part::Link, kNavy, kWhite, kStandard, kNavy},
      {"heading on black gives way to window text", Part::Text, kDarkGrey, kBlack, kHighContrastBlackColours, kWhite},
      {"link on black gives way to hot light", Part::Link, kNavy, kBlack, kHighContrastBlackColours, Rgb(255, 255, 0)},
      {"black text on a fixed white frame stays", Part::Text, kBlack, kWhite, kHighContrastBlackColours, kBlack},
      {"just legible stays", Part::Text, Rgb(118, 118, 118), kWhite, kStandard, Rgb(118, 118, 118)},
      {"just short gives way", Part::Text, Rgb(119, 119, 119), kWhite, kStandard, kBlack},
      {"rules keep their colour", Part::Line, kLightGrey, kBlack, kHighContrastBlackColours, kLightGrey},
      {"surfaces keep theirs", Part::Surface, kWhite, kWhite, kHighContrastBlackColours, kWhite},
      {"the bar keeps its colour", Part::Bar, kProgressBlue, kWhite, kHighContrastBlackColours, kProgressBlue},
      {"the caption keeps the control's colour", Part::Caption, kProgressBlue, kWhite, kStandard, kProgressBlue},
      {"and the caption the bar covers its white", Part::CoveredCaption, kWhite, kProgressBlue, kStandard, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ColourOf(c.part, c.designed, c.scheme, c.background), c.expected);
  }
}

TEST(ColourOf, HighContrastTakesTheSystemsColourForEveryPart) {
  const contrast::SystemColours& system = kOwnHighContrast.system;
  struct Case {
    Part part;
    Colour designed, expected;
  };
  const Case cases[] = {
      {Part::Surface, kWhite, system.window},
      {Part::Text, kDarkGrey, system.windowText},
      {Part::Link, kNavy, system.hotLight},
      {Part::Line, kLightGrey, system.windowText},
      {Part::Bar, kProgressBlue, system.highlight},
      {Part::Caption, kProgressBlue, system.windowText},
      {Part::CoveredCaption, kWhite, system.highlightText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.part));
    EXPECT_EQ(ColourOf(c.part, c.designed, kOwnHighContrast, kWhite), c.expected);
  }
}

// The windows' designed colours, as the design gives them in RGB.
TEST(DesignedColours, AreTheDesignsRgbValues) {
  EXPECT_EQ(colour::kBlack, kBlack);
  EXPECT_EQ(colour::kWhite, kWhite);
  EXPECT_EQ(colour::kNavy, kNavy);
  EXPECT_EQ(colour::kLightGrey, kLightGrey);
  EXPECT_EQ(colour::kDarkGrey, kDarkGrey);
}
