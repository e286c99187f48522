#include "progress/frmProgress.h"
#include "core/Colours.h"

#include <utility>

#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "progress/core/ProgressLayout.h"
#include "resources/resource.h"
#include "win/Controls.h"
#include "win/Drawing.h"
#include "win/Fonts.h"
#include "win/Geometry.h"
#include "win/StartupTrace.h"
#include "win/SystemColours.h"
#include "win/TopMost.h"

namespace pl = progress_layout;

namespace {
// Fixed dialog border without caption or system menu, hence no title bar; a tool window stays out of
// the taskbar whoever owns it. It takes no input, so it never takes activation from the window the user
// works in, neither when shown nor when clicked.
constexpr DWORD kFrameStyle = WS_POPUP | WS_DLGFRAME | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT | WS_EX_NOACTIVATE;

constexpr std::uint32_t kProgressColour = 16170835;  // light blue, &H00F6BF53&

// The progress bar as the window's definition saved it: its font and colour; the rest at defaults.
PropertyBag SavedProgressBar() {
  PropertyBag saved;
  saved.Write(L"font", kDefaultWindowFont, FontDescription{});
  saved.Write(L"progresscolor", kProgressColour, colour::kNavy);
  return saved;
}
}  // namespace

void WhiteFrame::Paint(HDC dc, const RECT& area) {
  const contrast::Scheme scheme = CurrentScheme();
  FillRect(dc, &area, DcBrush(dc, contrast::ColourOf(contrast::Part::Surface, colour::kWhite, scheme)));
  RECT edge = area;
  // The etched edge is drawn in the system's 3-D colours, which a high-contrast scheme may set to its
  // window colour: there the frame is one plain line.
  if (scheme.highContrast)
    FrameRect(dc, &edge, DcBrush(dc, contrast::ColourOf(contrast::Part::Line, GetSysColor(COLOR_BTNSHADOW), scheme)));
  else
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
}

frmProgress::~frmProgress() { DestroyDetached(); }

void frmProgress::Show(HWND owner, HWND mainWindow, const std::function<void(ProgressBar&)>& setUp) {
  const bool first = hwnd() == nullptr;
  if (first) {
    Create();
    Form_Load();
  }
  SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  if (first) {
    centredOver_ = owner ? owner : mainWindow;
    CentreOverWindow(centredOver_);
    TraceStep("progress window created");
  }
  if (setUp) setUp(progressBar_);
  ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
  TraceStep("progress window shown");
  UpdateWindow(hwnd());
  TraceStep("progress window painted");
}

void frmProgress::Hide() {
  if (!hwnd()) return;
  ShowWindow(hwnd(), SW_HIDE);
  TraceStep("progress window hidden");
  // Owned only while shown: a hidden top-most window still owned by the main window keeps the main
  // window from becoming top-most itself.
  SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, 0);
}

void frmProgress::Create() {
  CreateFrame({{window_class::kProgress}, kFrameExStyle, kFrameStyle, L""}, nullptr);
  CreateControls();
  ApplyFont();
  SizeClientToTwips(pl::kClientWidth, pl::kClientHeight);
  LayOut();
}

void frmProgress::CreateControls() {
  frame1_.Create(hwnd(), COLOR_WINDOW, true);
  image1_.Create(frame1_.hwnd(), IDB_PROGRESS_PICTURE);
  lblInfo_ = CreateControl(frame1_.hwnd(), {L"STATIC", pl::kInfoText, SS_LEFT | SS_NOPREFIX});
  progressBar_.Create(frame1_.hwnd(), dpi(), SavedProgressBar(), kDefaultWindowFont);
}

// The label gets its new font before the old one goes, so that it never holds a deleted font.
void frmProgress::ApplyFont() {
  UniqueFont font = CreateDesignFont(kDefaultWindowFont, dpi());
  SetControlFont(lblInfo_, font.get());
  font_ = std::move(font);
}

void frmProgress::LayOut() {
  MoveTo(frame1_.hwnd(), pl::kFrame1, dpi());
  MoveTo(image1_.hwnd(), pl::kImage1, dpi());
  MoveTo(lblInfo_, pl::kInfo, dpi());
  MoveTo(progressBar_.hwnd(), pl::kProgressBar, dpi());
}

COLORREF frmProgress::SurfaceColour() const { return colour::kWhite; }

// The wait message lies on the white frame, in black.
HBRUSH frmProgress::OnControlColour(HDC dc, HWND) {
  const COLORREF background = CurrentColourOf(contrast::Part::Surface, colour::kWhite);
  SetTextColor(dc, CurrentColourOf(contrast::Part::Text, colour::kBlack, background));
  SetBkMode(dc, TRANSPARENT);
  return DcBrush(dc, background);
}

// The window never takes the activation, and Wine would give it to the window still hidden here.
void frmProgress::Form_Load() {
  ApplyTopMost(hwnd(), IsText(ReadPreference(pref::TopMost), pref::kOn), Activation::Keep);
}

void frmProgress::CentreOverWindow(HWND window) {
  CentreOver(window ? WindowRectOf(window) : PrimaryScreen(), WorkAreaOf(window));
}

void frmProgress::OnDpiTaken() {
  progressBar_.SetDpi(dpi());
  SizeClientToTwips(pl::kClientWidth, pl::kClientHeight);
  ApplyFont();
  LayOut();
  RedrawWhole(hwnd());
  CentreOverWindow(IsWindow(centredOver_) ? centredOver_ : nullptr);
}

// Without a caption, the window goes by its wait message.
LRESULT frmProgress::OnGetObject(WPARAM flags, LPARAM objectId) {
  return accessible_.Answer(hwnd(), flags, objectId,
                            [this] { return new NamedClientAccessible(hwnd(), pl::kInfoText); });
}

void frmProgress::OnDestroy() { accessible_.Disconnect(); }
