#pragma once
#include <string>

// The folder the running program lies in, without a trailing backslash; the files installed beside
// the program are found from here.
std::wstring ProgramFolder();
