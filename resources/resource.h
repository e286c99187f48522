#pragma once
// Resource identifiers shared by the resource script and the code.
#define IDI_FONTVIEWER 1
#define IDI_ABOUT 2
#define IDB_LINE_SEPARATOR 101
#define IDB_PROGRESS_PICTURE 102
#define IDB_LOGO 103
