#include "app/frmMain.h"

#include <uxtheme.h>

#include <utility>

#include "app/FontListMenu.h"
#include "app/MainWindowPosition.h"
#include "app/core/HandedFiles.h"
#include "app/core/ListHeading.h"
#include "app/core/MainLayout.h"
#include "app/core/StartupRules.h"
#include "commands/ShortcutHook.h"
#include "commands/core/CommandCatalogue.h"
#include "core/ProgramIdentity.h"
#include "core/WindowClasses.h"
#include "details/frmFontDetails.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "resources/resource.h"
#include "win/Controls.h"
#include "win/DesktopServices.h"
#include "win/Drawing.h"
#include "win/DroppedFiles.h"
#include "win/Failure.h"
#include "win/Geometry.h"
#include "win/ProgramFolder.h"
#include "win/StartupTrace.h"
#include "win/SystemColours.h"
#include "win/TabNavigation.h"
#include "win/TextLine.h"
#include "win/TopMost.h"

namespace ml = main_layout;

namespace {
constexpr wchar_t kCaption[] = FV_WIDE_TEXT(FV_FILE_DESCRIPTION);
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Files dropped on it are opened: the style is what DragAcceptFiles sets, without loading the shell.
constexpr DWORD kFrameExStyle = WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES;
constexpr int kBackgroundColour = COLOR_HIGHLIGHTTEXT;

frmMain* liveInstance = nullptr;

frmMain::LoadObserver& LoadObserverSlot() {
  static frmMain::LoadObserver observer;
  return observer;
}
}  // namespace

frmMain::frmMain() : fontSource_(installedFonts_) {}
frmMain::frmMain(FontSource& fonts) : fontSource_(fonts) {}
frmMain::~frmMain() {
  if (liveInstance == this) liveInstance = nullptr;
  DestroyDetached();
}

HWND frmMain::VisibleInstance() {
  return liveInstance && IsWindowVisible(liveInstance->hwnd()) ? liveInstance->hwnd() : nullptr;
}

void frmMain::SetLoadObserverForTesting(LoadObserver observer) { LoadObserverSlot() = std::move(observer); }

std::wstring frmMain::ChosenFace() const { return fontList_->ChosenFace(); }

void frmMain::ShowChosenFaceDetails() { ShowFontDetailsWindow(hwnd(), ChosenFace(), fontList_->ChosenFaceFile()); }

void frmMain::OnDropFiles(HDROP drop) { OpenFontFiles(DroppedFiles(drop).Paths()); }

// Another copy's files are taken only when they are exactly what it packs, and opened once the copy that
// sent them no longer waits: a refusal's message box would hold it.
bool frmMain::OnCopyData(HWND, const COPYDATASTRUCT& data) {
  if (data.dwData != kHandedFilesTag) return false;
  const auto paths = UnpackHandedFiles(static_cast<const uint8_t*>(data.lpData), data.cbData);
  if (!paths) return false;
  handedFiles_.insert(handedFiles_.end(), paths->begin(), paths->end());
  PostMessageW(hwnd(), kOpenHandedFilesMessage, 0, 0);
  return true;
}

LRESULT frmMain::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kOpenHandedFilesMessage) return TopLevelWindow::OnOtherMessage(message, wParam, lParam);
  if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
  SetForegroundWindow(hwnd());
  OpenFontFiles(std::exchange(handedFiles_, {}));
  return 0;
}

void frmMain::OpenFontFiles(const std::vector<std::wstring>& paths) {
  const std::vector<RefusedFile> refused = fontList_->OpenFiles(paths).refused;
  if (!refused.empty()) Desktop().ShowMessage(hwnd(), RefusalMessage(refused), kProgramTitle, MB_OK | MB_ICONWARNING);
}

CommandBarControl& frmMain::CommandBar(int index) { return index == 0 ? commandBar0_ : commandBar1_; }

