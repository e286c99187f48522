#pragma once
#include <windows.h>

// Libraries that only rare requests need (the colour dialog, the shell, COM, accessibility) are loaded
// on first use rather than at every start, and only from the system folder; once loaded they stay for
// the rest of the run. Null when the library or the function is not there.
HMODULE LoadSystemLibrary(const wchar_t* name);

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadSystemLibrary(library);
  const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}

// Puts the calling (user-interface) thread in a single-threaded COM apartment the first time COM is
// needed: the shell's extensions and accessibility clients expect one. False when COM is not to be had.
bool JoinUiApartment();
