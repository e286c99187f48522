#pragma once
#include <windows.h>

#include "win/Controls.h"

// The main window's font list and sample viewer as standard controls. The benchmarks' floors make theirs
// from the same specifications, so that they stay the controls the program shows.
inline constexpr ControlSpec kFontListControl{L"LISTBOX", L"",
                                              LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
                                                  WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
                                              WS_EX_CLIENTEDGE, 101};
inline constexpr ControlSpec kViewerControl{
    L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS,
    WS_EX_CLIENTEDGE, 102};
