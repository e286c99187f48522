#include "commands/CommandBarsSetup.h"

#include "commands/core/CommandCatalogue.h"

void BuildCommandBars(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                      const std::wstring& programFolder) {
  images.menu = BuildMenuImageList(programFolder);
  images.toolbar = BuildToolbarImageList(programFolder);
  DefineCommandButtons(menuBar.Buttons());
  AssembleCommandBars(menuBar.Lists());
  menuBar.SetMainMenu(true);
  menuBar.SetMenuImageList(images.menu.hIml());
  menuBar.SetToolbar(menuBar.CommandBars().Item(kMenuBarKey));
  toolbar.SetToolbarImageList(images.toolbar.hIml());
  toolbar.SetToolbar(toolbar.CommandBars().Item(kToolbarBarKey));
}
