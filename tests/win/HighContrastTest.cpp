#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "about/frmAbout.h"
#include "details/frmFontDetails.h"
#include "fonts/core/FontDetails.h"
#include "fonts/frmOwnText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "progress/frmProgress.h"
#include "support/MainWindowFixture.h"
#include "support/SystemColourScheme.h"
#include "support/TestWindows.h"
#include "win/DesktopServices.h"
#include "win/Drawing.h"
#include "win/Handles.h"
#include "win/SystemColours.h"

namespace al = about_layout;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kNavy = RGB(0, 0, 128);
constexpr COLORREF kSeparatorShade = RGB(216, 210, 189);
constexpr COLORREF kProgressColour = 16170835;

// The About window's labels and their looks, as the design lists them.
enum class Look { Heading, Link, Plain };
struct AboutLabel {
  al::LabelIndex index;
  Look look;
};
constexpr AboutLabel kAboutLabels[] = {
    {al::Label6, Look::Heading},    {al::Label12, Look::Plain},      {al::lblVersion, Look::Plain},
    {al::Label13, Look::Plain},     {al::lblCopyright, Look::Plain}, {al::Label5, Look::Plain},
    {al::lblQuestions, Look::Link}, {al::lblQuestions2, Look::Link}, {al::Label4, Look::Plain},
    {al::lblUpdate, Look::Link},    {al::Label1, Look::Heading},     {al::Label9, Look::Plain},
};
static_assert(std::size(kAboutLabels) == al::kLabelCount, "every label of the window");

// A text control as it paints itself: its background and how strongly its text stands out from it.
struct PaintedText {
  ClientImage image;
  COLORREF background;
  double strongest;
  bool Shows(COLORREF colour) const { return image.count(colour) > 0; }
};

PaintedText PaintText(HWND control) {
  PaintedText painted{CaptureClient(control)};
  painted.background = CommonestColour(painted.image.pixels);
  painted.strongest = StrongestContrast(painted.image.pixels, painted.background);
  return painted;
}

// The colour a window erases its background to, seen where its children leave it uncovered.
COLORREF ErasedColour(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  void* bits = nullptr;
  const UniqueBitmap bitmap(CreateTopDownBitmap(dc.get(), {client.right, client.bottom}, &bits));
  const ScopedSelect select(dc.get(), bitmap.get());
  SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
  return GetPixel(dc.get(), client.right - 1, client.bottom - 1);
}

// The colour most of a surface's own pixels on the screen have: those its visible children leave uncovered.
COLORREF ShownSurfaceColour(HWND surface) {
  std::vector<RECT> children;
  for (HWND child = GetWindow(surface, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) children.push_back(RectInParent(child));
  const ClientImage shown = ShownClient(surface);
  std::vector<COLORREF> own;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const POINT point{x, y};
      if (std::none_of(children.begin(), children.end(), [point](const RECT& r) { return PtInRect(&r, point); }))
        own.push_back(shown.at(x, y));
    }
  }
  return CommonestColour(own);
}

using HighContrast = MainWindowTest;

