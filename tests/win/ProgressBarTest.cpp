#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/AppError.h"
#include "progress/ProgressBar.h"
#include "support/SystemColourScheme.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Dpi.h"
#include "win/Geometry.h"
#include "win/SystemColours.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// As a COLORREF this holds red 83, green 191 and blue 246, with blue in the highest of the three
// bytes.
constexpr COLORREF kLightBlue = 16170835;
// Handed to Create and SaveProperties as the holder's font: it stands in for a font missing from
// the bag, and a font equal to it is not saved. The charset matters for the Cyrillic captions
// below.
const FontDescription kHolderFont{L"MS Sans Serif", 8.25, FW_NORMAL, false, false, false, RUSSIAN_CHARSET};

// A progress bar as the progress window holds it: 3975 x 375 twips.
class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateAt(bar, Place(3975, 375)); }

  // As the progress window does: created, then placed, which draws it the first time.
  void CreateAt(ProgressBar& control, const RECT& place) const {
    control.Create(host.hwnd(), Dpi());
    MoveTo(control.hwnd(), ToRect(place));
  }
  // The host is a top-level window: it tells its controls the DPI it is shown at.
  int Dpi() const { return DpiForWindow(host.hwnd()); }
  RECT Place(int widthTwips, int heightTwips) const {
    return {10, 10, 10 + TwipsToPixels(widthTwips, Dpi()), 10 + TwipsToPixels(heightTwips, Dpi())};
  }
  int OuterWidth() const {
    RECT r;
    GetWindowRect(bar.picStatus(), &r);
    return r.right - r.left;
  }
  // How many pixels of the strip's top inner row, from the left, are in the bar's colour. The caption
  // never reaches that row.
  static int BarPixels(const ClientImage& image, COLORREF colour) {
    int x = 0;
    while (x < image.width && image.at(x, 0) == colour) ++x;
    return x;
  }
  // Whether any pixel in the columns [fromX, toX) differs from `colour`.
  static bool HasOtherThan(const ClientImage& image, COLORREF colour, int fromX, int toX) {
    for (int y = 0; y < image.height; ++y)
      for (int x = fromX; x < toX; ++x)
        if (image.at(x, y) != colour) return true;
    return false;
  }

  // Declared before the bar, so it is built first and destroyed last: the parent window outlives
  // the control in it.
  TestHost host;
  ProgressBar bar;
};

struct DrawCase {
  const char* label;
  std::function<void(ProgressBar&)> setUp;
  const wchar_t* caption;
  double barShare;     // of the strip's outer width, before clipping to the inner width
  bool captionOnBar;   // caption pixels (inverted) on the bar
  bool captionBeside;  // caption pixels on the white beside the bar
};

TEST_F(ProgressBarTest, DrawsCaptionAndBarForEachState) {
  const DrawCase cases[] = {
      {"new control", [](ProgressBar&) {}, L" 0%", 0, false, true},
      {"57.5", [](ProgressBar& b) { b.SetValue(57.5f); }, L" 58%", 0.575, true, false},
      {"57.49", [](ProgressBar& b) { b.SetValue(57.49f); }, L" 57%", 0.5749, true, false},
      {"150 covers the inner area", [](ProgressBar& b) { b.SetValue(150); }, L" 150%", 1.5, true, false},
      {"0.4 a bar of one pixel", [](ProgressBar& b) { b.SetValue(0.4f); }, L" 0%", 0.004, false, true},
      {"-10 no bar", [](ProgressBar& b) { b.SetValue(-10); }, L" -10%", 0, false, true},
      {"200 / 50 calculated",
       [](ProgressBar& b) {
         b.SetCalculatePercentage(true);
         b.SetTotalValue(200);
         b.SetValue(50);
       },
       L" 25%", 0.25, false, true},
      {"status off, no text",
       [](ProgressBar& b) {
         b.SetValue(40);
         b.SetShowStatus(false);
       },
       L"", 0.4, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ProgressBar fresh;
    CreateAt(fresh, Place(3975, 375));
    c.setUp(fresh);
    EXPECT_EQ(fresh.Caption(), c.caption);

    const ClientImage image = CaptureClient(fresh.picStatus());
    RECT outer;
    GetWindowRect(fresh.picStatus(), &outer);
    const int expectedBar =
        std::min(static_cast<int>(std::lround(c.barShare * (outer.right - outer.left))), image.width);
    const int barPixels = BarPixels(image, fresh.ProgressColor());
    EXPECT_EQ(barPixels, expectedBar);
    EXPECT_EQ(HasOtherThan(image, fresh.ProgressColor(), 0, barPixels), c.captionOnBar);
    EXPECT_EQ(HasOtherThan(image, kWhite, barPixels, image.width), c.captionBeside);
    if (!*c.caption) {
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
          ASSERT_EQ(image.at(x, y), x < barPixels ? fresh.ProgressColor() : kWhite) << "only the bar is drawn";
    }
  }
}

// These hold for a control created without a property bag. One created from a bag without a font
// takes the holder's font instead of Tahoma.
TEST_F(ProgressBarTest, NewControlHasItsDesignState) {
  EXPECT_EQ(bar.ProgressColor(), RGB(0, 0, 0x80));
  EXPECT_TRUE(bar.ShowStatus());
  EXPECT_FALSE(bar.CalculatePercentage());
  EXPECT_EQ(bar.TotalValue(), 0);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.Text(), L"");
  EXPECT_EQ(bar.Font().face, L"Tahoma");
  EXPECT_EQ(bar.Font().points, 8.25);
}

