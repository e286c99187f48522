/*
 * Answers accessibility clients through a COM object that puts a window's own texts and parts in
 * front of the system's standard object. AccessibleSlot recognises a request for the client area,
 * gets the system functions loaded and marshals the object to the client. The object's queries
 * look up the child id, 0 for the window and 1 upwards for its parts, ask the overridable answers
 * and fall back on the standard object for the window itself. Disconnect drops the window and the
 * standard object while clients may still hold references, which is why queries test Connected()
 * first.
 */
#include "win/Accessible.h"

#include <string>
#include <utility>

#include "win/ComApartment.h"
#include "win/SystemLibrary.h"

namespace {
// The system's accessibility support, loaded from the system folder at the first request of a client:
// the program starts without these libraries, and most runs never need them.
struct SystemAccessibility {
  decltype(&LresultFromObject) lresultFromObject = nullptr;
  decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
};

const SystemAccessibility* LoadSystemAccessibility() {
  // Static, because callers keep the returned pointer for the rest of the run.
  static SystemAccessibility system;
  system.sysAllocStringLen = SystemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  system.lresultFromObject = SystemFunction<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  system.createStdAccessibleObject =
      SystemFunction<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
  // One missing function makes the whole support unavailable, and then the apartment is not joined
  // either.
  const bool found = system.sysAllocStringLen && system.lresultFromObject && system.createStdAccessibleObject;
  // Clients call in through COM.
  return found && JoinUiApartment() ? &system : nullptr;
}

// Loaded once and kept for the rest of the run.
const SystemAccessibility* System() {
  // A failure is kept as well: once this is null, later requests do not try the libraries again.
  static const SystemAccessibility* const system = LoadSystemAccessibility();
  return system;
}

// Nothing thrown may reach the client's call.
template <typename Body>
HRESULT Guarded(Body&& body) {
  try {
    return body();
  } catch (...) {
    return E_FAIL;
  }
}

void SetNumber(VARIANT* variant, long number) {
  variant->vt = VT_I4;
  variant->lVal = number;
}

// Writes the type alone. An output VARIANT may arrive uninitialised, so its old content must not
// be cleared as if it were valid.
void SetEmpty(VARIANT* variant) { variant->vt = VT_EMPTY; }
}  // namespace

AccessibleObject::AccessibleObject(HWND window) : window_(window) {
  // System() is used without a test, so PrepareAccessibility must have returned true before an
  // object is built.
  System()->createStdAccessibleObject(window, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&standard_));
}

AccessibleObject::~AccessibleObject() { Disconnect(); }

void AccessibleObject::Disconnect() {
  window_ = nullptr;
  // The member is emptied before the release, so the destructor's repeated Disconnect finds
  // nothing left to release.
  if (standard_) std::exchange(standard_, nullptr)->Release();
}

HRESULT AccessibleObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // All three interfaces share one pointer, which also keeps the identity COM expects of IUnknown.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == kIidAccessible) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // The count is returned from the local copy, as the object may be gone after this line.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  // A count of 0 tells clients that no type information is offered.
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

// Gives the child id, or -1 for one that is not valid. With three parts, 0 to 3 pass and 4 gives
// -1; a VARIANT of another type than VT_I4 is refused even if it could be converted.
long AccessibleObject::ChildOf(const VARIANT& child) const {
  if (child.vt != VT_I4) return -1;
  return child.lVal == CHILDID_SELF || (child.lVal >= 1 && child.lVal <= ChildCount()) ? child.lVal : -1;
}

// Shared by the text properties: `own` is the overridable answer, `standard` the system object's
// method for the same property. An empty own text means there is none: the window then gets the
// standard text, while a part gets S_FALSE and a null string.
HRESULT AccessibleObject::AnswerText(const VARIANT& child, BSTR* text, OwnText own, StandardText standard) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!text) return E_POINTER;
    *text = nullptr;
    const long id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    // A null `own`, as for description and help, is treated like an empty answer.
    const std::wstring value = own ? (this->*own)(id) : std::wstring();
    if (value.empty()) return id == CHILDID_SELF ? (standard_->*standard)(child, text) : S_FALSE;
    *text = System()->sysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    return *text ? S_OK : E_OUTOFMEMORY;
  });
}

// The counterpart of AnswerText for role and state. Zero from the window itself means that the
// standard object answers; zero from a part is passed on as it is, since 0 is a valid state, that
// of a normal element.
HRESULT AccessibleObject::AnswerNumber(const VARIANT& child, VARIANT* number, OwnNumber own, StandardNumber standard) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!number) return E_POINTER;
    // Emptied before the id is checked, so a refused id still leaves the caller a valid VARIANT.
    SetEmpty(number);
    const long id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    const long value = (this->*own)(id);
    if (value == 0 && id == CHILDID_SELF) return (standard_->*standard)(child, number);
    SetNumber(number, value);
    return S_OK;
  });
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (!Connected()) return CO_E_OBJNOTCONNECTED;
  return standard_->get_accParent(parent);
}

