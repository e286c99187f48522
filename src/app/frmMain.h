#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Dispatch.h"
#include "app/MainControls.h"
#include "commands/CommandBarControl.h"
#include "commands/CommandBarsSetup.h"
#include "commands/core/CommandCatalogue.h"
#include "fonts/FontList.h"
#include "fonts/FontSource.h"
#include "fonts/Preview.h"
#include "win/ColourLabel.h"
#include "win/Controls.h"
#include "win/Fonts.h"
#include "win/Handles.h"
#include "win/Panel.h"
#include "win/SearchBox.h"
#include "win/TopLevelWindow.h"

// The program's main window: menu bar, toolbar strip, font list and sample viewer.
class frmMain : public TopLevelWindow {
 public:
  frmMain();
  // Reads its font list from `fonts` instead of the installed fonts (tests and benchmarks feed names).
  explicit frmMain(FontSource& fonts);
  ~frmMain() override;

  // Creates the window with its controls as designed, hidden.
  void Create();
  // Creates the window and runs its load sequence, which shows it.
  void Load();
  // Closing: the unload step, then the end of the process.
  void Unload();

  // This run's main window while it is visible, else nullptr: the error report's owner.
  static HWND VisibleInstance();

  // The load sequence, in its order.
  enum class LoadStep {
    BuildCommandBars,
    RestoreViewerColors,
    RestoreToolbar,
    MarkFontSize,
    MarkTextSets,
    RestorePosition,
    MarkSettings,
    Show,
    ShowStartupPreview,
    RestoreOnTop,
  };
  // Tests watch the load sequence step by step (and may fail a step on purpose).
  using LoadObserver = std::function<void(LoadStep step)>;
  static void SetLoadObserverForTesting(LoadObserver observer);

  // The controls, by their designed names.
  CommandBarControl& CommandBar(int index);
  HWND picLineMainMenu() const { return picLineMainMenu_.hwnd(); }
  HWND picToolBar() const { return picToolBar_.hwnd(); }
  HWND picLineToolBar() const { return picLineToolBar_.hwnd(); }
  HWND picMain() const { return picMain_.hwnd(); }
  HWND Label6() const { return label6_.hwnd(); }
  HWND Label1() const { return label1_.hwnd(); }
  HWND lstFontName() const { return lstFontName_.hwnd(); }
  HWND txtViewer() const { return txtViewer_.hwnd(); }
  HWND findLine() const { return findLine_.hwnd(); }
  ColourLabel& lblFontColor() { return lblFontColor_; }
  ColourLabel& lblBackColor() { return lblBackColor_; }
  // Reads the installed fonts into lstFontName.
  FontList& fontList() { return *fontList_; }
  Preview& preview() { return *preview_; }

  // The face the font list has chosen; empty while none is.
  std::wstring ChosenFace() const;
  // "Сведения о шрифте" of the chosen face, over this window.
  void ShowChosenFaceDetails();
  // Opens the font files in the list; one message names each file refused and why.
  void OpenFontFiles(const std::vector<std::wstring>& paths);

  // The check mark of a menu item, by its full key.
  bool IsMenuItemChecked(const std::wstring& key) const;
  void SetMenuItemChecked(const std::wstring& key, bool checked);
  // Shows or hides the toolbar strip; the window's height follows.
  void ApplyToolbarVisibility(bool on);
  // Opens the find line over the font list and gives it the keyboard; closing it empties it, shows the
  // whole list again and gives the list the keyboard.
  void OpenFindLine();
  void CloseFindLine();
  bool IsFindLineOpen() const;

  static constexpr UINT_PTR kTimerColor = 1;
  // Posted to itself when another copy has handed it files.
  static constexpr UINT kOpenHandedFilesMessage = WM_APP + 1;
  static constexpr int kFontListId = kFontListControl.id;

 protected:
  COLORREF SurfaceColour() const override;
  void OnDpiTaken() override;
  void OnColoursChanged() override;
  void OnClose() override;
  void OnSetFocus() override;
  void OnTimer(UINT_PTR id) override;
  void OnActivate(UINT state, bool minimised, HWND other) override;
  void OnSystemCommand(UINT command, LPARAM detail) override;
  void OnDropFiles(HDROP drop) override;
  bool OnCopyData(HWND sender, const COPYDATASTRUCT& data) override;
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnQueryEndSession() override;
  void OnEndSession(bool ending) override;

 private:
  void CreateControls();
  void ApplyFonts();
  void LayOut();
  const TwipsRect& FontListPlace() const;
  void SetOuterHeight(int twips);
  bool IsStripShown() const;
  void RestorePosition();
  void RestoreCheckMarks();
  bool RestoreMark(CommandAction action);
  void RunLoadStep(LoadStep step, const std::function<void()>& body);
  void OnButtonClick(int index, const Button& button);
  HBRUSH CaptionColours(HWND caption, HDC dc) const;
  void ShowListHeading();
  void ShowFindLine(bool shown);
  void OnFindTextChange();
  bool OnFindLineKey(UINT key);

  // The command bars share these lists, so they are made before the bars and outlive them.
  CommandLists commandLists_;
  CommandImageLists commandImages_;
  CommandBarControl commandBar0_;
  SeparatorPicture picLineMainMenu_;
  SurfacePanel picToolBar_;
  CommandBarControl commandBar1_;
  SeparatorPicture picLineToolBar_;
  RuledPanel picMain_;
  Label label6_;
  Label label1_;
  ListBox lstFontName_;
  Edit txtViewer_;
  ColourLabel lblFontColor_;
  ColourLabel lblBackColor_;
  SearchBox findLine_;

  UniqueFont headingFont_;
  UniqueFont defaultFont_;

  SystemFontSource installedFonts_;
  FontSource& fontSource_;
  std::unique_ptr<FontList> fontList_;
  std::unique_ptr<Preview> preview_;
  // The control that had the keyboard when the window was last deactivated.
  HWND lastFocus_ = nullptr;
  bool unloading_ = false;
  // What other copies handed on, until the posted message opens it.
  std::vector<std::wstring> handedFiles_;
};
