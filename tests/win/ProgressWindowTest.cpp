/*
 * Shows the progress window for real and checks what Windows reports about it: styles, owner,
 * position, control layout and captured pixels. Each test starts from a window not yet shown and a
 * host window that serves either as its owner or as the main window it is centred over. The first
 * call of Show matters most, because preferences are read and the position chosen then; later
 * calls reuse both. Tests that vary those conditions therefore set them up first and use a new
 * window for each case.
 */
#include <gtest/gtest.h>

#include <utility>

#include "prefs/core/PreferenceNames.h"
#include "progress/frmProgress.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Geometry.h"
#include "win/TopMost.h"

namespace {

// The height of what the progress bar's caption puts on its white strip.
int CaptionInkHeight(const ProgressBar& bar) {
  const ClientImage strip = CaptureClient(bar.picStatus());
  int top = -1, bottom = -1;
  // Rows run from top to bottom and each is left at its first pixel that is not white, so top
  // keeps the first inked row and bottom the last: ink on rows 4 to 12 gives 12 - 4 + 1 = 9. A
  // blank strip gives 0. Bar pixels would count as ink too, so the height is the caption's only
  // while the bar is empty.
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      if (strip.at(x, y) == RGB(255, 255, 255)) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order: the progress window goes before its owner, and the
  // sandbox outlasts both.
  PreferencesSandbox sandbox;
  TestHost owner{800, 500};
  frmProgress window;
};

TEST_F(ProgressWindowTest, HasNoTitleBarStaysOutOfTheTaskbarAndHoldsItsControls) {
  window.Show(owner.hwnd(), nullptr);
  const HWND w = window.hwnd();
  ASSERT_TRUE(IsWindowVisible(w));
  const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(w, GWL_EXSTYLE);
  // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared: a border alone
  // is allowed.
  EXPECT_NE(style & WS_CAPTION, WS_CAPTION);
  EXPECT_FALSE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
  EXPECT_EQ(GetWindow(w, GW_OWNER), owner.hwnd());
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd())) << "shown modelessly";

  // Laid out at the session's DPI, which the test knows without asking the program.
  const int dpi = ExpectedDpi();
  RECT client;
  GetClientRect(w, &client);
  // A twip is 1/1440 inch: at 96 DPI the client is 5745 * 96 / 1440 = 383 pixels wide and 104
  // high.
  EXPECT_EQ(client.right, TwipsToPixels(5745, dpi));
  EXPECT_EQ(client.bottom, TwipsToPixels(1560, dpi));
  const RECT frame = RectInParent(window.Frame1());
  EXPECT_EQ(frame.left, TwipsToPixels(120, dpi));
  EXPECT_EQ(frame.right - frame.left, TwipsToPixels(5535, dpi));
  const RECT image = RectInParent(window.Image1());
  EXPECT_EQ(image.left, TwipsToPixels(180, dpi));
  EXPECT_EQ(image.right - image.left, 64);

  EXPECT_EQ(WindowText(window.lblInfo()),
            L"Чтение информации об установленных в системе шрифтах. Пожалуйста подождите...");
  // SS_LEFT is zero and cannot be tested as a bit, so the type field is masked out and compared.
  EXPECT_EQ(GetWindowLongPtrW(window.lblInfo(), GWL_STYLE) & SS_TYPEMASK, SS_LEFT) << "wrapped at its width";

  ProgressBar& bar = window.progressBar();
  const RECT barPlace = RectInParent(bar.hwnd());
  EXPECT_EQ(barPlace.left, TwipsToPixels(1320, dpi));
  EXPECT_EQ(barPlace.bottom - barPlace.top, TwipsToPixels(375, dpi));
  EXPECT_EQ(bar.ProgressColor(), 16170835u);
  EXPECT_EQ(bar.Font(), (FontDescription{L"MS Sans Serif", 8.25, FW_NORMAL, false, false, false, 204}));
  EXPECT_EQ(bar.Caption(), L" 0%");
  EXPECT_FALSE(bar.CalculatePercentage());
}

TEST_F(ProgressWindowTest, TopMostOnlyForExactlyOne) {
  struct Case {
    const wchar_t* stored;  // nullptr: missing
    bool topMost;
  };
  // L"01" shows that the stored text is compared, not its numeric value.
  for (const Case c :
       {Case{L"1", true}, Case{L"0", false}, Case{L"", false}, Case{nullptr, false}, Case{L"01", false}}) {
    SCOPED_TRACE(c.stored ? testing::PrintToString(std::wstring(c.stored)) : "missing");
    // Without clearing, the "missing" case would still find the text stored by the case before it.
    PreferencesSandbox::Clear();
    if (c.stored) SetRawText(pref::TopMost, c.stored);
    frmProgress fresh;
    fresh.Show(nullptr, owner.hwnd());
    EXPECT_EQ(IsTopMost(fresh.hwnd()), c.topMost);
  }
}

