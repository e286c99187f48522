#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/core/FontDetails.h"
#include "win/Controls.h"
#include "win/ModalWindow.h"

// "Сведения о шрифте": a face's details as a read-only list of title and text rows, with "Копировать",
// which puts every row on the clipboard, and "Закрыть", its Cancel button, so that Esc, Enter and the
// close box close it too. A row that is a web address opens it in the browser on a double click or on
// Enter. It lives for one showing and shows what was read when it opened.
class frmFontDetails : public ModalWindow {
 public:
  explicit frmFontDetails(std::vector<DetailRow> rows);
  ~frmFontDetails() override;

  // Creates the window over `owner`, takes input away from the owner and shows it.
  void Load(HWND owner);

  // The controls, by their designed names.
  HWND lvwDetails() const { return lvwDetails_.hwnd(); }
  HWND cmdCopy() const { return cmdCopy_.hwnd(); }
  HWND cmdClose() const { return cmdClose_.hwnd(); }
  const std::vector<DetailRow>& rows() const { return rows_; }

 protected:
  COLORREF SurfaceColour() const override;
  void OnDpiTaken() override;
  HBRUSH OnControlColour(HDC dc, HWND control) override;
  void OnSetFocus() override;
  void OnOk() override;

 private:
  void CreateControls();
  void ShowRows();
  void ApplyFonts();
  void LayOut();
  void SizeColumns();
  bool IsLink(size_t row) const;
  bool HasLinks() const;
  void OpenLinkAt(int row) const;
  LRESULT DrawCell(NMLVCUSTOMDRAW& draw) const;

  std::vector<DetailRow> rows_;
  ListView lvwDetails_;
  PushButton cmdCopy_;
  PushButton cmdClose_;
};

// Reads the details of `face` and shows them modally over the main window; returns once the window has
// closed. An empty face (none chosen) shows nothing. A face opened from a file shows that file, which
// DirectWrite may not see among the faces added for the process alone.
void ShowFontDetailsWindow(HWND mainWindow, const std::wstring& face,
                           const std::optional<std::wstring>& openedFrom = std::nullopt);
