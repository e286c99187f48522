/*
 * Opens a dropped font file in a window of this process and shows one of its faces. The
 * constructor builds the window and fills the list, a WM_DROPFILES message reaches Open through
 * the static Procedure, and Open finds the new faces by comparing the names before and after the
 * file is added. The shared pointer `current` ties Procedure to the object, so one object lives at
 * a time.
 */
#include "OpenFloor.h"

#include <shellapi.h>

#include <set>

#include "BareWindow.h"
#include "app/MainControls.h"
#include "fonts/FontSource.h"
#include "win/Fonts.h"

namespace {
constexpr wchar_t kClassName[] = L"OpenFloor";
constexpr wchar_t kMark[] = L" (файл)";
constexpr int kMargin = 8;
OpenFloor* current = nullptr;
}  // namespace

OpenFloor::OpenFloor(SIZE listSize, SIZE viewerSize, double points, const std::wstring& sample) {
  current = this;
  window_ = CreateBareWindow(GetModuleHandleW(nullptr), &Procedure, kClassName, L"Open floor", COLOR_BTNFACE);
  DragAcceptFiles(window_, TRUE);
  list_ = CreateChild(window_, kFontListControl, {kMargin, kMargin, kMargin + listSize.cx, kMargin + listSize.cy});
  const int dpi = ScreenDpi();
  listFont_ = CreateDesignFont(kDefaultWindowFont, dpi);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
  const int viewerLeft = 2 * kMargin + listSize.cx;
  viewer_ =
      CreateChild(window_, kViewerControl, {viewerLeft, kMargin, viewerLeft + viewerSize.cx, kMargin + viewerSize.cy});
  preview_.emplace(list_, viewer_, points, sample, dpi);
  preview_->ReadAndShowFirst(nullptr, window_, false);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

OpenFloor::~OpenFloor() {
  // The window goes first: its class cannot be unregistered while it exists, and its controls use
  // fonts that the members free after this body.
  DestroyWindow(window_);
  UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
  if (!file_.empty()) RemoveFontResourceExW(file_.c_str(), FR_PRIVATE, nullptr);
  current = nullptr;
}

std::wstring OpenFloor::Selected() const {
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (selected < 0) return {};
  std::wstring entry(static_cast<size_t>(SendMessageW(list_, LB_GETTEXTLEN, selected, 0)), L'\0');
  SendMessageW(list_, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(entry.data()));
  return entry;
}

LRESULT CALLBACK OpenFloor::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DROPFILES && current) {
    current->Open(reinterpret_cast<HDROP>(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void OpenFloor::Open(HDROP drop) {
  wchar_t path[MAX_PATH] = {};
  DragQueryFileW(drop, 0, path, MAX_PATH);
  DragFinish(drop);
  // Taken before the file is added, since a name already listed is not counted as the file's.
  std::set<std::wstring> listed;
  const int count = static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring entry(static_cast<size_t>(SendMessageW(list_, LB_GETTEXTLEN, i, 0)), L'\0');
    SendMessageW(list_, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
    listed.insert(entry);
  }
  if (AddFontResourceExW(path, FR_PRIVATE, nullptr) == 0) return;
  file_ = path;
  std::wstring first;
  for (const std::wstring& face : SystemFontSource().ReadFontNames()) {
    if (listed.count(face)) continue;
    const LRESULT index = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((face + kMark).c_str()));
    // With Beta added before Alpha, Beta is selected first and Alpha then takes over.
    if (first.empty() || face < first) {
      first = face;
      SendMessageW(list_, LB_SETCURSEL, index, 0);
    }
  }
  // The face goes without the mark, which is no part of the font's name. When nothing new turned
  // up, the selection and the viewer stay as they were.
  if (!first.empty()) preview_->Show(first);
}
