/*
 * Fills the one button list and bar list both controls share, then gives each control its icons
 * and the bar it shows; a DPI change later replaces only the icons.
 */
#include "commands/CommandBarsSetup.h"

#include <utility>

#include "commands/core/CommandCatalogue.h"

namespace {
CommandImageLists MakeImageLists(const std::wstring& programFolder, int dpi) {
  return {BuildMenuImageList(programFolder, dpi), BuildToolbarImageList(programFolder, dpi)};
}
}  // namespace

void BuildCommandBars(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                      const std::wstring& programFolder, int dpi) {
  images = MakeImageLists(programFolder, dpi);
  DefineCommandButtons(menuBar.Buttons());
  AssembleCommandBars(menuBar.Lists());
  menuBar.SetMainMenu(true);
  menuBar.SetMenuImageList(images.menu.hIml());
  menuBar.SetToolbar(menuBar.CommandBars().Item(kMenuBarKey));
  toolbar.SetToolbarImageList(images.toolbar.hIml());
  toolbar.SetToolbar(toolbar.CommandBars().Item(kToolbarBarKey));
}

void RebuildCommandImages(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                          const std::wstring& programFolder, int dpi) {
  CommandImageLists rebuilt = MakeImageLists(programFolder, dpi);
  menuBar.SetMenuImageList(rebuilt.menu.hIml());
  toolbar.SetToolbarImageList(rebuilt.toolbar.hIml());
  // Kept until both controls hold the new handles: assigning sooner would release lists they still
  // draw from. The move must leave the handles just given out valid.
  images = std::move(rebuilt);
}