void frmMain::Create() {
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FONTVIEWER));
  CreateFrame({{window_class::kMain, 0, nullptr, icon}, kFrameExStyle, kFrameStyle, kCaption}, nullptr, CW_USEDEFAULT,
              CW_USEDEFAULT);
  liveInstance = this;
  TraceStep("main window created");
  CreateControls();
  fontList_ = std::make_unique<FontList>(lstFontName_, hwnd(), fontSource_);
  preview_ = std::make_unique<Preview>(
      Preview::Controls{hwnd(), kTimerColor, &txtViewer_, fontList_.get(), &lblFontColor_, &lblBackColor_},
      [this](const TextSet& set) { return IsMenuItemChecked(RowOf(set).key); },
      [this] { return IsMenuItemChecked(FirstRowOf(CommandAction::OwnText).key); }, dpi());
  fontList_->SetSelectionHandler([this] { preview_->ShowSelectedFont(); });
  fontList_->SetShownChangeHandler([this] { ShowListHeading(); });
  // As high as the toolbar strip's first state, shown, makes it: a shown toolbar restored resizes nothing.
  SizeClientWidthAndOuterHeightToTwips(ml::kClientWidth, ml::kOuterHeightWithToolbar);
  LayOut();
  TraceStep("controls created");
}

// The fonts at this window's DPI, given to the controls before the old ones go, so that no control
// is ever left holding a deleted font.
void frmMain::ApplyFonts() {
  UniqueFont heading = CreateDesignFont(kHeadingFont, dpi());
  UniqueFont standard = CreateDesignFont(kDefaultWindowFont, dpi());
  label6_.SetFont(heading.get());
  label1_.SetFont(heading.get());
  lstFontName_.SetFont(standard.get());
  txtViewer_.SetFont(standard.get());
  findLine_.SetFont(standard.get());
  headingFont_ = std::move(heading);
  defaultFont_ = std::move(standard);
}

void frmMain::CreateControls() {
  const auto onButtonClick = [this](int index, const Button& button) { OnButtonClick(index, button); };
  commandBar0_.Create(hwnd(), 0, commandLists_, onButtonClick, dpi());
  picLineMainMenu_.Create(hwnd(), IDB_LINE_SEPARATOR);
  picToolBar_.Create(hwnd(), kBackgroundColour, true);
  commandBar1_.Create(picToolBar_.hwnd(), 1, commandLists_, onButtonClick, dpi());
  picLineToolBar_.Create(picToolBar_.hwnd(), IDB_LINE_SEPARATOR);
  picMain_.Create(hwnd(), kBackgroundColour, {ml::kCaptionRule, ml::kListViewerRule}, dpi());

  // Each caption just before its control, which screen readers name after it; the tab order stays list, viewer.
  const HWND area = picMain_.hwnd();
  label6_.Create(area, {L"STATIC", ml::kListCaptionText, SS_CENTER | SS_NOPREFIX});
  lstFontName_.Create(area, kFontListControl);
  lstFontName_.SetContextMenuHandler([this](POINT screen) { ShowFontListMenu(*this, lstFontName_, screen); });
  label1_.Create(area, {L"STATIC", ml::kViewerCaptionText, SS_CENTER | SS_NOPREFIX});
  txtViewer_.Create(area, kViewerControl);
  LetTabMoveOn(txtViewer_.hwnd());
  for (Label* caption : {&label6_, &label1_})
    caption->SetColours([this, caption](HDC dc) { return CaptionColours(caption->hwnd(), dc); });
  txtViewer_.SetColours([this](HDC dc) { return preview_->ViewerColours(dc); });
  // The holders lie under the list, which covers them.
  lblFontColor_.Create(area);
  lblBackColor_.Create(area);
  // Last of the area's children: the list's caption stays just before the list, and the viewer the
  // first edit box.
  findLine_.Create(area, ml::kFindLineName);
  findLine_.SetTextChangeHandler([this] { OnFindTextChange(); });
  findLine_.SetKeyHandler([this](UINT key) { return OnFindLineKey(key); });

  ApplyFonts();
}

