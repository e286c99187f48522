#include "fonts/Preview.h"

#include <optional>

#include "core/Text.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/Fonts.h"

Preview::Preview(const Controls& controls, IsTicked isTicked, IsOwnTextTicked isOwnTextTicked, int dpi)
    : controls_(controls),
      isTicked_(std::move(isTicked)),
      isOwnTextTicked_(std::move(isOwnTextTicked)),
      fontName_(kDefaultWindowFont.face),
      pointSize_(kDefaultWindowFont.points),
      dpi_(dpi) {
  SetBackColour(backColour_);
}

std::wstring Preview::SelectedFontName() const { return controls_.fontList->ChosenFace(); }

std::wstring Preview::CaptionOf(const std::wstring& face) const {
  return ViewerCaption(face, ReadPreference(pref::ViewerText));
}

std::wstring Preview::CaptionOfSelectedFont() const { return CaptionOf(SelectedFontName()); }

void Preview::ShowCaptionOfSelectedFont() { SetViewerText(CaptionOfSelectedFont()); }

void Preview::ComposeViewerText() {
  std::optional<std::wstring> ownText;
  if (isOwnTextTicked_()) ownText = AsText(ReadPreference(pref::OwnText));
  WritePreference(pref::ViewerText, ComposeSample(isTicked_, ownText));
  ApplyViewerFontSize();
  SetViewerFontName(SelectedFontName());
  ShowCaptionOfSelectedFont();
}

// As soon as the system ticks: the colour comes after what the selection repaints.
constexpr UINT kColourTimerInterval = 1;

void Preview::ArmColourTimer() const {
  SetTimer(controls_.mainWindow, controls_.colourTimer, kColourTimerInterval, nullptr);
}

// The size and the name go into one font: the edit box lays its text out for each font it is given. The
// face is asked of the list once: each question is a round of messages to it.
void Preview::ShowSelectedFont() {
  ArmColourTimer();
  TakeViewerFontSize();
  const std::wstring face = SelectedFontName();
  SetViewerFontName(face);
  SetViewerText(CaptionOf(face));
}

void Preview::ApplyViewerFontSize() {
  if (TakeViewerFontSize()) RebuildFont();
}

bool Preview::TakeViewerFontSize() {
  const auto size = ViewerPointSize(ReadPreference(pref::FontSize));
  if (!size) return false;
  pointSize_ = *size;
  return true;
}

void Preview::SetViewerFontName(const std::wstring& name) {
  fontName_ = name;
  RebuildFont();
}

void Preview::RebuildFont() {
  // The edit box lays its text out again for every font it is given: skip a font it already has.
  if (font_ && fontName_ == shownFontName_ && pointSize_ == shownPointSize_ && dpi_ == shownDpi_) return;
  UniqueFont font =
      CreateDesignFont({fontName_.c_str(), pointSize_, FW_NORMAL, false, false, false, DEFAULT_CHARSET}, dpi_);
  if (!font) return;
  shownFontName_ = fontName_;
  shownPointSize_ = pointSize_;
  shownDpi_ = dpi_;
  controls_.viewer->SetFont(font.get());
  font_ = std::move(font);  // the old font goes only after the viewer has let go of it
}

void Preview::SetViewerText(const std::wstring& text) {
  controls_.viewer->SetText(text);
  // A multi-line edit box sends no change notification for text set by the program.
  ApplyViewerFontColor();
}

void Preview::ApplyViewerFontColor() {
  const COLORREF colour = ReadColourPreference(pref::FontColor);
  // The text is drawn again only in a new colour: the colour it already has would change no pixel.
  if (colour == textColour_) return;
  textColour_ = colour;
  InvalidateRect(controls_.viewer->hwnd(), nullptr, TRUE);
}

void Preview::ApplyViewerBackColor() { SetBackColour(ReadColourPreference(pref::BackColor)); }

void Preview::SetBackColour(COLORREF colour) {
  backColour_ = colour;
  backBrush_.reset(CreateSolidBrush(colour));
  InvalidateRect(controls_.viewer->hwnd(), nullptr, TRUE);
}

void Preview::SaveFontColor(COLORREF colour) {
  controls_.fontColourHolder->SetColour(colour);
  WritePreference(pref::FontColor, IntToText(static_cast<LONG>(controls_.fontColourHolder->colour())));
  ApplyViewerFontColor();
}

void Preview::SaveBackColor(COLORREF colour) {
  controls_.backColourHolder->SetColour(colour);
  WritePreference(pref::BackColor, IntToText(static_cast<LONG>(controls_.backColourHolder->colour())));
  ApplyViewerBackColor();
}

void Preview::RestoreViewerColors() {
  const COLORREF back = ReadColourPreference(pref::BackColor), text = ReadColourPreference(pref::FontColor);
  SetBackColour(back);
  textColour_ = text;
  controls_.fontColourHolder->SetColour(text);
  controls_.backColourHolder->SetColour(back);
}

void Preview::ShowStartupPreview(const std::function<void()>& loadFontList) {
  if (!IsText(ReadPreference(pref::LoadFontsAtProgramStartup), pref::kOn)) {
    SetViewerText(kFontsNotLoadedNotice);
    return;
  }
  loadFontList();
  if (!IsWindow(controls_.viewer->hwnd())) return;  // the window was closed during the read
  ApplyViewerFontSize();
  // The read's choice has shown its face with this caption already: the same text again would only be
  // laid out again.
  const std::wstring caption = CaptionOfSelectedFont();
  if (controls_.viewer->Text() != caption) SetViewerText(caption);
}

void Preview::RefreshViewerColor() {
  // The colour goes to the whole text, which ends with the caret at its start. Where the caret already
  // is there with nothing selected, selecting all and then nothing would only draw the text again.
  const Edit::Range selection = controls_.viewer->Selection();
  const bool selectAll = selection.start != 0 || selection.end != 0;
  if (selectAll) controls_.viewer->SelectAll();
  ApplyViewerFontColor();
  if (selectAll) controls_.viewer->Select(0, 0);
  KillTimer(controls_.mainWindow, controls_.colourTimer);
}

HBRUSH Preview::ViewerColours(HDC dc) const {
  SetTextColor(dc, textColour_);
  SetBkColor(dc, backColour_);
  return backBrush_.get();
}

void Preview::SetDpi(int dpi) {
  dpi_ = dpi;
  if (!font_) return;
  shownDpi_ = 0;  // the main window has just given the viewer its design font again
  RebuildFont();
}
