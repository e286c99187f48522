#pragma once
#include <windows.h>

#include "win/Failure.h"

// A function of a loaded module, or null when the module or the function is not there (a function of
// a later Windows than the one the program runs on).
template <typename Function>
Function ModuleFunction(HMODULE module, const char* name) {
  const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}

// Libraries that only rare requests need (the colour dialog, the shell, COM, accessibility) are loaded
// on first use rather than at every start, and only from the system folder; once loaded they stay for
// the rest of the run. Null when the library or the function is not there.
HMODULE LoadSystemLibrary(const wchar_t* name);

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  return ModuleFunction<Function>(LoadSystemLibrary(library), name);
}

// The program cannot go on without the function it asked for: a failure thrown when it is not there.
template <typename Function>
Function RequiredSystemFunction(const wchar_t* library, const char* name) {
  const auto function = SystemFunction<Function>(library, name);
  if (!function) ThrowLastError();
  return function;
}