HRESULT AccessibleObject::get_accChildCount(LONG* count) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    // Without parts of its own the window leaves its children to the standard object, here and in
    // get_accChild.
    if (!HasOwnParts()) return standard_->get_accChildCount(count);
    if (!count) return E_POINTER;
    *count = ChildCount();
    return S_OK;
  });
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!HasOwnParts()) return standard_->get_accChild(child, object);
    // From here on a part's id gives S_FALSE with a null object, while 0 is refused like an id out
    // of range, because the window is not its own child.
    if (!object) return E_POINTER;
    *object = nullptr;
    // The parts are simple elements: their container answers for them.
    return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
  });
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  return AnswerText(child, name, &AccessibleObject::Name, &IAccessible::get_accName);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  return AnswerText(child, value, &AccessibleObject::Value, &IAccessible::get_accValue);
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  return AnswerText(child, description, nullptr, &IAccessible::get_accDescription);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  return AnswerNumber(child, role, &AccessibleObject::Role, &IAccessible::get_accRole);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  return AnswerNumber(child, state, &AccessibleObject::State, &IAccessible::get_accState);
}

HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  return AnswerText(child, help, nullptr, &IAccessible::get_accHelp);
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  if (!Connected()) return CO_E_OBJNOTCONNECTED;
  return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return AnswerText(child, shortcut, nullptr, &IAccessible::get_accKeyboardShortcut);
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!focus) return E_POINTER;
    // CHILDID_SELF here means that no part has the focus; whether the window has it is left to the
    // standard object.
    const long part = FocusedChild();
    if (part == CHILDID_SELF) return standard_->get_accFocus(focus);
    SetNumber(focus, part);
    return S_OK;
  });
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
  if (!Connected()) return CO_E_OBJNOTCONNECTED;
  return standard_->get_accSelection(selection);
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return AnswerText(child, action, &AccessibleObject::DefaultAction, &IAccessible::get_accDefaultAction);
}

HRESULT AccessibleObject::accSelect(LONG flags, VARIANT child) {
  if (!Connected()) return CO_E_OBJNOTCONNECTED;
  // Only the window can be selected; parts and invalid ids get the same refusal.
  if (ChildOf(child) != CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
  return standard_->accSelect(flags, child);
}

HRESULT AccessibleObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!left || !top || !width || !height) return E_POINTER;
    const long id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    if (id == CHILDID_SELF) return standard_->accLocation(left, top, width, height, child);
    // Passed on unconverted, so ChildRect must give screen coordinates, as accLocation promises
    // its callers. Edges become sizes: left 10 and right 50 give a width of 40.
    const RECT place = ChildRect(id);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
  });
}

// Moves among the parts by number, with `to` left at 0 when there is nowhere to go. With three
// parts, next from 2 gives 3, next from 3 and previous from 1 give 0 and so S_FALSE. Up, down,
// left and right from a part end the same way.
HRESULT AccessibleObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!end) return E_POINTER;
    SetEmpty(end);
    const long from = ChildOf(start);
    if (from < 0) return E_INVALIDARG;
    const long count = ChildCount();
    long to = 0;
    if (from == CHILDID_SELF) {
      // Among the window's neighbours (and child windows) the standard object knows the way.
      if (!HasOwnParts() || (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD))
        return standard_->accNavigate(direction, start, end);
      // With no parts both directions give 0, hence S_FALSE.
      to = direction == NAVDIR_FIRSTCHILD ? (count > 0 ? 1 : 0) : count;
    } else if (direction == NAVDIR_NEXT) {
      to = from < count ? from + 1 : 0;
    } else if (direction == NAVDIR_PREVIOUS) {
      to = from - 1;
    }
    if (to <= 0) return S_FALSE;
    SetNumber(end, to);
    return S_OK;
  });
}

HRESULT AccessibleObject::accHitTest(LONG x, LONG y, VARIANT* child) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!child) return E_POINTER;
    if (!HasOwnParts()) return standard_->accHitTest(x, y, child);
    SetEmpty(child);
    RECT area;
    GetClientRect(window_, &area);
    // The point comes in screen coordinates, so the client area is converted to them. Passing both
    // corners in one call lets the system keep left and right in order for a mirrored window.
    MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    if (!PtInRect(&area, {x, y})) return S_FALSE;
    // A result of 0 stands for the window itself, a point inside it but on no part.
    SetNumber(child, ChildAt({x, y}));
    return S_OK;
  });
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  return Guarded([&]() -> HRESULT {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    const long id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    if (id == CHILDID_SELF) return standard_->accDoDefaultAction(child);
    // A part that reports false is answered as having no default action.
    return DoDefaultAction(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
  });
}

bool AccessibleSlot::IsClientRequest(LPARAM objectId) {
  // Only the low 32 bits count: OBJID_CLIENT is -4, and in a 64-bit LPARAM it may arrive
  // sign-extended or as 0xFFFFFFFC. Both match after the casts.
  return static_cast<DWORD>(objectId) == static_cast<DWORD>(OBJID_CLIENT);
}

// The first call does the loading, so it can take longer than later ones.
bool AccessibleSlot::PrepareAccessibility() { return System() != nullptr; }

LRESULT AccessibleSlot::Marshal(WPARAM flags) const {
  if (!object_) return 0;
  // The slot keeps its own reference; the system takes those it needs for the client.
  const LRESULT result = System()->lresultFromObject(kIidAccessible, flags, static_cast<IAccessible*>(object_));
  // A failure leaves the client the system's standard object.
  return result < 0 ? 0 : result;
}

void AccessibleSlot::Disconnect() {
  if (!object_) return;
  // Disconnecting comes before the release because a client's reference may keep the object alive
  // after it, when the slot can no longer reach it.
  object_->Disconnect();
  std::exchange(object_, nullptr)->Release();
}
