#include "app/modMain.h"

#include <commctrl.h>

#include "app/core/HandedFiles.h"
#include "app/core/StartupRules.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/DesktopServices.h"
#include "win/DroppedFiles.h"
#include "win/Failure.h"
#include "win/MessageLoop.h"
#include "win/StartupTrace.h"

void ShowErrorReport(const AppError& failure) {
  if (!ShowsErrorReport(failure.number())) return;
  // Owned by a visible main window, the report stays above it, top-most or not, and blocks its input.
  Desktop().ShowMessage(frmMain::VisibleInstance(), ErrorReportText(failure.number(), failure.description()),
                        kProgramTitle, MB_OK | MB_ICONERROR);
}

void InstallErrorReport() { SetFailureSink(&ShowErrorReport); }

namespace {
// A running copy that does not answer in this time is left alone, and this one says it runs.
constexpr UINT kHandOffTimeoutMs = 5000;

void PrepareCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_USEREX_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
}

// Every copy holds the marker for its whole run; finding it already there means another copy runs,
// also when it is there but out of reach (a copy started as administrator).
UniqueKernelHandle MarkThisCopy(bool& anotherCopyRunning) {
  const HANDLE marker = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  const DWORD error = GetLastError();
  anotherCopyRunning = error == ERROR_ALREADY_EXISTS || (!marker && error == ERROR_ACCESS_DENIED);
  return UniqueKernelHandle(marker);
}

// The running copy's main window takes the files and comes forward: the system lets it, since this copy
// is the foreground one and allows it. Whether it took them.
bool HandFilesToRunningCopy(const std::vector<std::wstring>& files) {
  const HWND running = FindWindowW(window_class::kMain, nullptr);
  if (!running) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  AllowSetForegroundWindow(process);
  std::vector<uint8_t> packed = PackHandedFiles(files);
  COPYDATASTRUCT data{kHandedFilesTag, static_cast<DWORD>(packed.size()), packed.data()};
  DWORD_PTR taken = FALSE;
  return SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                             kHandOffTimeoutMs, &taken) &&
         taken;
}
}  // namespace

Program StartProgram(const std::vector<std::wstring>& files) {
  InstallErrorReport();
  Program program;
  try {
    PrepareCommonControls();
    bool anotherCopyRunning = false;
    program.instanceMarker = MarkThisCopy(anotherCopyRunning);
    if (MustRefuseToStart(ReadPreference(pref::ManyCopies), anotherCopyRunning)) {
      if (files.empty() || !HandFilesToRunningCopy(files))
        Desktop().ShowMessage(nullptr, AlreadyRunningText(), kProgramTitle, MB_OK | MB_ICONINFORMATION);
      Desktop().EndProcess(0);
      return program;
    }
    program.mainWindow = std::make_unique<frmMain>();
    program.mainWindow->Load();
    // Closed during its load, the window has nothing to open the files in.
    if (!files.empty() && program.mainWindow->hwnd()) program.mainWindow->OpenFontFiles(files);
  } catch (...) {
    ReportFailure(std::current_exception());
    // Never linger without a window: a load cut short before the window appeared ends the program.
    if (program.mainWindow && !IsWindowVisible(program.mainWindow->hwnd())) program.mainWindow.reset();
  }
  return program;
}

int RunMessageLoop(const frmMain& mainWindow) { return RunMessageLoopWhile(mainWindow.hwnd()); }

int Main() {
  TraceStep("first line");
  Program program = StartProgram(FilesOnCommandLine());
  if (!program.mainWindow) return 0;
  return RunMessageLoop(*program.mainWindow);
}
