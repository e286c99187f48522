#pragma once
#include <windows.h>

#include <array>
#include <optional>

#include "about/core/AboutLayout.h"
#include "win/Controls.h"
#include "win/Handles.h"
#include "win/ModalWindow.h"
#include "win/Panel.h"

// The About window: version, copyright, addresses, legal notice and logo, closed by its one button,
// Enter or the close box; Esc leaves it open, as it has no Cancel button. It lives for one showing.
class frmAbout : public ModalWindow {
 public:
  frmAbout() = default;
  ~frmAbout() override;

  // Creates the window over `owner`, runs the load steps, takes input away from the owner and shows it.
  void Load(HWND owner);

  // The controls, by their designed names.
  HWND picAbout() const { return picAbout_.hwnd(); }
  HWND label(about_layout::LabelIndex index) const { return labels_[index].hwnd(); }
  HWND imgLogo() const { return imgLogo_.hwnd(); }
  HWND cmdClose() const { return cmdClose_.hwnd(); }

 protected:
  COLORREF SurfaceColour() const override;
  void OnDpiTaken() override;
  HBRUSH OnControlColour(HDC dc, HWND control) override;
  void OnSetFocus() override;

 private:
  void Create(HWND owner);
  void CreateControls();
  void ApplyFonts();
  void LayOut();
  Rect FittedLabel(about_layout::LabelIndex index) const;
  HBRUSH LabelColours(HDC dc, std::optional<about_layout::Look> look) const;
  static void DrawLabel(const Label& label, const DRAWITEMSTRUCT& item);

  // picAbout: the dotted rules lie under the two headings.
  RuledPanel picAbout_;
  PicturePanel imgLogo_;
  std::array<Label, about_layout::kLabelCount> labels_;
  PushButton cmdClose_;
  // One font per look, indexed by about_layout::Look.
  std::array<UniqueFont, 3> fonts_;
};

// Shows the About window modally over the main window and returns once it has closed.
void ShowAboutWindow(HWND mainWindow);
