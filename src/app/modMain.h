#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "core/AppError.h"
#include "core/ProgramIdentity.h"
#include "win/Handles.h"

// Named so that every copy of the program, whoever started it, finds the others.
inline constexpr wchar_t kInstanceMutexName[] = FV_WIDE_TEXT("Local\\" FV_FULL_PRODUCT_NAME);

// The program as start-up leaves it: the instance marker it holds, and its main window if it has one.
struct Program {
  UniqueKernelHandle instanceMarker;
  std::unique_ptr<frmMain> mainWindow;
};

// Common controls, the single-instance guard, the main window with its load sequence, then the font
// `files` opened in it, and the error report for any failure on the way. Where the guard refuses this
// copy, the running one is handed the files. The main window is absent when start-up ended without one.
Program StartProgram(const std::vector<std::wstring>& files = {});

// The message loop, for as long as the main window lives.
int RunMessageLoop(const frmMain& mainWindow);

// The entry routine: StartProgram, then the message loop.
int Main();

// The one error report (a message box), and its installation as the sink of every failure.
void ShowErrorReport(const AppError& failure);
void InstallErrorReport();