void frmMain::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int dpi = this->dpi();
  const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
  const auto tops = ml::StackDocked(IsStripShown());

  // The docked strips span the client area, whose width the frame decides.
  const auto docked = [&](int topTwips, int heightTwips, int right) {
    return Rect{0, px(topTwips), right, px(topTwips) + px(heightTwips)};
  };
  MoveTo(commandBar0_.hwnd(), docked(tops.menuBar, ml::kMenuBarHeight, width));
  MoveTo(picLineMainMenu_.hwnd(), docked(tops.menuLine, ml::kMenuLineHeight, px(ml::kSeparatorPictureWidth)));
  MoveTo(picToolBar_.hwnd(), docked(tops.toolbarStrip, ml::kToolbarStripHeight, width));
  MoveTo(picMain_.hwnd(), docked(tops.workingArea, ml::kWorkingAreaHeight, width));

  MoveTo(commandBar1_.hwnd(), ml::kToolbar, dpi);
  MoveTo(picLineToolBar_.hwnd(), ml::kToolbarLine, dpi);
  MoveTo(label6_.hwnd(), ml::kListCaption, dpi);
  MoveTo(label1_.hwnd(), ml::kViewerCaption, dpi);
  MoveTo(lstFontName_.hwnd(), FontListPlace(), dpi);
  MoveTo(findLine_.hwnd(), ml::kFindLine, dpi);
  MoveTo(txtViewer_.hwnd(), ml::kViewer, dpi);
  MoveTo(lblFontColor_.hwnd(), ml::kFontColourHolder, dpi);
  MoveTo(lblBackColor_.hwnd(), ml::kBackColourHolder, dpi);
}

