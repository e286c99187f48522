#include "win/Clipboard.h"

#include <cstring>

namespace {
// The clipboard takes the memory over once SetClipboardData succeeds; until then it is ours to free.
HGLOBAL GlobalText(const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return nullptr;
  void* locked = GlobalLock(memory);
  if (!locked) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(locked, text.c_str(), bytes);
  GlobalUnlock(memory);
  return memory;
}
}  // namespace

bool CopyTextToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  HGLOBAL memory = EmptyClipboard() ? GlobalText(text) : nullptr;
  const bool copied = memory && SetClipboardData(CF_UNICODETEXT, memory);
  if (memory && !copied) GlobalFree(memory);
  CloseClipboard();
  return copied;
}
