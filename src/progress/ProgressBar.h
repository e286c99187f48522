#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "core/Contrast.h"
#include "progress/core/ProgressModel.h"
#include "progress/core/PropertyBag.h"
#include "win/Accessible.h"
#include "win/Handles.h"
#include "win/Panel.h"
#include "win/Window.h"

// picStatus: the progress bar's drawing strip, with a sunken border. Everything is drawn into a back
// buffer the size of its inner area; painting only copies the buffer.
class StatusStrip : public Panel {
 public:
  void Create(HWND parent);
  // The buffer's DC, with the buffer selected; valid until the next ResizeBuffer.
  HDC canvas() const { return canvas_.get(); }
  // Matches the buffer to the inner area and erases it to white.
  void ResizeBuffer();
  // Copies the buffer to the screen now.
  void Refresh();

  // The font at `dpi`.
  void SetFont(const FontDescription& font, int dpi);
  const FontDescription& font() const { return fontDescription_; }
  HFONT fontHandle() const { return font_.get(); }

  void Paint(HDC dc, const RECT& area) override;

 protected:
  // The strip covers the whole control: a client looking at it (from a point, say) finds the progress bar.
  LRESULT OnGetObject(WPARAM flags, LPARAM objectId) override;

 private:
  UniqueDC canvas_;
  UniqueBitmap buffer_;
  std::optional<ScopedSelect> bufferSelected_;
  SIZE bufferSize_{};
  FontDescription fontDescription_;
  UniqueFont font_;
};

// The program's own progress bar: a white strip in which a bar in the progress colour grows from the
// left and a caption (a text, the rounded percentage or both) is drawn centred, in white where the bar
// covers it. At rest every property change redraws the strip when it alters the picture and lets pending
// messages run. During long work the strip keeps to the display's frames: it is drawn, and pending
// messages run, at most once a frame, which keeps the windows painted and responsive at no more cost than
// the eye can see.
class ProgressBar : public Window {
 public:
  // A new control on a window shown at `dpi`. The holder places it, which draws it the first time.
  void Create(HWND parent, int dpi);
  // A control loaded from its holder's saved properties; a missing font is the holder's font.
  void Create(HWND parent, int dpi, const PropertyBag& saved, const FontDescription& holderFont);
  PropertyBag SaveProperties(const FontDescription& holderFont) const;

  float Value() const { return state_.value; }
  void SetValue(float value);
  bool CalculatePercentage() const { return state_.calculatePercentage; }
  void SetCalculatePercentage(bool on);
  double TotalValue() const { return state_.totalValue; }
  // Throws the component's error for a total that is not above 0 while the calculation is on.
  void SetTotalValue(double total);
  bool ShowStatus() const { return state_.showStatus; }
  void SetShowStatus(bool show);
  const std::wstring& Text() const { return state_.text; }
  void SetText(const std::wstring& text);
  const FontDescription& Font() const { return picStatus_.font(); }
  void SetFont(const FontDescription& font);
  COLORREF ProgressColor() const { return state_.progressColor; }
  void SetProgressColor(COLORREF colour);
  // From now until EndFramePacing, drawings and message passes keep to frames of `frameMilliseconds`.
  void BeginFramePacing(double frameMilliseconds);
  // Back at rest: the picture of the state the work ended on is drawn now, if it is not on the screen.
  void EndFramePacing();

  // How many times the strip has been drawn.
  int drawings() const { return drawings_; }

  // The holder has moved to `dpi`: the caption's font is made again for it. Placing the control at its
  // new size, which draws it, is the holder's part.
  void SetDpi(int dpi);

  HWND picStatus() const { return picStatus_.hwnd(); }
  // The caption the current state shows.
  std::wstring Caption() const;
  // The rounded percentage with its "%", as the caption shows it: the control's value for screen readers.
  std::wstring PercentageText() const;

 protected:
  LRESULT OnGetObject(WPARAM flags, LPARAM objectId) override;
  void OnDestroy() override;
  void OnSize(UINT kind, int width, int height) override;
  // The strip covers the whole control.
  bool OnEraseBackground(HDC) override { return true; }
  // The system's colours or high contrast changed: the strip is drawn again in the new ones.
  void OnSystemColoursChanged() override;

 private:
  void CreateWindows(HWND parent, const progress::ProgressProperties& properties, int dpi);
  void Resize(int width, int height);
  // Redraws when the picture changed (or was never drawn) and lets messages run, as the pacer says.
  void RefreshStatus();
  progress::StripPicture ComposePicture() const;
  void DrawStatus(const progress::StripPicture& picture);
  void DrawCoveringBar(HDC dc, const RECT& bar, const std::wstring& caption, POINT at);
  // Tells accessibility clients when the rounded percentage has changed.
  void AnnounceValue();

  StatusStrip picStatus_;
  progress::ProgressState state_;
  // The colours in force, read again when they change.
  contrast::Scheme scheme_;
  SIZE stripOuter_{};
  int dpi_ = kDefaultDpi;
  std::optional<progress::StripPicture> drawn_;
  progress::StripPacer pacer_;
  int drawings_ = 0;
  std::wstring announcedPercentage_;
  AccessibleSlot accessible_;
};