TEST_F(ProgressBarTest, StripHasASunkenBorderAndFillsTheControl) {
  RECT control, strip, inner;
  GetClientRect(bar.hwnd(), &control);
  GetWindowRect(bar.picStatus(), &strip);
  GetClientRect(bar.picStatus(), &inner);
  EXPECT_EQ(strip.right - strip.left, control.right);
  EXPECT_EQ(strip.bottom - strip.top, control.bottom);
  // The client area is narrower than the window only if the border takes pixels from it.
  EXPECT_LT(inner.right, strip.right - strip.left);
  EXPECT_TRUE(GetWindowLongPtrW(bar.picStatus(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// Where the bar covers the caption, each pixel is NOT(colour XOR what was there): white on the bar where
// the caption was drawn, the caption's own pixels beside it.
TEST_F(ProgressBarTest, BarInvertsTheCaptionItCovers) {
  ProgressBar loaded;
  PropertyBag saved;
  saved.Write(L"font", kHolderFont, FontDescription{});
  saved.Write(L"progresscolor", std::uint32_t{kLightBlue}, colour::kNavy);
  saved.Write(L"showstatus", false, true);
  saved.Write(L"text", std::wstring(L"Чтение шрифтов"), std::wstring());
  loaded.Create(host.hwnd(), Dpi(), saved, kHolderFont);
  MoveTo(loaded.hwnd(), ToRect(Place(3975, 375)));
  const ClientImage captionOnly = CaptureClient(loaded.picStatus());

  loaded.SetValue(50);
  const ClientImage covered = CaptureClient(loaded.picStatus());
  RECT outer;
  GetWindowRect(loaded.picStatus(), &outer);
  const int barRight = static_cast<int>(std::lround(0.5 * (outer.right - outer.left)));
  int coveredCaption = 0, openCaption = 0;
  for (int y = 0; y < covered.height; ++y) {
    for (int x = 0; x < covered.width; ++x) {
      const COLORREF before = captionOnly.at(x, y);
      const COLORREF expected = x < barRight ? (~(kLightBlue ^ before) & 0xFFFFFF) : before;
      ASSERT_EQ(covered.at(x, y), expected) << x << "," << y;
      if (before == kLightBlue) ++(x < barRight ? coveredCaption : openCaption);
    }
  }
  EXPECT_GT(coveredCaption, 0) << "white caption pixels on the bar";
  EXPECT_GT(openCaption, 0) << "progress-colour caption pixels off the bar";
}

// Under high contrast the system's selection colours need not be each other's inverse: the bar takes the
// highlight colour, and the caption it covers the highlighted-text colour, exactly where the caption is.
TEST_F(ProgressBarTest, UnderHighContrastBarAndCaptionTakeTheSystemsColours) {
  RecordingDesktop desktop;
  desktop.highContrast = true;
  const ScopedSystemColours scheme(OwnHighContrastScheme());
  const contrast::SystemColours system = CurrentScheme().system;
  ASSERT_NE(system.window, kWhite);
  SendMessageW(bar.hwnd(), WM_SYSCOLORCHANGE, 0, 0);
  const ClientImage recoloured = CaptureClient(bar.picStatus());
  EXPECT_EQ(recoloured.at(recoloured.width - 1, 0), system.window) << "redrawn in the scheme's colours at once";
  bar.SetFont(kHolderFont);
  bar.SetShowStatus(false);
  bar.SetText(L"Чтение шрифтов");
  const ClientImage captionOnly = CaptureClient(bar.picStatus());

  bar.SetValue(50);
  const ClientImage covered = CaptureClient(bar.picStatus());
  const int barRight = static_cast<int>(std::lround(0.5 * OuterWidth()));
  int coveredCaption = 0, openCaption = 0;
  for (int y = 0; y < covered.height; ++y) {
    for (int x = 0; x < covered.width; ++x) {
      const COLORREF before = captionOnly.at(x, y);
      ASSERT_TRUE(before == system.window || before == system.windowText) << x << "," << y;
      const bool caption = before == system.windowText;
      const COLORREF expected = x >= barRight ? before : caption ? system.highlightText : system.highlight;
      ASSERT_EQ(covered.at(x, y), expected) << x << "," << y;
      if (caption) ++(x < barRight ? coveredCaption : openCaption);
    }
  }
  EXPECT_GT(coveredCaption, 0) << "caption pixels on the bar";
  EXPECT_GT(openCaption, 0) << "caption pixels beside it";
}

TEST_F(ProgressBarTest, RefusedTotalLeavesStateAndPictureAsTheyWere) {
  bar.SetCalculatePercentage(true);
  bar.SetTotalValue(80);
  bar.SetValue(20);
  const ClientImage before = CaptureClient(bar.picStatus());
  for (const double total : {0.0, -5.0}) {
    try {
      bar.SetTotalValue(total);
      // Reached only if the setter returns without throwing.
      ADD_FAILURE() << "no error for " << total;
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), -2147220503);
      EXPECT_EQ(error.source(), L"spbProgressBar");
      EXPECT_EQ(error.description(), L"Total value must be a postive, non-zero value");
    }
  }
  EXPECT_EQ(bar.TotalValue(), 80);
  EXPECT_TRUE(bar.CalculatePercentage());
  // 20 of 80 is still 25 %, so neither refused total went into the calculation.
  EXPECT_EQ(bar.Caption(), L" 25%");
  EXPECT_EQ(CaptureClient(bar.picStatus()).pixels, before.pixels);
}

TEST_F(ProgressBarTest, ResizeRedrawsTheCalculatedShareAtTheNewWidth) {
  bar.SetCalculatePercentage(true);
  bar.SetTotalValue(200);
  bar.SetValue(50);
  const RECT wider = Place(6000, 420);
  // MoveWindow sends the size messages before it returns, so the strip can be checked straight
  // away.
  MoveWindow(bar.hwnd(), wider.left, wider.top, wider.right - wider.left, wider.bottom - wider.top, TRUE);
  EXPECT_EQ(bar.Caption(), L" 25%");
  const ClientImage image = CaptureClient(bar.picStatus());
  // The border takes as much from the height as from the width, so the width's difference serves
  // for both. If it takes 4 pixels, a strip 28 high has 24 inside.
  EXPECT_EQ(image.height, wider.bottom - wider.top - (OuterWidth() - image.width));
  EXPECT_EQ(BarPixels(image, bar.ProgressColor()), std::lround(0.25 * OuterWidth()));
}

// While the work paces the strip to its frames, a change within a frame is kept; the end of the pacing
// draws it.
TEST_F(ProgressBarTest, TheEndOfFramePacingDrawsTheKeptPicture) {
  bar.BeginFramePacing(60000);
  bar.SetValue(50);
  EXPECT_EQ(BarPixels(CaptureClient(bar.picStatus()), bar.ProgressColor()), 0) << "kept within the frame";
  bar.EndFramePacing();
  EXPECT_EQ(BarPixels(CaptureClient(bar.picStatus()), bar.ProgressColor()), std::lround(0.5 * OuterWidth()));
}

TEST_F(ProgressBarTest, ColourAndFontChangesRedraw) {
  bar.SetValue(30);
  bar.SetProgressColor(RGB(200, 0, 0));
  ClientImage image = CaptureClient(bar.picStatus());
  EXPECT_EQ(image.at(0, 0), RGB(200, 0, 0));
  EXPECT_TRUE(HasOtherThan(image, kWhite, BarPixels(image, RGB(200, 0, 0)), image.width));

  const auto captionWidth = [](const ClientImage& drawn, int from) {
    int left = drawn.width, right = -1;
    for (int y = 0; y < drawn.height; ++y)
      for (int x = from; x < drawn.width; ++x)
        if (drawn.at(x, y) != RGB(255, 255, 255)) left = std::min(left, x), right = std::max(right, x);
    return right - left;
  };
  bar.SetValue(0);
  const int small = captionWidth(CaptureClient(bar.picStatus()), 0);
  bar.SetFont({L"MS Sans Serif", 14, FW_BOLD, false, false, false, RUSSIAN_CHARSET});
  const int large = captionWidth(CaptureClient(bar.picStatus()), 0);
  EXPECT_GT(large, small);
  // The same value at twice the DPI: the same bar, the caption in a font twice the size.
  bar.SetDpi(2 * Dpi());
  bar.SetValue(0);
  EXPECT_GT(captionWidth(CaptureClient(bar.picStatus()), 0), large);
}

TEST_F(ProgressBarTest, SavedPropertiesRoundTripWithDefaultsLeftOut) {
  PropertyBag saved;
  saved.Write(L"VALUE", 12.5f, 0.0f);
  saved.Write(L"calculatepercentage", true, false);
  saved.Write(L"totalvalue", 50.0, 0.0);
  saved.Write(L"text", std::wstring(L"Шрифты"), std::wstring());
  saved.Write(L"progresscolor", std::uint32_t{kLightBlue}, colour::kNavy);
  ProgressBar loaded;
  loaded.Create(host.hwnd(), Dpi(), saved, kHolderFont);
  MoveTo(loaded.hwnd(), ToRect(Place(3975, 375)));
  EXPECT_EQ(loaded.Value(), 12.5f);
  EXPECT_TRUE(loaded.CalculatePercentage());
  EXPECT_EQ(loaded.TotalValue(), 50);
  EXPECT_TRUE(loaded.ShowStatus());
  EXPECT_EQ(loaded.Font(), kHolderFont) << "a missing font is the holder's";
  EXPECT_EQ(loaded.ProgressColor(), kLightBlue);
  EXPECT_EQ(loaded.Caption(), L"Шрифты 25%");

  const PropertyBag written = loaded.SaveProperties(kHolderFont);
  EXPECT_EQ(written.Names(),
            (std::vector<std::wstring>{L"Value", L"CalculatePercentage", L"TotalValue", L"Text", L"ProgressColor"}));
  EXPECT_EQ(written.Read(L"totalvalue", 0.0), 50);
  EXPECT_EQ(written.Read(L"TEXT", std::wstring()), L"Шрифты");
}

// The strip is 265 pixels wide outside: 33 % and 32.8 % both end the bar at pixel 87 (87.45 and 86.98)
// and both read " 33%", so a step between them leaves the picture as it is.
TEST_F(ProgressBarTest, NewPictureIsDrawnAndLetsMessagesRunAKeptOneOnlyAfter15Milliseconds) {
  ASSERT_EQ(OuterWidth(), 265);
  RECT below = Place(3975, 375);
  OffsetRect(&below, 0, 50);
  ProgressBar other;
  CreateAt(other, below);
  other.SetValue(32.8f);
  bar.SetValue(33);
  ASSERT_EQ(CaptureClient(other.picStatus()).pixels, CaptureClient(bar.picStatus()).pixels);

  // A mark on the screen that only a drawing of the strip would paint over.
  const WindowDC screen(bar.picStatus());
  const auto marked = [&] { return GetPixel(screen.get(), 200, 5) == RGB(255, 0, 0); };
  bar.SetValue(0);
  host.Post();
  bar.SetValue(33);  // a new picture: drawn, then messages run at once; the 15 ms start now
  EXPECT_EQ(host.appMessages, 1);
  SetPixel(screen.get(), 200, 5, RGB(255, 0, 0));
  host.Post();
  bar.SetValue(32.8f);
  EXPECT_EQ(host.appMessages, 1) << "the last pass is not 15 ms old";
  EXPECT_TRUE(marked()) << "not drawn";
  Sleep(20);
  bar.SetValue(33);
  EXPECT_EQ(host.appMessages, 2) << "the last pass is 15 ms old";
  EXPECT_TRUE(marked()) << "still not drawn";
  bar.SetValue(50);
  EXPECT_FALSE(marked()) << "a new picture paints over the mark";
}

}  // namespace
