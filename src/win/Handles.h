#pragma once
#include <windows.h>
#include <commctrl.h>

#include <utility>

// Owning wrappers for every handle the program creates. Each kind keeps a count of live handles,
// which is how leaks are found: the system's own counters report nothing under Wine.
enum class HandleKind { Font, Brush, Pen, Bitmap, DC, Key, ImageList, Icon, Window, Menu, Kernel, Count };

int LiveHandleCount(HandleKind kind);
void CountHandleCreated(HandleKind kind);
void CountHandleReleased(HandleKind kind);

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {
    if (handle_) CountHandleCreated(Traits::kKind);
  }
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, Handle{});
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }

  void reset(Handle handle = Handle{}) {
    if (handle_) {
      Traits::Close(handle_);
      CountHandleReleased(Traits::kKind);
    }
    handle_ = handle;
    if (handle_) CountHandleCreated(Traits::kKind);
  }

  // Hands the handle over to an owner outside these wrappers.
  Handle release() {
    if (handle_) CountHandleReleased(Traits::kKind);
    return std::exchange(handle_, Handle{});
  }

 private:
  Handle handle_{};
};

// How one kind of handle is released.
template <typename H, HandleKind K, auto CloseFunction>
struct HandleTraits {
  using Handle = H;
  static constexpr HandleKind kKind = K;
  static void Close(H handle) { CloseFunction(handle); }
};

using UniqueFont = UniqueHandle<HandleTraits<HFONT, HandleKind::Font, DeleteObject>>;
using UniqueBrush = UniqueHandle<HandleTraits<HBRUSH, HandleKind::Brush, DeleteObject>>;
using UniquePen = UniqueHandle<HandleTraits<HPEN, HandleKind::Pen, DeleteObject>>;
using UniqueBitmap = UniqueHandle<HandleTraits<HBITMAP, HandleKind::Bitmap, DeleteObject>>;
using UniqueDC = UniqueHandle<HandleTraits<HDC, HandleKind::DC, DeleteDC>>;
using UniqueKey = UniqueHandle<HandleTraits<HKEY, HandleKind::Key, RegCloseKey>>;
using UniqueImageList = UniqueHandle<HandleTraits<HIMAGELIST, HandleKind::ImageList, ImageList_Destroy>>;
using UniqueIcon = UniqueHandle<HandleTraits<HICON, HandleKind::Icon, DestroyIcon>>;
using UniqueWindow = UniqueHandle<HandleTraits<HWND, HandleKind::Window, DestroyWindow>>;
using UniqueMenu = UniqueHandle<HandleTraits<HMENU, HandleKind::Menu, DestroyMenu>>;
using UniqueKernelHandle = UniqueHandle<HandleTraits<HANDLE, HandleKind::Kernel, CloseHandle>>;

// Selects an object into a DC for one scope and puts the previous one back before it ends,
// so that nothing is deleted while still selected.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, previous_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A window's DC for one scope (GetDC / ReleaseDC).
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) { CountHandleCreated(HandleKind::DC); }
  ~WindowDC() {
    ReleaseDC(window_, dc_);
    CountHandleReleased(HandleKind::DC);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint / EndPaint for one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { BeginPaint(window, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return paint_.hdc; }
  const RECT& area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};
