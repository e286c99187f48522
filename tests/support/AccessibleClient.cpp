/*
 * Reads a window's IAccessible object as plain values and collects the WinEvents that a process
 * raises. A read wraps the child id in a VARIANT, calls the object, stores the HRESULT in `last`,
 * and turns the answer into a string or number while freeing what the call handed over. The reads
 * use the object pointer untested, so a view must be tested with its bool operator first. The
 * recorder is reached through one pointer shared by the whole file, which its constructor sets and
 * its destructor clears.
 */
#include "support/AccessibleClient.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "win/Accessible.h"

namespace {
VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// Takes over the BSTR and frees it; null gives an empty string. The length comes from
// SysStringLen, so a NUL inside the text does not cut it.
std::wstring Take(BSTR text) {
  std::wstring value = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return value;
}

// Anything but VT_I4 counts as 0, a full object (VT_DISPATCH) among them; VariantClear then
// releases the reference the caller was given.
long NumberOf(VARIANT& variant) {
  const long number = variant.vt == VT_I4 ? variant.lVal : 0;
  VariantClear(&variant);
  return number;
}

// The hook's callback receives no pointer of ours, so it finds the recorder here.
WinEventRecorder* recording = nullptr;
}  // namespace

AccessibleView::AccessibleView(HWND window, LONG objectId) {
  last = AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), kIidAccessible,
                                    reinterpret_cast<void**>(&object_));
  if (FAILED(last)) object_ = nullptr;
}

AccessibleView::~AccessibleView() {
  if (object_) object_->Release();
}

std::wstring AccessibleView::Text(TextGetter get, long child) {
  BSTR text = nullptr;
  last = (object_->*get)(Child(child), &text);
  return Take(text);
}

long AccessibleView::Number(NumberGetter get, long child) {
  VARIANT number;
  VariantInit(&number);
  last = (object_->*get)(Child(child), &number);
  return NumberOf(number);
}

long AccessibleView::Role(long child) { return Number(&IAccessible::get_accRole, child); }
std::wstring AccessibleView::Name(long child) { return Text(&IAccessible::get_accName, child); }
std::wstring AccessibleView::Value(long child) { return Text(&IAccessible::get_accValue, child); }
long AccessibleView::State(long child) { return Number(&IAccessible::get_accState, child); }
std::wstring AccessibleView::DefaultAction(long child) { return Text(&IAccessible::get_accDefaultAction, child); }

RECT AccessibleView::Location(long child) {
  LONG left = 0, top = 0, width = 0, height = 0;
  last = object_->accLocation(&left, &top, &width, &height, Child(child));
  // accLocation gives a width and height, not a far corner: left 10 and width 30 make right 40.
  return {left, top, left + width, top + height};
}

long AccessibleView::ChildCount() {
  LONG count = 0;
  last = object_->get_accChildCount(&count);
  return count;
}

std::vector<long> AccessibleView::Children() {
  const long count = ChildCount();
  // A negative count becomes 0 here, as the cast to size_t would turn it into an enormous size.
  std::vector<VARIANT> children(static_cast<size_t>(std::max(count, 0L)));
  LONG obtained = 0;
  if (count > 0) last = AccessibleChildren(object_, 0, count, children.data(), &obtained);
  std::vector<long> ids;
  for (LONG i = 0; i < obtained; ++i) ids.push_back(NumberOf(children[static_cast<size_t>(i)]));
  return ids;
}

long AccessibleView::Navigate(long direction, long start) {
  VARIANT end;
  VariantInit(&end);
  last = object_->accNavigate(direction, Child(start), &end);
  return NumberOf(end);
}

long AccessibleView::HitTest(POINT screen) {
  VARIANT child;
  VariantInit(&child);
  last = object_->accHitTest(screen.x, screen.y, &child);
  // VT_EMPTY must be told apart before NumberOf, which would make it 0, the same as CHILDID_SELF.
  return child.vt == VT_EMPTY ? -1 : NumberOf(child);
}

long AccessibleView::Focus() {
  VARIANT focus;
  VariantInit(&focus);
  last = object_->get_accFocus(&focus);
  return focus.vt == VT_EMPTY ? -1 : NumberOf(focus);
}

HRESULT AccessibleView::DoDefaultAction(long child) { return last = object_->accDoDefaultAction(Child(child)); }

HRESULT AccessibleView::ChildObject(long child) {
  IDispatch* object = nullptr;
  last = object_->get_accChild(Child(child), &object);
  // The object arrives with a reference of its own, which is given back here as only the HRESULT
  // is wanted.
  if (object) object->Release();
  return last;
}

HRESULT AccessibleView::Select(long flags, long child) { return last = object_->accSelect(flags, Child(child)); }

// `kinds` must not be empty, as its least and greatest values are dereferenced. The hook takes one
// unbroken range, so it also delivers kinds in between that were not asked for, and Record drops
// those. kinds_ is declared before hook_ and is therefore filled by the time the range is read
// from it.
WinEventRecorder::WinEventRecorder(std::vector<DWORD> kinds, DWORD processId)
    : kinds_(std::move(kinds)),
      hook_(SetWinEventHook(*std::min_element(kinds_.begin(), kinds_.end()),
                            *std::max_element(kinds_.begin(), kinds_.end()), nullptr, &WinEventRecorder::Record,
                            processId, 0, WINEVENT_OUTOFCONTEXT)) {
  recording = this;
}

WinEventRecorder::~WinEventRecorder() {
  if (hook_) UnhookWinEvent(hook_);
  recording = nullptr;
}

std::vector<WinEvent> WinEventRecorder::TakeFor(HWND window) {
  std::vector<WinEvent> taken;
  std::copy_if(events.begin(), events.end(), std::back_inserter(taken),
               [window](const WinEvent& e) { return e.window == window; });
  // Events of other windows go too, so a second call for another window finds only what came in
  // since.
  events.clear();
  return taken;
}

void CALLBACK WinEventRecorder::Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (!recording) return;
  const auto& kinds = recording->kinds_;
  if (std::find(kinds.begin(), kinds.end(), event) != kinds.end())
    recording->events.push_back({event, window, object, child});
}

void PrintTo(const WinEvent& event, std::ostream* out) {
  *out << "{event 0x" << std::hex << event.event << std::dec << ", window " << event.window << ", object "
       << event.object << ", child " << event.child << "}";
}
