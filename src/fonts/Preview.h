#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "fonts/FontList.h"
#include "fonts/core/SampleText.h"
#include "win/ColourLabel.h"
#include "win/Controls.h"
#include "win/Handles.h"

// The sample viewer: what txtViewer shows, in which font, size and colours. Every value is read from
// the store when it is applied, so the viewer always shows what is stored.
class Preview {
 public:
  struct Controls {
    HWND mainWindow;
    UINT_PTR colourTimer;  // the main window's one-shot timer that re-applies the text colour
    Edit* viewer;
    const FontList* fontList;  // the chosen face
    ColourLabel* fontColourHolder;
    ColourLabel* backColourHolder;
  };
  using IsTicked = std::function<bool(const TextSet& set)>;
  using IsOwnTextTicked = std::function<bool()>;

  // `dpi`: the main window's, until SetDpi tells another.
  Preview(const Controls& controls, IsTicked isTicked, IsOwnTextTicked isOwnTextTicked, int dpi);

  // The sample of the ticked sets, the own text last when it is ticked, stored and shown.

  void ComposeViewerText();
  void ShowSelectedFont();
  // Re-applies the text colour at the colour timer's one tick.
  void ArmColourTimer() const;
  void ApplyViewerFontSize();
  void ApplyViewerFontColor();
  void ApplyViewerBackColor();
  void SaveFontColor(COLORREF colour);
  void SaveBackColor(COLORREF colour);
  void RestoreViewerColors();
  // `loadFontList` reads the installed fonts into the list and selects the first.
  void ShowStartupPreview(const std::function<void()>& loadFontList);
  void RefreshViewerColor();

  // The viewer's colours, for its WM_CTLCOLORSTATIC.
  HBRUSH ViewerColours(HDC dc) const;
  // The main window has moved to `dpi`: the viewer's font is made again for it.
  void SetDpi(int dpi);

  COLORREF textColour() const { return textColour_; }
  COLORREF backColour() const { return backColour_; }
  const std::wstring& fontName() const { return fontName_; }
  double pointSize() const { return pointSize_; }

 private:
  std::wstring SelectedFontName() const;
  std::wstring CaptionOf(const std::wstring& face) const;
  std::wstring CaptionOfSelectedFont() const;
  void ShowCaptionOfSelectedFont();
  // The stored size, where it is one, taken for the next font; false where it is not.
  bool TakeViewerFontSize();
  void SetViewerFontName(const std::wstring& name);
  void SetViewerText(const std::wstring& text);
  void SetBackColour(COLORREF colour);
  void RebuildFont();

  Controls controls_;
  IsTicked isTicked_;
  IsOwnTextTicked isOwnTextTicked_;
  std::wstring fontName_;
  double pointSize_;
  COLORREF textColour_ = RGB(0, 0, 0);
  COLORREF backColour_ = RGB(0, 0, 0);
  UniqueFont font_;
  // What font_ was made from.
  std::wstring shownFontName_;
  double shownPointSize_ = 0;
  int shownDpi_ = 0;
  // The main window's DPI.
  int dpi_;
  UniqueBrush backBrush_;
};
