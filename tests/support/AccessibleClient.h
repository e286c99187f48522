#pragma once
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <ostream>
#include <string>
#include <vector>

// The system's client side of accessibility, used as a screen reader uses it: objects come from
// AccessibleObjectFromWindow (through WM_GETOBJECT and COM, across processes when the window is
// another program's), events from SetWinEventHook.

// This thread in a COM apartment for the test's length, as a client must be.
class ComApartment {
 public:
  ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComApartment() { CoUninitialize(); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

// One accessible object and its simple children, read as values. Every read that fails gives an empty
// value, and `last` keeps the HRESULT of the latest call.
class AccessibleView {
 public:
  // The object a window gives for its client area (or for `objectId`); empty when there is none.
  explicit AccessibleView(HWND window, LONG objectId = OBJID_CLIENT);
  ~AccessibleView();
  AccessibleView(const AccessibleView&) = delete;
  AccessibleView& operator=(const AccessibleView&) = delete;

  explicit operator bool() const { return object_ != nullptr; }

  long Role(long child = CHILDID_SELF);
  std::wstring Name(long child = CHILDID_SELF);
  std::wstring Value(long child = CHILDID_SELF);
  long State(long child = CHILDID_SELF);
  std::wstring DefaultAction(long child = CHILDID_SELF);
  RECT Location(long child = CHILDID_SELF);
  long ChildCount();
  // The children as AccessibleChildren gives them: the ids of simple elements, 0 for each full object.
  std::vector<long> Children();
  // The element reached from `start`, or 0 when there is none there (S_FALSE) or it is a full object.
  long Navigate(long direction, long start);
  // The simple element at a point of the screen; CHILDID_SELF for the object itself, -1 outside it.
  long HitTest(POINT screen);
  // The element with the keyboard focus, or -1 for none.
  long Focus();
  HRESULT DoDefaultAction(long child);
  // What the object answers when asked for `child` as an object of its own (any object given is let go).
  HRESULT ChildObject(long child);
  HRESULT Select(long flags, long child);

  HRESULT last = S_OK;

 private:
  using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  using NumberGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
  std::wstring Text(TextGetter get, long child);
  long Number(NumberGetter get, long child);

  IAccessible* object_ = nullptr;
};

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  bool operator==(const WinEvent& other) const {
    return event == other.event && window == other.window && object == other.object && child == other.child;
  }
};
void PrintTo(const WinEvent& event, std::ostream* out);

// Records the listed events raised in one process (0: any), out of context: they arrive as this
// thread lets its messages run. One recorder at a time.
class WinEventRecorder {
 public:
  explicit WinEventRecorder(std::vector<DWORD> kinds, DWORD processId = 0);
  ~WinEventRecorder();
  WinEventRecorder(const WinEventRecorder&) = delete;
  WinEventRecorder& operator=(const WinEventRecorder&) = delete;

  // The events so far raised for `window`, and the recording cleared.
  std::vector<WinEvent> TakeFor(HWND window);

  std::vector<WinEvent> events;

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);
  std::vector<DWORD> kinds_;
  HWINEVENTHOOK hook_;
};
