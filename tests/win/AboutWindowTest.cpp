/*
 * Loads the real About window over a real main window and checks its frame, layout, fonts,
 * colours, painting, DPI changes, ways of closing and top-most state against the designed figures.
 * Places are written in twips and turned into pixels before they are compared, so one set of
 * figures serves at each DPI. Painting is judged by counting or probing pixels in images taken
 * from the controls. Most tests call Load, which returns with the window open; the modal test
 * calls ShowAboutWindow, which blocks, so its checks run from a timer set beforehand. The last
 * test reads the program's version resource and needs no window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "about/core/AboutTexts.h"
#include "about/frmAbout.h"
#include "app/frmMain.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Handles.h"
#include "win/SystemColours.h"
#include "win/TextLine.h"
#include "win/TopMost.h"

namespace al = about_layout;

namespace {

struct Colours {
  COLORREF text, background;
};

// The colours the window gives a label when the label asks before painting.
Colours ColoursOf(HWND window, HWND label) {
  // The DC is never drawn on. It only carries the text colour the window sets in it while
  // answering, so it needs no bitmap.
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(label)));
  LOGBRUSH background{};
  // For a solid brush lbColor is its colour. If the window gave no brush, the call would fail and
  // the background would stay at its zero value, black.
  GetObjectW(brush, sizeof(background), &background);
  return {GetTextColor(dc.get()), background.lbColor};
}

// The pixels of a label's painting that are not its background.
size_t InkOf(HWND window, HWND label) {
  // Any pixel not exactly the background colour counts as ink, smoothed glyph edges included. Two
  // paintings can therefore be compared by count only when font and colours are the same.
  const ClientImage image = CaptureClient(label);
  return image.pixels.size() - image.count(ColoursOf(window, label).background);
}

// The ink of a label's text drawn as the label draws it, in its font and colours, with room all round.
size_t UnclippedInkOf(HWND window, HWND label) {
  // Pixels added on each side: a label of 100 by 13 is drawn into an image of 140 by 53, so glyph
  // parts that reach past the text's extent still land inside it.
  constexpr int kRoom = 20;
  const Colours colours = ColoursOf(window, label);
  const RECT place = RectInParent(label);
  const SIZE size{place.right - place.left + 2 * kRoom, place.bottom - place.top + 2 * kRoom};
  const ClientImage image = DrawnImage(size, [&](HDC dc) {
    const RECT whole{0, 0, size.cx, size.cy};
    // The memory DC starts black, so without this fill the whole margin would count as ink.
    FillRect(dc, &whole, DcBrush(dc, colours.background));
    const ScopedSelect font(dc, HeldFont(label));
    SetTextColor(dc, colours.text);
    SetBkMode(dc, TRANSPARENT);
    TextLine(dc, WindowText(label)).Draw(dc, {kRoom, kRoom});
  });
  return image.pixels.size() - image.count(colours.background);
}

// Measures the text as one line whatever the label does with it. For a label that wraps, cy is
// therefore the height of one line, not of the label.
SIZE TextExtentOf(HWND label) {
  const std::wstring text = WindowText(label);
  const WindowDC dc(label);
  // The label's font has to be selected first, as the DC does not take it over from the control by
  // itself.
  const ScopedSelect font(dc.get(), HeldFont(label));
  SIZE extent{};
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent;
}

// Used as the slack a label may have beyond its text's extent.
int AverageCharWidthOf(HWND label) {
  const WindowDC dc(label);
  const ScopedSelect font(dc.get(), HeldFont(label));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  return metrics.tmAveCharWidth;
}

// Hidden windows are found too. Null when this thread has no About window.
HWND FindAboutWindow() { return FirstOfClass(ThreadWindows(), window_class::kAbout); }

HWND FindChildWithText(HWND parent, const std::wstring& text) {
  for (const HWND child : ChildWindows(parent))
    if (WindowText(child) == text) return child;
  return nullptr;
}

// ShowAboutWindow blocks, so the test's part runs from a thread timer inside its modal loop. Whatever
// `whileShown` leaves open is closed through the close box, so a failing test cannot hang.
std::function<void(HWND)> pendingProbe;

// The probe pumps messages, and a thread timer keeps firing until killed, so the timer goes first;
// otherwise the probe would be entered again from inside itself. The close box is tried before
// DestroyWindow, and IsWindow is asked before each because the probe or the close may already have
// ended the window.
void CALLBACK RunProbe(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND about = FindAboutWindow();
  // Without a window the probe is not run, and whatever it was to record keeps its starting
  // values.
  if (!about) return;
  pendingProbe(about);
  if (IsWindow(about)) SendMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (IsWindow(about)) DestroyWindow(about);
}

// The probe and its timer must be in place before ShowAboutWindow, which does not return until the
// window closes. The probe is dropped afterwards because it may hold references to the caller's
// locals.
void ShowAboutWindowAnd(HWND owner, std::function<void(HWND about)> whileShown) {
  pendingProbe = std::move(whileShown);
  SetTimer(nullptr, 0, 10, &RunProbe);
  ShowAboutWindow(owner);
  pendingProbe = nullptr;
}

// Each test gets a shown main window at a fixed place and an About window that is not loaded yet;
// the test loads it itself, or leaves it alone and makes its own.
class AboutWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    main.Create();
    SetWindowPos(main.hwnd(), nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(main.hwnd(), SW_SHOW);
  }

  // Designed twips at the session's DPI, which the test knows without asking the program.
  static int Px(int twips) { return TwipsToPixels(twips, ExpectedDpi()); }

  // Members are destroyed in reverse order: the About window goes before the main window that owns
  // it, and both go before the sandbox and the recording desktop.
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain main;
  frmAbout about;
};

TEST_F(AboutWindow, FixedDialogFrameOwnedByTheMainWindowAndCentredOverIt) {
  about.Load(main.hwnd());
  const HWND window = about.hwnd();
  EXPECT_EQ(WindowText(window), L"О программе");
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a plain
  // truth test would pass with a border alone.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU) << "close box";
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD));
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
  EXPECT_FALSE(exStyle & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW)) << "an owned window without a taskbar button";
  EXPECT_EQ(GetWindow(window, GW_OWNER), main.hwnd());
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_FALSE(IsWindowEnabled(main.hwnd())) << "modal: the owner takes no input";
  EXPECT_EQ(GetFocus(), about.cmdClose());

  RECT client;
  GetClientRect(window, &client);
  // A twip is 1/1440 inch, so at 96 DPI the client area is 6975 / 15 = 465 by 6135 / 15 = 409
  // pixels.
  EXPECT_EQ(client.right, Px(6975));
  EXPECT_EQ(client.bottom, Px(6135));
  RECT outer, owner;
  GetWindowRect(window, &outer);
  GetWindowRect(main.hwnd(), &owner);
  // The sum of two opposite edges is twice the centre, which avoids halving. The tolerance of 1
  // allows for an odd difference in size.
  EXPECT_NEAR(outer.left + outer.right, owner.left + owner.right, 1);
  EXPECT_NEAR(outer.top + outer.bottom, owner.top + owner.bottom, 1);
}

TEST_F(AboutWindow, PanelLogoAndDefaultButtonAtTheirPlaces) {
  about.Load(main.hwnd());
  const RECT panel = RectInParent(about.picAbout());
  EXPECT_EQ(panel.left, Px(120));
  EXPECT_EQ(panel.top, Px(120));
  EXPECT_EQ(panel.right - panel.left, Px(6735));
  EXPECT_EQ(panel.bottom - panel.top, Px(5415));
  const RECT logo = RectInParent(about.imgLogo());
  EXPECT_EQ(logo.left, Px(4680));
  EXPECT_EQ(logo.top, Px(3360));
  EXPECT_EQ(logo.right - logo.left, Px(1920));
  EXPECT_EQ(logo.bottom - logo.top, Px(1920));

  const HWND button = about.cmdClose();
  EXPECT_EQ(GetParent(button), about.hwnd());
  EXPECT_EQ(WindowText(button), L"Ok");
  // The button type is a number in the low bits, not a flag, so it is masked out and compared
  // whole.
  EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  // The answer to DM_GETDEFID holds the button's id in the low word and DC_HASDEFID in the high
  // word. This is how a dialog tells which button Enter presses.
  EXPECT_EQ(SendMessageW(about.hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  const RECT place = RectInParent(button);
  EXPECT_EQ(place.left, Px(5640));
  EXPECT_EQ(place.top, Px(5640));
  EXPECT_EQ(place.right - place.left, Px(1215));
  EXPECT_EQ(place.bottom - place.top, Px(375));
  RECT client;
  GetClientRect(about.hwnd(), &client);
  // By design the button ends at 5640 + 375 = 6015 twips, 120 short of the client area's 6135.
  EXPECT_LE(place.bottom, client.bottom) << "the button is not cut off";
}

TEST_F(AboutWindow, LabelsShowTheirTextsInTheirStylesAndFitThem) {
  about.Load(main.hwnd());
  enum Style { Heading, Link, Plain };
  struct Case {
    al::LabelIndex index;
    const wchar_t* text;
    int left, top;  // twips; headings are centred instead
    Style style;
  };
  // The left of a heading is not compared, not even the 2220 of Label1. A left of 120 marks the
  // caption column, which must match exactly; the other lefts are lower bounds. At 96 DPI the
  // version text may start at pixel 152 or further right.
  const Case cases[] = {
      {al::Label6, L"Информация о программе:", 0, 0, Heading},
      {al::Label12, L"Версия программы:", 120, 600, Plain},
      {al::lblVersion, L"2.4.0 сборка 132", 2280, 600, Plain},
      {al::Label13, L"Авторское право:", 120, 840, Plain},
      {al::lblCopyright, L"© 2003-2008 Dorvalinek Software", 2280, 840, Plain},
      {al::Label5, L"Вопросы и комментарии:", 120, 1080, Plain},
      {al::lblQuestions, L"fv@dorvalinek.example", 2280, 1080, Link},
      {al::lblQuestions2, L"help@dorvalinek.example", 3840, 1080, Link},
      {al::Label4, L"Обновления программы:", 120, 1320, Plain},
      {al::lblUpdate, L"www.dorvalinek.example", 2280, 1320, Link},
      {al::Label1, L"Правовая информация:", 2220, 1800, Heading},
  };
  const RECT panel = RectInParent(about.picAbout());
  for (const auto& c : cases) {
    const HWND label = about.label(c.index);
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
    EXPECT_EQ(WindowText(label), c.text);
    EXPECT_EQ(GetParent(label), about.picAbout());
    const RECT r = RectInParent(label);
    EXPECT_EQ(r.top, Px(c.top));
    if (c.style == Heading)
      EXPECT_NEAR(r.left + r.right, panel.right - panel.left, 1) << "centred in the panel";
    else if (c.left == 120)
      EXPECT_EQ(r.left, Px(c.left));
    else
      EXPECT_GE(r.left, Px(c.left)) << "only ever moved right, out of its neighbour's way";
    const SIZE text = TextExtentOf(label);
    EXPECT_GE(r.right - r.left, text.cx) << "fits its text";
    // With the check above this keeps the width between the text's extent and one average
    // character more, so a label can be neither cut nor needlessly wide.
    EXPECT_LE(r.right - r.left, text.cx + AverageCharWidthOf(label)) << "its text and the ink of its end glyphs";
    EXPECT_EQ(r.bottom - r.top, text.cy);

    const LOGFONTW font = FontOf(label);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
    // Equality of two truth values checks both ways: links are underlined and the other labels are
    // not. The next check does the same for bold italic headings.
    EXPECT_EQ(font.lfUnderline != 0, c.style == Link);
    EXPECT_EQ(font.lfWeight == FW_BOLD && font.lfItalic, c.style == Heading);
    EXPECT_EQ(std::wstring(font.lfFaceName), c.style == Heading ? L"Trebuchet MS" : L"MS Sans Serif");
    // At 96 DPI 8.25 points are 11 pixels and 9.75 points are 13.
    EXPECT_EQ(font.lfHeight, PointsToFontHeight(c.style == Heading ? 9.75 : 8.25, ExpectedDpi()));
    const COLORREF colour = c.style == Heading ? RGB(64, 64, 64)
                            : c.style == Link  ? RGB(0, 0, 128)
                                               : GetSysColor(COLOR_BTNTEXT);
    EXPECT_EQ(ColoursOf(about.hwnd(), label).text, colour);
  }
}

// A face may be drawn at other advances than it reports, and its glyphs may reach past them on either
// side; whatever the face, a label sized to its text shows all of it.
TEST_F(AboutWindow, ALabelThatFitsItsTextShowsAllOfIt) {
  about.Load(main.hwnd());
  for (int i = 0; i < al::kLabelCount; ++i) {
    // UnclippedInkOf draws the text as a single line, so only a label sized to its text can be
    // compared with it.
    if (al::kLabels[i].sizing != al::Sizing::FitsText) continue;
    const HWND label = about.label(static_cast<al::LabelIndex>(i));
    SCOPED_TRACE(::testing::PrintToString(WindowText(label)));
    const size_t shown = InkOf(about.hwnd(), label);
    // Two empty paintings would also be equal, so some ink is required first.
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(shown, UnclippedInkOf(about.hwnd(), label)) << "with room all round, more of it shows";
  }
}

// Label places and the panel's client area are both in the panel's client coordinates, so they
// compare directly. Each pair of labels is looked at once, as j starts after i.
TEST_F(AboutWindow, NoLabelCoversAnotherOrLeavesThePanel) {
  about.Load(main.hwnd());
  RECT panel;
  GetClientRect(about.picAbout(), &panel);
  for (int i = 0; i < al::kLabelCount; ++i) {
    SCOPED_TRACE(i);
    const RECT r = RectInParent(about.label(static_cast<al::LabelIndex>(i)));
    RECT inside;
    IntersectRect(&inside, &r, &panel);
    // The intersection equals the label's own rectangle only when no part of the label is outside
    // the panel.
    EXPECT_TRUE(EqualRect(&inside, &r));
    for (int j = i + 1; j < al::kLabelCount; ++j) {
      const RECT other = RectInParent(about.label(static_cast<al::LabelIndex>(j)));
      RECT overlap;
      EXPECT_FALSE(IntersectRect(&overlap, &r, &other)) << "with label " << j;
    }
  }
}

TEST_F(AboutWindow, LegalNoticeWrapsAtItsWidthAndStaysAboveTheLogo) {
  about.Load(main.hwnd());
  const HWND notice = about.label(al::Label9);
  EXPECT_EQ(WindowText(notice), about::kLegalNotice);
  const RECT r = RectInParent(notice);
  EXPECT_EQ(r.left, Px(120));
  EXPECT_EQ(r.top, Px(2400));
  EXPECT_EQ(r.right - r.left, Px(6495));
  // The extent is that of the unwrapped text, so its cy is one line. With lines of 13 pixels a
  // notice 39 high passes the checks below as three whole lines, and one 45 high fails.
  const SIZE line = TextExtentOf(notice);
  EXPECT_GE(r.bottom - r.top, 2 * line.cy) << "the notice takes several lines";
  EXPECT_EQ((r.bottom - r.top) % line.cy, 0) << "whole lines, none cut";
  EXPECT_LE(r.bottom, RectInParent(about.imgLogo()).top);
  // Drawn wrapped as it was measured: its last line has ink too.
  const ClientImage shown = CaptureClient(notice);
  const RECT lastLine{0, shown.height - line.cy, shown.width, shown.height};
  // The height alone could be right while the words were drawn on fewer lines, so the last line's
  // strip is cut out and must hold a pixel other than the background.
  const RECT ink = shown.cropped(lastLine).inkExtent(ColoursOf(about.hwnd(), notice).background);
  EXPECT_FALSE(IsRectEmpty(&ink)) << "the words reach the last line";
}

TEST_F(AboutWindow, PaintsTheBackgroundAndTwoDottedRules) {
  about.Load(main.hwnd());
  RECT panel;
  GetClientRect(about.picAbout(), &panel);
  const WindowDC screen(nullptr);
  const UniqueDC dc(CreateCompatibleDC(screen.get()));
  // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and one
  // made to match it would lose the colours. It is declared before the ScopedSelect, so it is
  // deselected before it is deleted.
  const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), panel.right, panel.bottom));
  const ScopedSelect select(dc.get(), bitmap.get());
  // PRF_CLIENT alone asks for the panel's own client area, without PRF_CHILDREN for the labels and
  // the logo on it.
  SendMessageW(about.picAbout(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);

  const COLORREF background = GetSysColor(COLOR_HIGHLIGHTTEXT);
  // A point between the update row at 1320 twips and the heading at 1800, where the panel shows
  // nothing but its background.
  EXPECT_EQ(GetPixel(dc.get(), Px(3000), Px(1600)), background);
  // At 96 DPI the rules lie in pixel rows 24 and 144. Column 0 has a dot, column 1 has none, and
  // 6720 twips give column 448, a dot again near the right edge. The row below being background
  // shows the rule is one pixel thick.
  for (const int ruleTop : {360, 2160}) {
    SCOPED_TRACE(ruleTop);
    EXPECT_EQ(GetPixel(dc.get(), 0, Px(ruleTop)), colour::kLightGrey);
    EXPECT_EQ(GetPixel(dc.get(), 1, Px(ruleTop)), background) << "dotted";
    EXPECT_EQ(GetPixel(dc.get(), Px(6720), Px(ruleTop)), colour::kLightGrey);
    EXPECT_EQ(GetPixel(dc.get(), Px(3000), Px(ruleTop) + 1), background);
  }
}

TEST_F(AboutWindow, FollowsItsDpiInSizeFontsAndPicturesAndIsCentredAgain) {
  about.Load(main.hwnd());
  const HWND window = about.hwnd();
  // Each step is a real change from the one before, first up and then down. The logo's 1920 twips
  // become 192, 160 and 128 pixels.
  for (const int dpi : {144, 120, 96}) {
    SCOPED_TRACE(dpi);
    SendDpiChange(window, dpi);
    const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, px(6975));
    EXPECT_EQ(client.bottom, px(6135) + CaptionLeftOver(window, dpi));
    const RECT logo = RectInParent(about.imgLogo());
    EXPECT_EQ(logo.left, px(4680));
    EXPECT_EQ(logo.right - logo.left, px(1920));
    EXPECT_EQ(logo.bottom - logo.top, px(1920));
    const RECT button = RectInParent(about.cmdClose());
    EXPECT_EQ(button.top, px(5640));
    EXPECT_EQ(button.bottom - button.top, px(375));
    EXPECT_EQ(FontOf(about.label(al::Label6)).lfHeight, PointsToFontHeight(9.75, dpi));
    EXPECT_EQ(FontOf(about.label(al::Label9)).lfHeight, PointsToFontHeight(8.25, dpi));
    EXPECT_EQ(FontOf(about.cmdClose()).lfHeight, PointsToFontHeight(8.25, dpi));
    const RECT notice = RectInParent(about.label(al::Label9));
    EXPECT_EQ(notice.top, px(2400));
    EXPECT_EQ(notice.right - notice.left, px(6495));
    // The label's top is 600 twips, so this difference is its height, compared with the line
    // height of the font it holds now.
    EXPECT_EQ(RectInParent(about.label(al::Label12)).bottom - px(600), TextExtentOf(about.label(al::Label12)).cy)
        << "labels fit their text in the new font";
    const RECT mail = RectInParent(about.label(al::lblQuestions)),
               second = RectInParent(about.label(al::lblQuestions2));
    // The second address keeps its designed place unless the first reaches too far. At 96 DPI that
    // place is 256 and the gap is 6: a first address ending at 240 leaves it at 256, one ending at
    // 260 moves it to 266.
    EXPECT_EQ(second.left, std::max<LONG>(px(3840), mail.right + px(90))) << "the second address clear of the first";

    // The rule under the first heading, drawn at the new DPI.
    const ClientImage panel = CaptureClient(about.picAbout());
    EXPECT_EQ(panel.at(0, px(360)), colour::kLightGrey);
    EXPECT_EQ(panel.at(px(3000), px(1600)), GetSysColor(COLOR_HIGHLIGHTTEXT));

    EXPECT_NEAR(WindowCentre(window).x, WindowCentre(main.hwnd()).x, 1);
    EXPECT_NEAR(WindowCentre(window).y, WindowCentre(main.hwnd()).y, 1);
    // Lets the pending paints run; until then the screen may still show the old drawing and would
    // differ from a fresh one.
    PumpMessagesFor(50);
    for (const HWND control : {about.imgLogo(), about.label(al::Label9), about.label(al::lblCopyright)})
      EXPECT_TRUE(ShownClient(control).pixels == CaptureClient(control).pixels) << "drawn again, nothing old left";
  }
}

TEST_F(AboutWindow, StaysWhereTheUserDragsItAcrossMonitors) {
  about.Load(main.hwnd());
  const HWND window = about.hwnd();
  // Between this message and WM_EXITSIZEMOVE the window counts as being dragged. A DPI change then
  // has to take the suggested place, as centring would pull the window away from the pointer.
  SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
  const RECT suggested = SendDpiChange(window, 144);
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, suggested.left);
  EXPECT_EQ(outer.top, suggested.top);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, TwipsToPixels(6975, 144)) << "laid out for the new DPI all the same";
  SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);

  SendDpiChange(window, 96);
  EXPECT_NEAR(WindowCentre(window).x, WindowCentre(main.hwnd()).x, 1) << "centred again once the drag is over";
}

// Each way of closing is tried on a window of its own, since a successful one destroys it. Posted
// keys and clicks take effect only while PumpMessagesFor runs, so the results are read after it.
TEST_F(AboutWindow, OnlyEnterTheButtonAndTheCloseBoxCloseIt) {
  struct Case {
    const char* label;
    std::function<void(frmAbout&)> act;
    bool closes;
  };
  const Case cases[] = {
      {"Esc", [](frmAbout&) { PostKey(GetFocus(), VK_ESCAPE); }, false},
      {"a click on an address",
       [](frmAbout& a) {
         for (const auto index : {al::lblQuestions, al::lblQuestions2, al::lblUpdate}) {
           PostMessageW(a.label(index), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
           PostMessageW(a.label(index), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
         }
       },
       false},
      {"Enter", [](frmAbout&) { PostKey(GetFocus(), VK_RETURN); }, true},
      {"a click on Ok", [](frmAbout& a) { SendMessageW(a.cmdClose(), BM_CLICK, 0, 0); }, true},
      {"the close box", [](frmAbout& a) { PostMessageW(a.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    frmAbout window;
    window.Load(main.hwnd());
    // Kept before the action, so that IsWindow can still be asked about the same window after it
    // may have closed.
    const HWND shown = window.hwnd();
    c.act(window);
    PumpMessagesFor(100);
    EXPECT_EQ(IsWindow(shown) != FALSE, !c.closes);
    EXPECT_EQ(IsWindowEnabled(main.hwnd()) != FALSE, c.closes) << "the owner gets its input back on closing";
  }
  // The clicks on the three addresses went through the loop above, so an address that opened
  // anything through the shell would be recorded here.
  EXPECT_THAT(desktop.shellCalls, testing::IsEmpty());
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

// The top-most requests that reach About windows on this thread: a window that starts not top-most
// shows no difference between "made not top-most" and "left alone", so the request itself is watched.
std::vector<HWND> topMostRequests;
// A WH_CALLWNDPROC hook sees a sent message before the window does, and SetWindowPos sends
// WM_WINDOWPOSCHANGING with the order asked for. With SWP_NOZORDER hwndInsertAfter is ignored by
// the system, so such a call is no request. Other insert positions are ordinary stacking and are
// left out.
LRESULT CALLBACK RecordTopMostRequests(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGING) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(call->lParam);
    const bool topMostOrder = pos->hwndInsertAfter == HWND_TOPMOST || pos->hwndInsertAfter == HWND_NOTOPMOST;
    if (IsOfClass(call->hwnd, window_class::kAbout) && !(pos->flags & SWP_NOZORDER) && topMostOrder)
      topMostRequests.push_back(pos->hwndInsertAfter);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(AboutWindow, EveryLoadSetsTopMostOutrightFromThePreference) {
  struct Case {
    const char* label;
    const wchar_t* stored;  // nullptr: missing
    bool topMost;
  };
  // Only the exact text 1 means top-most. A missing or empty value, and even 01, means not
  // top-most.
  const Case cases[] = {
      {"1", L"1", true},     {"0", L"0", false},   {"missing", nullptr, false},
      {"empty", L"", false}, {"01", L"01", false}, {"yes", L"yes", false},
  };
  // Limited to this thread, so windows of other threads are not seen.
  const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &RecordTopMostRequests, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PreferencesSandbox::Clear();
    if (c.stored) SetRawText(pref::TopMost, c.stored);
    // Emptied just before the load, so the list compared below holds this window's requests alone.
    topMostRequests.clear();
    frmAbout window;
    window.Load(main.hwnd());
    EXPECT_EQ(IsTopMost(window.hwnd()), c.topMost);
    // The list must hold exactly one request: a second one, or none when the preference is off,
    // fails.
    EXPECT_EQ(topMostRequests, std::vector<HWND>{c.topMost ? HWND_TOPMOST : HWND_NOTOPMOST});
  }
  // The checks in the loop are EXPECTs, which do not leave the test, so a failed case still gets
  // here and the hook does not outlast the test.
  UnhookWindowsHookEx(hook);
}

TEST_F(AboutWindow, ShowingIsModalAndEachShowingLoadsAfresh) {
  // The starting values of ownerEnabled, versionLabel and closedByEnter are those that fail the
  // checks, so a probe that never ran cannot pass for a good showing.
  struct Seen {
    bool ownerEnabled = true;
    bool topMost = false;
    HWND versionLabel = nullptr;
    bool closedByEnter = false;
  };
  // Counted before the first showing and compared after the second, so fonts left behind by either
  // would show.
  const int fontsBefore = LiveHandleCount(HandleKind::Font);
  const auto showAndPressEnter = [this] {
    Seen seen;
    ShowAboutWindowAnd(main.hwnd(), [&](HWND shown) {
      seen.ownerEnabled = IsWindowEnabled(main.hwnd());
      seen.topMost = IsTopMost(shown);
      seen.versionLabel = FindChildWithText(shown, L"2.4.0 сборка 132");
      // The key is posted and pumped inside the probe, while the modal loop is still on the stack.
      // Afterwards `shown` may be a dead handle, good only for IsWindow.
      PostKey(GetFocus(), VK_RETURN);
      PumpMessagesFor(100);
      seen.closedByEnter = !IsWindow(shown);
    });
    return seen;
  };

  SetRawText(pref::TopMost, L"1");
  const Seen first = showAndPressEnter();
  SetRawText(pref::TopMost, L"0");
  const Seen second = showAndPressEnter();

  for (const Seen& seen : {first, second}) {
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_NE(seen.versionLabel, nullptr);
    EXPECT_TRUE(seen.closedByEnter);
  }
  EXPECT_TRUE(first.topMost);
  EXPECT_FALSE(second.topMost) << "TopMost is read again at the second showing";
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
  EXPECT_EQ(FindAboutWindow(), nullptr) << "destroyed on close";
  EXPECT_EQ(LiveHandleCount(HandleKind::Font), fontsBefore) << "the About window's fonts went with it";
}

// The fixed part of the program's own version resource, found by its signature.
const VS_FIXEDFILEINFO* FixedVersionInfo() {
  const HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  if (!resource) return nullptr;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
  const DWORD size = SizeofResource(nullptr, resource);
  // The structure lies on a DWORD boundary, so steps of 4 bytes cannot miss it. The condition
  // keeps the whole 52-byte structure inside the resource: with 60 bytes, offsets 0, 4 and 8 are
  // tried.
  for (DWORD offset = 0; offset + sizeof(VS_FIXEDFILEINFO) <= size; offset += sizeof(DWORD)) {
    const auto* info = reinterpret_cast<const VS_FIXEDFILEINFO*>(bytes + offset);
    if (info->dwSignature == VS_FFI_SIGNATURE) return info;
  }
  return nullptr;
}

TEST(VersionResource, CarriesTheNumbersTheAboutWindowShows) {
  const VS_FIXEDFILEINFO* info = FixedVersionInfo();
  ASSERT_NE(info, nullptr);
  // MAKELONG takes the low word first, so this is major 2, minor 4, and the next line is 0 in the
  // high word and build 132 in the low. The text is then made from 2, 4 and 132.
  EXPECT_EQ(info->dwFileVersionMS, static_cast<DWORD>(MAKELONG(4, 2)));
  EXPECT_EQ(info->dwFileVersionLS, static_cast<DWORD>(MAKELONG(132, 0)));
  EXPECT_EQ(VersionText(HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionLS)),
            ProgramVersionText());
}

}  // namespace
