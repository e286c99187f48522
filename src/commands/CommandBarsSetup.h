#pragma once
#include <string>

#include "commands/CommandBarControl.h"
#include "commands/ImageList.h"

// The image lists the window owns for the command bars' whole life.
struct CommandImageLists {
  ImageList menu;
  ImageList toolbar;
};

// The start-up build: both image lists from `programFolder` at `dpi`, the window's, the buttons, the
// 10 bars, then the menu bar showing "MENU" with the menu icons and the toolbar showing "TOOLBAR" with
// its own.
void BuildCommandBars(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                      const std::wstring& programFolder, int dpi);

// The window has moved to `dpi`: both image lists are made again at that DPI and handed to the bars,
// which then lay their buttons out for the new icons; the old lists go only after that.
void RebuildCommandImages(CommandBarControl& menuBar, CommandBarControl& toolbar, CommandImageLists& images,
                          const std::wstring& programFolder, int dpi);
