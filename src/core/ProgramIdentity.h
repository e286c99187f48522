#pragma once
// Who the program says it is, in the version resource and in its own windows alike, so that the two
// cannot drift apart. Plain macros: the resource compiler reads this file too. The numbers of the version
// come from CMakeLists.txt (FV_VERSION_MAJOR and the others).
#define FV_PRODUCT_NAME "Font Viewer 2.4"
#define FV_COMPANY_NAME "Dorvalinek Software"
#define FV_COPYRIGHT "© 2003-2008 " FV_COMPANY_NAME
// The main window's caption, and what Windows shows for the program file.
#define FV_FILE_DESCRIPTION "Dorvalinek Font Viewer"
#define FV_ORIGINAL_FILE_NAME "FontViewer.exe"

// In wide text for the program; the narrow pieces that follow the first take its L.
#define FV_WIDE_TEXT2(text) L##text
#define FV_WIDE_TEXT(text) FV_WIDE_TEXT2(text)