// Without the high-contrast setting the designed colours stay wherever they read, and only those that
// would not give way: on the standard colours nothing changes; on High Contrast Black's colours the
// headings (dark grey on black) take the window text and the links (navy on black) the hot light, while
// the rules, separators and the progress window's fixed white keep their designed look.
TEST_F(HighContrast, TextsGiveWayOnlyWhereTheyWouldNotRead) {
  struct Case {
    const char* label;
    const std::vector<SystemColour>* scheme;  // nullptr: the standard colours
    COLORREF heading, link;
  };
  // A tinted surface on which the designed colours still read: a text drawn with an opaque box would
  // show the box's white there.
  const std::vector<SystemColour> tinted{{COLOR_HIGHLIGHTTEXT, RGB(255, 244, 214)}};
  const Case cases[] = {
      {"standard colours", nullptr, RGB(64, 64, 64), kNavy},
      {"High Contrast Black's colours", &HighContrastBlack(), kWhite, RGB(255, 255, 0)},
      {"a tinted surface", &tinted, RGB(64, 64, 64), kNavy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<ScopedSystemColours> colours;
    if (c.scheme) colours.emplace(*c.scheme);
    const COLORREF surface = GetSysColor(COLOR_HIGHLIGHTTEXT);
    SetRawText(pref::ShowToolBar, L"1");
    LoadWindow();

    for (const HWND heading : {window->Label6(), window->Label1()}) {
      const PaintedText painted = PaintText(heading);
      EXPECT_EQ(painted.background, surface);
      EXPECT_TRUE(painted.Shows(c.heading));
      EXPECT_GE(painted.strongest, contrast::kLegibleText);
      if (surface != kWhite && c.heading != kWhite) EXPECT_FALSE(painted.Shows(kWhite)) << "no box behind the text";
    }
    EXPECT_GT(CaptureClient(window->picMain()).count(colour::kLightGrey), 0u) << "the dotted rules";
    EXPECT_EQ(CaptureClient(window->picLineMainMenu()).at(0, 0), kSeparatorShade);
    EXPECT_EQ(CaptureClient(window->picLineToolBar()).at(0, 0), kSeparatorShade);
    EXPECT_EQ(ErasedColour(window->hwnd()), surface);

    frmAbout about;
    about.Load(window->hwnd());
    for (const AboutLabel& label : kAboutLabels) {
      SCOPED_TRACE(label.index);
      const PaintedText painted = PaintText(about.label(label.index));
      EXPECT_EQ(painted.background, surface);
      EXPECT_GE(painted.strongest, contrast::kLegibleText);
      if (surface != kWhite && c.heading != kWhite) EXPECT_FALSE(painted.Shows(kWhite)) << "no box behind the text";
      if (label.look != Look::Plain) {
        EXPECT_TRUE(painted.Shows(label.look == Look::Heading ? c.heading : c.link));
      }
    }
    EXPECT_GT(CaptureClient(about.picAbout()).count(colour::kLightGrey), 0u) << "the dotted rules";
    EXPECT_EQ(ErasedColour(about.hwnd()), surface);
    about.Unload();

    frmProgress progress;
    progress.Show(window->hwnd(), nullptr);
    const PaintedText info = PaintText(progress.lblInfo());
    EXPECT_EQ(info.background, kWhite);
    EXPECT_TRUE(info.Shows(kBlack));
    EXPECT_EQ(ErasedColour(progress.hwnd()), kWhite);
    window.reset();
  }
}

// High contrast sends every part to the system's colours, even where the designed ones would read: the
// scheme here keeps the highlighted-text colour white.
class HighContrastOn : public MainWindowTest {
 protected:
  void SetUp() override { desktop.highContrast = true; }
  ScopedSystemColours colours{OwnHighContrastScheme()};
  const contrast::SystemColours system = CurrentScheme().system;
};

TEST_F(HighContrastOn, MainWindowSurfacesHeadingsRulesAndSeparators) {
  SetRawText(pref::ShowToolBar, L"1");
  LoadWindow();
  const ClientImage area = CaptureClient(window->picMain());
  EXPECT_EQ(CommonestColour(area.pixels), system.window);
  EXPECT_GT(area.count(system.windowText), 0u) << "the dotted rules";
  EXPECT_EQ(area.count(colour::kLightGrey), 0u);
  EXPECT_EQ(CommonestColour(CaptureClient(window->picToolBar()).pixels), system.window);
  EXPECT_EQ(ErasedColour(window->hwnd()), system.window);
  for (const HWND separator : {window->picLineMainMenu(), window->picLineToolBar()}) {
    const ClientImage line = CaptureClient(separator);
    EXPECT_EQ(line.at(0, 0), system.windowText);
    EXPECT_EQ(line.at(line.width - 1, 0), system.windowText);
    EXPECT_EQ(line.at(0, line.height - 1), system.window);
    // Taller, as at 192 DPI and above: the shaded row takes the upper half.
    RECT place = RectInParent(separator);
    MoveWindow(separator, place.left, place.top, place.right - place.left, 6, FALSE);
    const ClientImage tall = CaptureClient(separator);
    EXPECT_EQ(tall.at(0, 2), system.windowText);
    EXPECT_EQ(tall.at(0, 3), system.window);
  }
  for (const HWND heading : {window->Label6(), window->Label1()}) {
    const PaintedText painted = PaintText(heading);
    EXPECT_EQ(painted.background, system.window);
    EXPECT_TRUE(painted.Shows(system.windowText));
    EXPECT_FALSE(painted.Shows(RGB(64, 64, 64)));
  }
}

TEST_F(HighContrastOn, AboutWindowSurfacesTextsLinksAndRules) {
  LoadWindow();
  frmAbout about;
  about.Load(window->hwnd());
  const ClientImage panel = CaptureClient(about.picAbout());
  EXPECT_EQ(CommonestColour(panel.pixels), system.window);
  EXPECT_GT(panel.count(system.windowText), 0u) << "the dotted rules";
  EXPECT_EQ(panel.count(colour::kLightGrey), 0u);
  EXPECT_EQ(ErasedColour(about.hwnd()), system.window);
  for (const AboutLabel& label : kAboutLabels) {
    SCOPED_TRACE(label.index);
    const PaintedText painted = PaintText(about.label(label.index));
    EXPECT_EQ(painted.background, system.window);
    EXPECT_TRUE(painted.Shows(label.look == Look::Link ? system.hotLight : system.windowText));
  }
}

TEST_F(HighContrastOn, OwnTextEditorSurfaceLabelAndBox) {
  LoadWindow();
  frmOwnText editor;
  editor.Load(window->hwnd(), L"Пример");
  EXPECT_EQ(ErasedColour(editor.hwnd()), system.window);
  const PaintedText label = PaintText(editor.lblText());
  EXPECT_EQ(label.background, system.window);
  EXPECT_TRUE(label.Shows(system.windowText));
  EXPECT_GE(label.strongest, contrast::kLegibleText);
  const PaintedText box = PaintText(editor.txtText());
  EXPECT_EQ(box.background, system.window);
  EXPECT_TRUE(box.Shows(system.windowText));
}

TEST_F(HighContrastOn, DetailsWindowSurfaceListAndLink) {
  LoadWindow();
  FontDetails face;
  face.fullName = L"FV Sample";
  face.licenseUrl = L"https://example.org/licence";
  const std::vector<DetailRow> rows = DetailRows(face);
  ASSERT_TRUE(rows[3].isLink);
  frmFontDetails details(rows);
  details.Load(window->hwnd());
  PumpMessagesFor(50);
  EXPECT_EQ(ErasedColour(details.hwnd()), system.window);
  RECT link{};
  ListView_GetItemRect(details.lvwDetails(), 3, &link, LVIR_BOUNDS);
  const ClientImage row = ShownClient(details.lvwDetails()).cropped(link);
  EXPECT_EQ(CommonestColour(row.pixels), system.window);
  EXPECT_GT(row.count(system.hotLight), 0u);
  EXPECT_EQ(row.count(kNavy), 0u);
}

TEST_F(HighContrastOn, ProgressWindowFrameMessageAndBar) {
  TestHost owner;
  frmProgress progress;
  progress.Show(owner.hwnd(), nullptr);
  progress.progressBar().SetValue(45);
  EXPECT_EQ(ErasedColour(progress.hwnd()), system.window);
  const ClientImage frame = CaptureClient(progress.Frame1());
  EXPECT_EQ(CommonestColour(frame.pixels), system.window);
  EXPECT_EQ(frame.at(0, 0), system.windowText) << "its edge a plain line";
  EXPECT_EQ(frame.at(frame.width - 1, frame.height - 1), system.windowText);
  const PaintedText info = PaintText(progress.lblInfo());
  EXPECT_EQ(info.background, system.window);
  EXPECT_TRUE(info.Shows(system.windowText));

  const ClientImage strip = CaptureClient(progress.progressBar().picStatus());
  EXPECT_EQ(strip.at(0, 0), system.highlight);
  EXPECT_EQ(strip.at(strip.width - 1, 0), system.window);
  EXPECT_EQ(strip.count(kProgressColour), 0u);
}

// The user switches the scheme while the program runs: the system tells the top-level windows, and
// they draw everything again in the new colours, their controls included.
TEST_F(HighContrast, ASchemeSwitchedWhileRunningRedrawsAtOnce) {
  LoadWindow();
  TestHost owner;
  frmProgress progress;
  progress.Show(owner.hwnd(), nullptr);
  progress.progressBar().SetValue(45);
  ASSERT_EQ(CaptureClient(progress.progressBar().picStatus()).at(0, 0), kProgressColour);
  PumpMessagesFor(50);

  desktop.highContrast = true;
  ScopedSystemColours colours(OwnHighContrastScheme());
  const contrast::SystemColours system = CurrentScheme().system;
  EXPECT_EQ(CaptureClient(progress.progressBar().picStatus()).at(0, 0), system.highlight)
      << "the progress bar, a control inside the progress window, was told";
  EXPECT_EQ(window->preview().backColour(), system.window) << "the viewer's default background";
  EXPECT_EQ(window->preview().textColour(), system.windowText);
  EXPECT_EQ(PaintText(window->Label6()).background, system.window);
  EXPECT_FALSE(ReadPreference(pref::BackColor)) << "nothing written";
  EXPECT_FALSE(ReadPreference(pref::FontColor));
}

// Turning high contrast on or off changes a setting rather than the colours: the windows hear of it by
// WM_SETTINGCHANGE alone.
TEST_F(HighContrast, TurningHighContrastOnOrOffRedrawsAtOnce) {
  ScopedSystemColours colours(OwnHighContrastScheme());
  const contrast::SystemColours system = CurrentScheme().system;
  LoadWindow();
  frmAbout about;
  about.Load(window->hwnd());
  TestHost owner;
  frmProgress progress;
  progress.Show(owner.hwnd(), nullptr);
  progress.progressBar().SetValue(45);
  PumpMessagesFor(50);
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    desktop.highContrast = on;
    for (const HWND topLevel : {window->hwnd(), about.hwnd(), progress.hwnd()})
      SendMessageW(topLevel, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    PumpMessagesFor(50);
    // On the screen, as their own painting left them: the system's window colour, or the designed white.
    for (const HWND surface : {window->picMain(), about.picAbout(), progress.Frame1()})
      EXPECT_EQ(ShownSurfaceColour(surface), on ? system.window : kWhite) << "painted again";
    EXPECT_EQ(window->preview().backColour(), on ? system.window : kWhite);
    EXPECT_EQ(CaptureClient(window->lblBackColor().hwnd()).at(1, 1), on ? system.window : kWhite);
    EXPECT_EQ(CaptureClient(progress.progressBar().picStatus()).at(0, 0), on ? system.highlight : kProgressColour);
  }
}

// The windows hear of every change of a setting; only one that may concern the colours repaints them.
TEST_F(HighContrast, OnlyASettingThatMayConcernColoursRepaints) {
  ScopedSystemColours colours(OwnHighContrastScheme());
  const COLORREF highContrastWindow = CurrentScheme().system.window;
  LoadWindow();
  PumpMessagesFor(100);         // painted as loaded
  desktop.highContrast = true;  // turned on, and the windows not yet told
  const struct {
    const char* label;
    WPARAM action;
    const wchar_t* area;
    bool repaints;
  } changes[] = {
      {"the locale", 0, L"intl", false},
      {"the wallpaper", SPI_SETDESKWALLPAPER, nullptr, false},
      {"the window metrics", SPI_SETNONCLIENTMETRICS, L"WindowMetrics", false},
      {"the colour set", 0, L"ImmersiveColorSet", true},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.label);
    SendMessageW(window->hwnd(), WM_SETTINGCHANGE, change.action, reinterpret_cast<LPARAM>(change.area));
    PumpMessagesFor(50);
    EXPECT_EQ(window->preview().backColour(), change.repaints ? highContrastWindow : kWhite);
    EXPECT_EQ(ShownSurfaceColour(window->picMain()), change.repaints ? highContrastWindow : kWhite);
  }
}

// The real desktop reads the system's setting. Wine keeps it off and refuses to turn it on, so only that
// side can be seen here; the windows' answers to both sides are held above through the recording desktop.
TEST(HighContrastSetting, TheDesktopSaysOffWhileTheSystemsSettingIsOff) {
  HIGHCONTRASTW setting{sizeof(setting)};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0));
  ASSERT_EQ(setting.dwFlags & HCF_HIGHCONTRASTON, 0u);
  DesktopServices real;
  EXPECT_FALSE(real.HighContrastOn());
}

}  // namespace