// The strip's own flag: IsWindowVisible also asks the parents, which are hidden while loading.
bool frmMain::IsStripShown() const { return (GetWindowLongPtrW(picToolBar_.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }

// A frame that already has the height keeps its size: resizing one costs the system a new window surface.
void frmMain::SetOuterHeight(int twips) {
  const Rect outer = WindowRectOf(hwnd());
  const int height = TwipsToPixels(twips, dpi());
  if (outer.height() == height) return;
  PlaceFrame(hwnd(), std::nullopt, Size{outer.width(), height});
}

void frmMain::RunLoadStep(LoadStep step, const std::function<void()>& body) {
  // Closed among the messages that the start-up read lets run: the later steps have no window left.
  if (!hwnd()) return;
  if (LoadObserverSlot()) LoadObserverSlot()(step);
  body();
}

void frmMain::Load() {
  Create();
  RunLoadStep(LoadStep::BuildCommandBars,
              [this] { BuildCommandBars(commandBar0_, commandBar1_, commandImages_, ProgramFolder(), dpi()); });
  TraceStep("command bars built");
  RunLoadStep(LoadStep::RestoreViewerColors, [this] { preview_->RestoreViewerColors(); });
  RunLoadStep(LoadStep::RestoreToolbar, [this] { ApplyToolbarVisibility(RestoreMark(CommandAction::Toolbar)); });
  RestoreCheckMarks();
  RunLoadStep(LoadStep::Show, [this] {
    ShowWindow(hwnd(), SW_SHOW);
    UpdateWindow(hwnd());
    TraceStep("main window shown");
  });
  RunLoadStep(LoadStep::ShowStartupPreview,
              [this] { preview_->ShowStartupPreview([this] { fontList_->LoadFontList(hwnd()); }); });
  TraceStep("preview shown");
  RunLoadStep(LoadStep::RestoreOnTop, [this] { ApplyTopMost(hwnd(), RestoreMark(CommandAction::OnTop)); });
  TraceStep("top-most step");
}

// The item of a single-row action gets the mark its stored value ("1") says, which it gives back.
bool frmMain::RestoreMark(CommandAction action) {
  const CommandRow& item = FirstRowOf(action);
  const bool on = IsText(ReadPreference(item.setting), pref::kOn);
  SetMenuItemChecked(item.key, on);
  return on;
}

// The size and text marks, the position, then the settings marks.
void frmMain::RestoreCheckMarks() {
  RunLoadStep(LoadStep::MarkFontSize, [this] {
    for (const CommandRow& row : kCommandTable)
      if (row.fontSize && IsText(ReadPreference(row.setting), row.fontSize)) SetMenuItemChecked(row.key, true);
  });
  RunLoadStep(LoadStep::MarkTextSets, [this] {
    for (const CommandRow& row : kCommandTable)
      if (row.textSet && IsText(ReadPreference(row.setting), pref::kOn)) SetMenuItemChecked(row.key, true);
    RestoreMark(CommandAction::OwnText);
  });
  RunLoadStep(LoadStep::RestorePosition, [this] { RestorePosition(); });
  RunLoadStep(LoadStep::MarkSettings, [this] {
    for (const CommandRow& row : kCommandTable)
      if (row.action == CommandAction::Setting && IsNumberOne(ReadPreference(row.setting)))
        SetMenuItemChecked(row.key, true);
    // Before the start-up read, which then asks its faces as part of the read.
    fontList_->SetCyrillicOnly(RestoreMark(CommandAction::CyrillicOnly), nullptr);
  });
}

void frmMain::RestorePosition() {
  if (const std::optional<Point> saved = SavedMainWindowPosition(hwnd(), dpi()))
    PlaceFrame(hwnd(), *saved);
  else
    CentreOver(PrimaryScreen(), PrimaryScreen());
}

void frmMain::Unload() {
  if (unloading_) return;
  unloading_ = true;
  if (IsText(ReadPreference(pref::SaveSize), pref::kOn)) SaveMainWindowPosition(hwnd());
  WriteStartupTrace();
  Desktop().EndProcess(0);
  // Only reached when a test stands in for the end of the process.
  DestroyWindow(hwnd());
}

void frmMain::OnButtonClick(int, const Button& button) {
  RunReportingFailures([&] { HandleButtonClick(button, *this); });
}

void frmMain::SetMenuItemChecked(const std::wstring& key, bool checked) {
  commandBar0_.Buttons().Item(key).SetChecked(checked);
}

bool frmMain::IsMenuItemChecked(const std::wstring& key) const { return commandBar0_.Buttons().Item(key).Checked(); }

void frmMain::ApplyToolbarVisibility(bool on) {
  SetOuterHeight(on ? ml::kOuterHeightWithToolbar : ml::kOuterHeightWithoutToolbar);
  // The layout depends on the strip's own flag and the client's width, which the height leaves alone.
  if (IsStripShown() == on) return;
  ShowWindow(picToolBar_.hwnd(), on ? SW_SHOW : SW_HIDE);
  LayOut();
}

// The line's own flag, as the strip's: the window itself is hidden while loading.
bool frmMain::IsFindLineOpen() const { return (GetWindowLongPtrW(findLine_.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }

// Closed, the list stands exactly where it is designed to; open, it gives the line its top.
const TwipsRect& frmMain::FontListPlace() const {
  return IsFindLineOpen() ? ml::kFontListUnderFindLine : ml::kFontList;
}

// Only the list's place depends on the line: the other controls, each moved to where it stands, would
// cost a round of messages each for nothing. What the line and the list uncover is drawn once, at the
// next paint: at once, the working area (which clips its children) would draw the list's frame and scroll
// bar when the line goes, and again when the list has moved.
void frmMain::ShowFindLine(bool shown) {
  if (IsFindLineOpen() == shown) return;
  ShowLeavingErase(findLine_.hwnd(), shown);
  MoveLeavingErase(lstFontName_.hwnd(), FontListPlace(), dpi());
}

void frmMain::OpenFindLine() {
  ShowFindLine(true);
  SetFocus(findLine_.hwnd());
  findLine_.SelectAll();
}

void frmMain::CloseFindLine() {
  if (!IsFindLineOpen()) return;
  ShowFindLine(false);
  // The last backspace has emptied it already: setting the text again would notify its change once more.
  if (!findLine_.Text().empty()) findLine_.SetText(L"");
  fontList_->SetFindText(L"");
  SetFocus(lstFontName_.hwnd());
}

// Text set from outside opens the line, so that what filters the list is always in view.
void frmMain::OnFindTextChange() {
  const std::wstring text = findLine_.Text();
  fontList_->SetFindText(text);
  if (text.empty())
    CloseFindLine();
  else
    ShowFindLine(true);
}

bool frmMain::OnFindLineKey(UINT key) {
  switch (key) {
    case VK_DOWN:
      fontList_->MoveChoice(1);
      return true;
    case VK_UP:
      fontList_->MoveChoice(-1);
      return true;
    case VK_RETURN:
      SetFocus(lstFontName_.hwnd());
      return true;
    case VK_ESCAPE:
      CloseFindLine();
      return true;
    default:
      return false;
  }
}

// The long heading where it fits the designed width at this DPI, the short one otherwise.
void frmMain::ShowListHeading() {
  const ListHeading heading = ListHeadingText(fontList_->ShownCount(), fontList_->TotalCount(), fontList_->Filtered());
  const WindowDC dc(label6_.hwnd());
  const ScopedSelect font(dc.get(), headingFont_.get());
  const bool fits = TextLine(dc.get(), heading.full).size().cx <= TwipsToPixels(ml::kListCaption.width, dpi());
  SetWindowTextW(label6_.hwnd(), (fits ? heading.full : heading.brief).c_str());
}

COLORREF frmMain::SurfaceColour() const { return GetSysColor(kBackgroundColour); }

// Transparent captions: the working area's own drawing (the dotted rule) shows through.
HBRUSH frmMain::CaptionColours(HWND caption, HDC dc) const {
  DrawThemeParentBackground(caption, dc, nullptr);
  const COLORREF background = CurrentColourOf(contrast::Part::Surface, SurfaceColour());
  SetTextColor(dc, CurrentColourOf(contrast::Part::Text, colour::kDarkGrey, background));
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void frmMain::OnDpiTaken() {
  picMain_.SetDpi(dpi());
  commandBar0_.SetDpi(dpi());
  commandBar1_.SetDpi(dpi());
  ApplyFonts();
  preview_->SetDpi(dpi());
  RebuildCommandImages(commandBar0_, commandBar1_, commandImages_, ProgramFolder(), dpi());
  LayOut();
  ShowListHeading();
}

// The viewer's default colours follow the new scheme, and everything repaints at once.
void frmMain::OnColoursChanged() {
  if (preview_) preview_->RestoreViewerColors();
  TopLevelWindow::OnColoursChanged();
}

void frmMain::OnClose() { Unload(); }

// The window itself has the keyboard: re-apply the text colour soon, and hand the keyboard on.
void frmMain::OnSetFocus() {
  preview_->ArmColourTimer();
  SetFocus(lastFocus_ && IsChild(hwnd(), lastFocus_) ? lastFocus_ : lstFontName_.hwnd());
}

void frmMain::OnTimer(UINT_PTR id) {
  if (id == kTimerColor) preview_->RefreshViewerColor();
}

void frmMain::OnActivate(UINT state, bool minimised, HWND other) {
  ForgetHeldAlt();
  if (state == WA_INACTIVE && IsChild(hwnd(), GetFocus())) lastFocus_ = GetFocus();
  TopLevelWindow::OnActivate(state, minimised, other);
}

// Alt and F10 alone enter the menu bar as the keyboard hook decides; every other system command
// (Alt+F4, the system menu, minimising) is the system's.
void frmMain::OnSystemCommand(UINT command, LPARAM detail) {
  if (!MenuBarTakesKeyboardMenu(hwnd(), command, detail)) Default();
}

bool frmMain::OnQueryEndSession() { return true; }

// The session ends with the program open: the same unload step as a close.
void frmMain::OnEndSession(bool ending) {
  if (ending) Unload();
}
