#pragma once
#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The callbacks the system calls besides the window procedures and the hooks.
enum class SystemCallback {
  FontFace,       // EnumFontFamiliesExW, for each face of a font read
  Monitor,        // EnumDisplayMonitors, for each monitor
  ThreadWindow,   // EnumThreadWindows, looking for the open popup menus
  ChildWindow,    // EnumChildWindows, telling the controls of new colours
  TabSubclass,    // the subclass that lets Tab leave a multi-line edit box
  SearchBoxKeys,  // the subclass that gives a search box its own keys and name
};
// Tests see each call of a system callback inside its guard, before its body (and may fail it there on
// purpose).
using CallbackObserver = std::function<void(SystemCallback called)>;
void SetCallbackObserverForTesting(CallbackObserver observer);
void NoteCallbackForTesting(SystemCallback called);

// The one guard of everything the system calls, the window procedure included: a failure of `body` goes
// to the error report. True when the body ran to its end.
template <typename Body>
bool RunReportingFailures(Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ReportFailure(std::current_exception());
    return false;
  }
}

// A system callback's body, guarded so: the callback gives the system `onFailure` after a failure.
template <typename Answer, typename Body>
Answer AnswerReportingFailures(SystemCallback called, Answer onFailure, Body&& body) {
  Answer answer = onFailure;
  RunReportingFailures([&] {
    NoteCallbackForTesting(called);
    answer = body();
  });
  return answer;
}

// What an enumeration's callback collects. A body that fails goes to the error report and stops the
// enumeration, and the collection then hands on nothing: a half-made list is never taken for all.
template <typename Item>
class GuardedCollection {
 public:
  explicit GuardedCollection(SystemCallback called) : called_(called) {}

  // One call of the callback: `body` adds to the items. The answer to the system: go on, or stop.
  template <typename Body>
  BOOL Collect(Body&& body) {
    const bool added = AnswerReportingFailures(called_, false, [&] {
      body(items_);
      return true;
    });
    if (!added) failed_ = true;
    return failed_ ? FALSE : TRUE;
  }
  // Everything collected, or nothing after a failure.
  std::vector<Item> Take() { return failed_ ? std::vector<Item>{} : std::move(items_); }

 private:
  SystemCallback called_;
  std::vector<Item> items_;
  bool failed_ = false;
};
