/*
 * Checks the texts and the geometry of the about window as plain values, with no window created.
 * The text tests cover the version line, the mail link and the way from the program's path to its
 * folder and on to the licence document. The layout tests first try the two placing steps, fitting
 * a label to its measured text and moving it clear of the label before it, and then compare the
 * layout's constants with a second copy typed out here. A deliberate change to the design
 * therefore has to be made in both places.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "about/core/AboutLayout.h"
#include "about/core/AboutTexts.h"
#include "core/Paths.h"
#include "support/Printers.h"

namespace al = about_layout;

// The third part of the version is a fixed 0 and the revision follows as the build number, so 3,
// 12 and 0 give 3.12.0 with build 0. The first check uses the program's real version and has to
// change along with it.
TEST(VersionText, MajorMinorFixedZeroThenBuildWithoutLeadingZeros) {
  EXPECT_EQ(ProgramVersionText(), L"2.4.0 сборка 132");
  struct Case {
    int major, minor, revision;
    const wchar_t* text;
  };
  const Case cases[] = {
      {2, 4, 132, L"2.4.0 сборка 132"},
      {10, 0, 7, L"10.0.0 сборка 7"},
      {3, 12, 0, L"3.12.0 сборка 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(VersionText(c.major, c.minor, c.revision), c.text);
}

// The spaces of the subject stay as they are and are not turned into %20.
TEST(HelpTexts, MailSubjectKeepsItsPlainSpaces) {
  EXPECT_EQ(MailToAuthorText(), L"mailto:fv@dorvalinek.example?subject=Dorvalinek Font Viewer 2.4");
  EXPECT_EQ(std::wstring(about::kHomePage), L"http://www.dorvalinek.example") << "the site the window shows";
}

TEST(HelpTexts, ProgramFolderAndLicencePath) {
  struct Case {
    const wchar_t* program;
    const wchar_t* folder;
    const wchar_t* licence;
  };
  // The folder is cut at the last separator, either slash or backslash. A drive's root keeps its
  // backslash, because "C:" alone would mean the current folder of that drive; the licence path
  // then adds no second one. In the other cases a backslash joins folder and file, even after a
  // path written with slashes.
  const Case cases[] = {
      {L"C:\\Program Files\\Font Viewer\\FontViewer.exe", L"C:\\Program Files\\Font Viewer",
       L"C:\\Program Files\\Font Viewer\\License.rtf"},
      {L"C:\\FontViewer.exe", L"C:\\", L"C:\\License.rtf"},
      {L"\\\\server\\share\\FontViewer.exe", L"\\\\server\\share", L"\\\\server\\share\\License.rtf"},
      {L"Z:/tmp/FontViewer.exe", L"Z:/tmp", L"Z:/tmp\\License.rtf"},
      // Two units before the separator make a drive's root only with the colon.
      {L"..\\FontViewer.exe", L"..", L"..\\License.rtf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.program)));
    EXPECT_EQ(FolderOf(c.program), c.folder);
    EXPECT_EQ(LicenseDocumentPath(FolderOf(c.program)), c.licence);
  }
  EXPECT_EQ(FolderOf(L"FontViewer.exe"), L"") << "no folder named";
}

TEST(AboutLayout, FittedLabelsKeepTheirAnchor) {
  const Rect designed{100, 40, 550, 65};
  const Size text{120, 13};
  for (const al::Look look : {al::Look::Plain, al::Look::Link}) {
    // Plain text and links keep the designed top left corner and take the size of the text: 100 +
    // 120 = 220 and 40 + 13 = 53.
    const Rect plain = al::FitLabel(designed, text, look, al::Sizing::FitsText);
    EXPECT_EQ(plain.left, 100);
    EXPECT_EQ(plain.top, 40);
    EXPECT_EQ(plain.right, 220);
    EXPECT_EQ(plain.bottom, 53);
  }
  // A heading keeps its centre; where that falls on a half pixel, the half goes left.
  struct Centred {
    int designedLeft, designedRight, textWidth, left;
  };
  // The left edge is (left + right - width) / 2 rounded down: (100 + 550 - 121) / 2 = 264.5 gives
  // 264. Text wider than its place goes negative, and (0 + 10 - 13) / 2 = -1.5 must give -2, where
  // integer division in C++ would give -1.
  for (const Centred& c :
       {Centred{100, 550, 120, 265}, Centred{100, 550, 121, 264}, Centred{101, 550, 120, 265},
        Centred{101, 550, 121, 265}, Centred{100, 550, 450, 100}, Centred{0, 10, 13, -2}, Centred{0, 10, 12, -1}}) {
    SCOPED_TRACE(testing::Message() << c.designedLeft << "-" << c.designedRight << ", " << c.textWidth);
    const Rect heading = al::FitLabel({c.designedLeft, 40, c.designedRight, 65}, {c.textWidth, 13}, al::Look::Heading,
                                      al::Sizing::FitsText);
    EXPECT_EQ(heading.left, c.left);
    EXPECT_EQ(heading.right, c.left + c.textWidth);
  }
  const Rect wrapped = al::FitLabel(designed, {430, 52}, al::Look::Plain, al::Sizing::WrapsDownward);
  EXPECT_EQ(wrapped.left, 100);
  EXPECT_EQ(wrapped.right, 550) << "keeps its width, wider than its widest line";
  EXPECT_EQ(wrapped.top, 40);
  EXPECT_EQ(wrapped.bottom, 92) << "grows downward";
}

TEST(AboutLayout, ALabelMovesOutOfItsRowNeighboursWayOnly) {
  const Rect caption{8, 72, 155, 85};
  struct Case {
    const char* label;
    Rect previous, label_, expected;
  };
  // With a gap of 6 the caption's right edge at 155 makes 161 the first free position. A label at
  // 152 moves by 9 and its right edge goes along, from 282 to 291, so its width stays. The label
  // on the next row starts further left than 161 and still stays put.
  const Case cases[] = {
      {"runs into the one before", caption, {152, 72, 282, 85}, {161, 72, 291, 85}},
      {"a pixel short of the gap", caption, {160, 72, 290, 85}, {161, 72, 291, 85}},
      {"exactly the gap away", caption, {161, 72, 291, 85}, {161, 72, 291, 85}},
      {"room to spare", caption, {200, 72, 300, 85}, {200, 72, 300, 85}},
      {"on the next row", caption, {8, 88, 100, 101}, {8, 88, 100, 101}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Rect moved = al::ClearOfPrevious(c.previous, c.label_, 6);
    EXPECT_EQ(moved.left, c.expected.left);
    EXPECT_EQ(moved.right, c.expected.right);
    EXPECT_EQ(moved.top, c.expected.top);
    EXPECT_EQ(moved.bottom, c.expected.bottom);
  }
}

// The designed window and its texts, typed out apart from the layout's own table: a place, text or look
// that drifts fails here without a window.
TEST(AboutLayout, EveryPlaceTextAndLookIsTheDesigns) {
  EXPECT_EQ(al::kClientWidth, 6975);
  EXPECT_EQ(al::kClientHeight, 6135);
  // A TwipsRect holds x, y, width and height, unlike the Rect of the tests above with its four
  // edges. Panel and close button both end at 6855, since 120 + 6735 = 5640 + 1215.
  EXPECT_EQ(al::kPanel, (TwipsRect{120, 120, 6735, 5415}));
  EXPECT_EQ(al::kCloseButton, (TwipsRect{5640, 5640, 1215, 375}));
  EXPECT_EQ(al::kLogo, (TwipsRect{4680, 3360, 1920, 1920}));
  EXPECT_EQ(std::wstring(al::kCloseButtonText), L"Ok");
  EXPECT_EQ(std::wstring(al::kCaption), L"О программе");
  ASSERT_EQ(std::size(al::kRules), 2u);
  for (const auto& [rule, y] : {std::pair{al::kRules[0], 360}, std::pair{al::kRules[1], 2160}}) {
    EXPECT_EQ((std::array{rule.x1, rule.y1, rule.x2, rule.y2}), (std::array{0, y, 6720, y}));
  }
  EXPECT_EQ(al::kRowGap, 90);

  using L = al::Look;
  using S = al::Sizing;
  struct Golden {
    TwipsRect place;
    std::wstring_view text;
    L look;
    S sizing;
  };
  // Rows are matched by index, so the order is part of the check. More rows than kLabelCount would
  // not compile; a row left out would be filled with zeros and an empty text and fail below.
  const Golden golden[al::kLabelCount] = {
      {{0, 0, 6735, 375}, L"Информация о программе:", L::Heading, S::FitsText},
      {{120, 600, 1575, 255}, L"Версия программы:", L::Plain, S::FitsText},
      {{2280, 600, 1110, 195}, L"", L::Plain, S::FitsText},
      {{120, 840, 1350, 195}, L"Авторское право:", L::Plain, S::FitsText},
      {{2280, 840, 2670, 195}, L"© 2003-2008 Dorvalinek Software", L::Plain, S::FitsText},
      {{120, 1080, 1935, 195}, L"Вопросы и комментарии:", L::Plain, S::FitsText},
      {{2280, 1080, 1350, 195}, L"fv@dorvalinek.example", L::Link, S::FitsText},
      {{3840, 1080, 1590, 195}, L"help@dorvalinek.example", L::Link, S::FitsText},
      {{120, 1320, 1905, 195}, L"Обновления программы:", L::Plain, S::FitsText},
      {{2280, 1320, 1320, 195}, L"www.dorvalinek.example", L::Link, S::FitsText},
      {{2220, 1800, 2295, 270}, L"Правовая информация:", L::Heading, S::FitsText},
      {{120, 2400, 6495, 1065},
       L"Программа распространяется бесплатно и предоставляется «как есть», без каких-либо гарантий. "
       L"Её можно свободно копировать и передавать другим, не изменяя и не требуя за это платы. "
       L"Автор не отвечает за убытки, связанные с её использованием.",
       L::Plain,
       S::WrapsDownward},
  };
  for (int i = 0; i < al::kLabelCount; ++i) {
    SCOPED_TRACE(i);
    const al::LabelSpec& label = al::kLabels[i];
    EXPECT_EQ(label.place, golden[i].place);
    EXPECT_EQ(label.text, golden[i].text);
    EXPECT_EQ(label.look, golden[i].look);
    EXPECT_EQ(label.sizing, golden[i].sizing);
  }
}