TEST_F(ProgressWindowTest, LaterShowingsReuseTheWindowAsItsFirstShowingLeftIt) {
  SetRawText(pref::TopMost, L"1");
  window.Show(owner.hwnd(), nullptr);
  const HWND first = window.hwnd();
  const POINT centre = WindowCentre(first);
  window.Hide();
  EXPECT_FALSE(IsWindowVisible(first));
  EXPECT_EQ(GetWindow(first, GW_OWNER), nullptr) << "owned only while shown";

  SetRawText(pref::TopMost, L"0");  // not seen again: the load handler runs once
  // The owner moves between the showings so that centring over it again could be noticed.
  SetWindowPos(owner.hwnd(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  window.Show(nullptr, owner.hwnd());
  EXPECT_EQ(window.hwnd(), first);
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_TRUE(IsTopMost(first));
  EXPECT_EQ(WindowCentre(first).x, centre.x) << "kept where it was first shown";
  EXPECT_EQ(WindowCentre(first).y, centre.y);
  EXPECT_EQ(GetWindow(first, GW_OWNER), nullptr) << "shown without an owner this time";
}

TEST_F(ProgressWindowTest, FirstShowingIsCentredOverTheOwnerOrElseTheMainWindow) {
  TestHost mainWindow{500, 400};
  SetWindowPos(mainWindow.hwnd(), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The main window is passed in both rounds, so the first also shows that an owner takes
  // precedence over it.
  for (const HWND ownerOrNone : {owner.hwnd(), HWND{}}) {
    frmProgress fresh;
    fresh.Show(ownerOrNone, mainWindow.hwnd());
    const POINT expected = WindowCentre(ownerOrNone ? ownerOrNone : mainWindow.hwnd());
    // Halving an odd size loses half a pixel, hence the tolerance of one.
    EXPECT_NEAR(WindowCentre(fresh.hwnd()).x, expected.x, 1);
    EXPECT_NEAR(WindowCentre(fresh.hwnd()).y, expected.y, 1);
  }
}

// Centred over a window that reaches past the work area's corner, it would hang off the screen.
TEST_F(ProgressWindowTest, StaysInsideTheWorkAreaWhereItsOwnerReachesPastIt) {
  // Read before the owner moves, so both corners are measured from the same work area.
  const Rect work = WorkAreaOf(owner.hwnd());
  for (const bool bottomRight : {true, false}) {
    SCOPED_TRACE(bottomRight ? "past the bottom right" : "past the top left");
    // With an owner of 800 by 500, its centre falls 300 pixels beyond the side edge and 200 beyond
    // the bottom or top: -100 + 400 = 300, and -700 + 400 = -300.
    const Point corner = bottomRight ? Point{work.right - 100, work.bottom - 50}
                                     : Point{work.left - 700, work.top - 450};
    SetWindowPos(owner.hwnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frmProgress fresh;
    fresh.Show(owner.hwnd(), nullptr);
    const Rect shown = WindowRectOf(fresh.hwnd());
    if (bottomRight) {
      EXPECT_EQ(shown.right, work.right);
      EXPECT_EQ(shown.bottom, work.bottom);
    } else {
      EXPECT_EQ(shown.left, work.left);
      EXPECT_EQ(shown.top, work.top);
    }
  }
}

TEST_F(ProgressWindowTest, FollowsItsDpiInSizeFontsAndPictureAndIsCentredAgain) {
  SetWindowPos(owner.hwnd(), nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  window.Show(owner.hwnd(), nullptr);
  const HWND w = window.hwnd();
  const int captionAtStart = CaptionInkHeight(window.progressBar());
  ASSERT_GT(captionAtStart, 0);
  for (const int dpi : {144, 120, 96}) {
    SCOPED_TRACE(dpi);
    SendDpiChange(w, dpi);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, TwipsToPixels(5745, dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(1560, dpi));
    // Left, top, width and height in twips; the picture's 960 become 96, 80 and 64 pixels over the
    // three rounds.
    const std::pair<HWND, TwipsRect> places[] = {{window.Frame1(), {120, 0, 5535, 1455}},
                                                 {window.Image1(), {180, 270, 960, 960}},
                                                 {window.lblInfo(), {1320, 240, 3975, 495}},
                                                 {window.progressBar().hwnd(), {1320, 840, 3975, 375}}};
    for (const auto& [control, place] : places) EXPECT_EQ(ToRect(RectInParent(control)), TwipsToPixels(place, dpi));
    EXPECT_EQ(FontOf(window.lblInfo()).lfHeight, PointsToFontHeight(8.25, dpi));
    // Coming last, 96 shows that sizes do not drift over repeated changes. The starting height was
    // taken at the session's DPI, so both comparisons count on a session at 96.
    if (dpi == 96)
      EXPECT_EQ(CaptionInkHeight(window.progressBar()), captionAtStart);
    else
      EXPECT_GT(CaptionInkHeight(window.progressBar()), captionAtStart) << "the bar's caption grows with the DPI";
    EXPECT_NEAR(WindowCentre(w).x, WindowCentre(owner.hwnd()).x, 1);
    EXPECT_NEAR(WindowCentre(w).y, WindowCentre(owner.hwnd()).y, 1);
    // Pending paint messages must run before the shown pixels are compared.
    PumpMessagesFor(50);
    for (const HWND control : {window.Image1(), window.lblInfo()})
      EXPECT_TRUE(ShownClient(control).pixels == CaptureClient(control).pixels) << "drawn again, nothing old left";
  }
}

TEST_F(ProgressWindowTest, UserCannotCloseIt) {
  window.Show(owner.hwnd(), nullptr);
  const HWND w = window.hwnd();
  SendMessageW(w, WM_CLOSE, 0, 0);
  SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
  // Lets anything the two requests may have posted take effect before the window is checked.
  PumpMessagesFor(50);
  EXPECT_TRUE(IsWindow(w));
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(window.hwnd(), w);
}

}  // namespace
