#pragma once
// Who the program says it is, in the version resource and in its own windows alike, so that the two
// cannot drift apart. Plain macros: the resource compiler reads this file too, and so do the build
// (cmake/ProgramIdentity.cmake, for the manifest and the installer) and the scripts. Each of them is a
// string, or string pieces, the names of macros above it and the numbers of the version as text
// (FV_STR(FV_VERSION_MAJOR)). Those numbers come from CMakeLists.txt (FV_VERSION_MAJOR and the others).
#if !defined(FV_VERSION_MAJOR) || !defined(FV_VERSION_MINOR)
#error "The build defines the version's numbers (FV_VERSION_DEFINES in CMakeLists.txt)."
#endif
#define FV_STR2(x) #x
#define FV_STR(x) FV_STR2(x)

#define FV_MAKER "Dorvalinek"
#define FV_UNVERSIONED_NAME "Font Viewer"
#define FV_PRODUCT_NAME FV_UNVERSIONED_NAME " " FV_STR(FV_VERSION_MAJOR) "." FV_STR(FV_VERSION_MINOR)
#define FV_COMPANY_NAME FV_MAKER " Software"
#define FV_COPYRIGHT "© 2003-2008 " FV_COMPANY_NAME
// Where the maker is found: the author's and the help address, the web site and its home page.
#define FV_AUTHOR_MAIL "fv@dorvalinek.example"
#define FV_HELP_MAIL "help@dorvalinek.example"
#define FV_WEB_SITE "www.dorvalinek.example"
#define FV_HOME_PAGE "http://" FV_WEB_SITE
// The main window's caption, and what Windows shows for the program file.
#define FV_FILE_DESCRIPTION FV_MAKER " " FV_UNVERSIONED_NAME
#define FV_ORIGINAL_FILE_NAME "FontViewer.exe"
// The product with its maker: the name of its uninstall entry, of the marker its running copies share
// and the subject of a mail to its author.
#define FV_FULL_PRODUCT_NAME FV_MAKER " " FV_PRODUCT_NAME
// The name Windows' side-by-side loader knows the program by (its manifest).
#define FV_ASSEMBLY_NAME FV_MAKER ".FontViewer"
// Under HKEY_CURRENT_USER: the maker's key, and the program's own below it.
#define FV_COMPANY_KEY "Software\\" FV_COMPANY_NAME
#define FV_SETTINGS_KEY FV_COMPANY_KEY "\\" FV_PRODUCT_NAME

// In wide text for the program; the narrow pieces that follow the first take its L.
#define FV_WIDE_TEXT2(text) L##text
#define FV_WIDE_TEXT(text) FV_WIDE_TEXT2(text)
