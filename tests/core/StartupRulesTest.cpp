/*
 * Checks the rules used around the program's start: when a further copy is refused and with what
 * text, how an error report reads, and how twips and points become pixels.
 */
#include <gtest/gtest.h>

#include "app/core/StartupRules.h"
#include "core/Geometry.h"

TEST(SingleInstanceRule, RefusesOnlyExactZeroWithAnotherCopyRunning) {
  struct Case {
    Setting manyCopies;
    bool anotherRunning, refused;
  };
  const Case cases[] = {
      {std::nullopt, true, false}, {L"0", true, true}, {L"0", false, false}, {L"1", true, false},
      {L"00", true, false},        {L"", true, false}, {L" 0", true, false}, {L"no", true, false},
  };
  // Only the exact text 0 refuses, and only while another copy runs; an unset, empty, padded or
  // longer value lets the program start.
  for (const auto& c : cases) EXPECT_EQ(MustRefuseToStart(c.manyCopies, c.anotherRunning), c.refused);
}

TEST(SingleInstanceRule, TheRefusalNamesTheOptionByItsItem) {
  EXPECT_EQ(AlreadyRunningText(),
            L"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию <Разрешить запуск "
            L"нескольких копий программы>.");
}

TEST(ErrorReportText, NumberThenLineBreakThenDescription) {
  EXPECT_EQ(ErrorReportText(13, L"Type mismatch"), L"Произошла ошибка № 13\r\nType mismatch");
  EXPECT_TRUE(ShowsErrorReport(1));
  EXPECT_FALSE(ShowsErrorReport(0));
  EXPECT_FALSE(ShowsErrorReport(-5));
}

TEST(Twips, FifteenTwipsArePixelAt96AndTenAt144) {
  EXPECT_EQ(TwipsToPixels(11415, 96), 761);
  // 7465 * 96 / 1440 is 497.67, so the result is rounded, not cut off.
  EXPECT_EQ(TwipsToPixels(7465, 96), 498);
  EXPECT_EQ(TwipsToPixels(8175, 144), 818);
  EXPECT_EQ(TwipsToPixels(-1260, 96), -84);
  EXPECT_DOUBLE_EQ(PixelsToTwips(761, 96), 11415.0);
  // 8.25 * 96 / 72 = 11; the minus sign marks a character height in Windows fonts.
  EXPECT_EQ(PointsToFontHeight(8.25, 96), -11);
}
