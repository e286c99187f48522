#pragma once
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <string>
#include <utility>

// mingw-w64's import libraries give IID_IAccessible a wrong value, so the program carries its own.
inline constexpr IID kIidAccessible{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// What a screen reader or an automation tool sees of a control that draws its own parts (MSAA; UI
// Automation reads it through its MSAA bridge). The object stands for the client area of one window:
// whatever the control does not say (parent, the area's own place and state, focus, the window's
// neighbours) comes from the system's standard object for that window. The parts, numbered from 1,
// are simple elements without objects of their own. Once the control disconnects it (its window is
// gone), a client that still holds the object gets CO_E_OBJNOTCONNECTED from every call.
class AccessibleObject : public IAccessible {
 public:
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  void Disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: clients of this interface call its methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 protected:
  // Takes the system's standard object for the window's client area.
  explicit AccessibleObject(HWND window);
  virtual ~AccessibleObject();

  // False for a window whose children are its child windows, as the standard object knows them.
  virtual bool HasOwnParts() const { return true; }
  // What the control says; `child` is 1 to ChildCount(), or CHILDID_SELF for the control itself. An
  // empty text or a role or state of 0 for CHILDID_SELF leaves the answer to the standard object.
  virtual long ChildCount() const { return 0; }
  virtual long Role(long) const { return 0; }
  virtual std::wstring Name(long) const { return {}; }
  virtual std::wstring Value(long) const { return {}; }
  virtual long State(long) const { return 0; }
  virtual std::wstring DefaultAction(long) const { return {}; }
  // Starts the part's default action without waiting for it; false when it has none.
  virtual bool DoDefaultAction(long) { return false; }
  // A part's place on the screen.
  virtual RECT ChildRect(long) const { return {}; }
  // The part at a point of the screen, or CHILDID_SELF.
  virtual long ChildAt(POINT) const { return CHILDID_SELF; }
  // The part that has the keyboard, or CHILDID_SELF when the control has it as a whole or not at all.
  virtual long FocusedChild() const { return CHILDID_SELF; }

 private:
  bool Connected() const { return window_ && standard_; }
  // CHILDID_SELF or a part's number, or -1 for anything else.
  long ChildOf(const VARIANT& child) const;
  using OwnText = std::wstring (AccessibleObject::*)(long) const;
  using StandardText = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  // The control's text when it has one, else the standard object's for the control itself.
  HRESULT AnswerText(const VARIANT& child, BSTR* text, OwnText own, StandardText standard);
  using OwnNumber = long (AccessibleObject::*)(long) const;
  using StandardNumber = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
  // The control's number, or for the control itself when that is 0, the standard object's.
  HRESULT AnswerNumber(const VARIANT& child, VARIANT* number, OwnNumber own, StandardNumber standard);

  LONG references_ = 1;
  HWND window_;
  IAccessible* standard_ = nullptr;
};

// Keeps a control's accessible object: made at the first request of a client, disconnected when the
// window goes (WM_DESTROY, or the control's end, whichever comes first).
class AccessibleSlot {
 public:
  AccessibleSlot() = default;
  ~AccessibleSlot() { Disconnect(); }
  AccessibleSlot(const AccessibleSlot&) = delete;
  AccessibleSlot& operator=(const AccessibleSlot&) = delete;

  // Answers WM_GETOBJECT: the object for the client area, made by `make` (new, one reference) the first
  // time; the window's default answer for any other object.
  template <typename Make>
  LRESULT Answer(HWND window, WPARAM flags, LPARAM objectId, Make make) {
    if (!IsClientRequest(objectId)) return DefWindowProcW(window, WM_GETOBJECT, flags, objectId);
    if (!object_ && PrepareAccessibility()) object_ = make();
    return Marshal(flags);
  }
  void Disconnect();

 private:
  static bool IsClientRequest(LPARAM objectId);
  // Loads the system's accessibility support on first use; false when it is not there.
  static bool PrepareAccessibility();
  LRESULT Marshal(WPARAM flags) const;

  AccessibleObject* object_ = nullptr;
};

// For a window whose caption is not its name (a window without a title bar, say): the client area
// named by a text of the window's, the rest as the system has it.
class NamedClientAccessible : public AccessibleObject {
 public:
  NamedClientAccessible(HWND window, std::wstring name) : AccessibleObject(window), name_(std::move(name)) {}

 protected:
  bool HasOwnParts() const override { return false; }
  std::wstring Name(long child) const override { return child == CHILDID_SELF ? name_ : std::wstring(); }

 private:
  std::wstring name_;
};
