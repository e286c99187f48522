#pragma once
#include <string>

#include "commands/CommandBarControl.h"
#include "commands/ImageList.h"

// The image lists the window owns for the command bars' whole life.
struct CommandImageLists {
  ImageList menu;
  ImageList toolbar;
};

// The start-up build: both image lists from `programFolder`, the 49 buttons, the 10 bars, then the
// menu bar showing "MENU" with the menu icons and the toolbar showing "TOOLBAR" with its own.
void BuildCommandBars(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                      const std::wstring& programFolder);
