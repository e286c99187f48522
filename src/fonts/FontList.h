#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fonts/CyrillicCoverage.h"
#include "fonts/FontFiles.h"
#include "fonts/FontSource.h"
#include "progress/frmProgress.h"
#include "win/Controls.h"

// Fills the main window's font list (lstFontName) from a font source while the progress window shows
// the share of names read, then chooses the face last chosen (LastFont) or the first. The list shows the
// names that pass its filters: the find text and the Cyrillic view.
class FontList {
 public:
  // `mainWindow` is where the progress window is centred when a read has no owner for it. The list's
  // selection changes run the selection handling from now on.
  FontList(ListBox& lstFontName, HWND mainWindow, FontSource& source);

  // Reads the names into the list. `owner` owns the progress window while it is shown (nullptr: none).
  // A read asked for while one runs (from the messages the read lets run) does nothing.
  void LoadFontList(HWND owner);

  // Shows only the names that hold `text` anywhere; an empty text lets every name through.
  void SetFindText(const std::wstring& text);
  // Shows only the faces that draw the whole Russian alphabet. Switching it on asks the faces not yet
  // asked, with the progress window (owned by `owner`) when they are many.
  void SetCyrillicOnly(bool on, HWND owner);
  bool Filtered() const { return cyrillicOnly_ || !findText_.empty(); }
  size_t ShownCount() const { return static_cast<size_t>(lstFontName_.Count()); }
  size_t TotalCount() const { return names_.size(); }

  // Opens font files for this process alone: their faces join the list, marked as from a file, and the
  // first of them is chosen and shown. Later reads keep them.
  FontFiles::Outcome OpenFiles(const std::vector<std::wstring>& paths);
  // The face the chosen entry names, without the mark of a file's face; empty while none is chosen.
  std::wstring ChosenFace() const;
  // The file the chosen face comes from, when it comes from one.
  std::optional<std::wstring> ChosenFaceFile() const { return files_.FileOf(ChosenFace()); }

  // Moves the choice `step` names down the shown list (up for a negative step), as the user's own.
  void MoveChoice(int step);

  // The list's selection handling: runs for every selection change, the user's and a read's own.
  using SelectionHandler = std::function<void()>;
  void SetSelectionHandler(SelectionHandler handler) { onSelection_ = std::move(handler); }
  void RunSelectionHandling();
  // Runs whenever the shown names change: after a read and after a filter's change.
  void SetShownChangeHandler(std::function<void()> handler) { onShownChange_ = std::move(handler); }

  bool reading() const { return reading_; }
  frmProgress& progressWindow() { return frmProgress_; }
  CyrillicCoverage& cyrillicCoverage() { return coverage_; }

 private:
  // Every name read, in the list's order.
  std::vector<std::wstring> FillList(ProgressBar& bar);
  std::vector<std::wstring> NamesToList();
  std::wstring FaceOf(const std::wstring& entry) const { return FaceOfEntry(entry, files_.Faces()); }
  void AddFileFaces(const std::vector<std::wstring>& faces);
  std::vector<std::wstring> ShownNames() const;
  std::vector<std::wstring> UnaskedFaces() const;
  void AskFaces(const std::vector<std::wstring>& faces, ProgressBar& bar);
  void AskUnaskedFaces(HWND owner);
  bool Passes(const std::wstring& name);
  // The names shown, in the list's order.
  std::vector<std::wstring> ShowPassingNames();
  void ChooseAfterRead(const std::vector<std::wstring>& shown);
  void OnUserChoice();

  ListBox& lstFontName_;
  HWND mainWindow_;
  FontSource& source_;
  SelectionHandler onSelection_;
  std::function<void()> onShownChange_;
  frmProgress frmProgress_;
  bool reading_ = false;
  // Every name of the last read, in the list's order.
  std::vector<std::wstring> names_;
  std::wstring findText_;
  bool cyrillicOnly_ = false;
  // The face last chosen, kept while a filter hides it.
  std::wstring chosen_;
  CyrillicCoverage coverage_;
  FontFiles files_;
};
