#pragma once
#include <windows.h>

#include <exception>
#include <string>

#include "core/AppError.h"

// A Win32 failure: the error code as its number and the system's own message as its description.
AppError Win32Error(DWORD code);
[[noreturn]] void ThrowLastError();

// Turns whatever was thrown into the failure the user is shown.
AppError ToAppError(std::exception_ptr failure);

// The one error report. The application installs it at start; window procedures and handlers hand
// every failure they catch to it, so nothing is thrown through the system's code.
using FailureSink = void (*)(const AppError&);
void SetFailureSink(FailureSink sink);
void ReportFailure(std::exception_ptr failure);
