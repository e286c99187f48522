#include "win/SystemLibrary.h"

#include <objbase.h>

#include <string>

HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

bool JoinUiApartment() {
  // Joined once and never left: the program ends without tearing anything down.
  static const bool joined = [] {
    const auto joinApartment = SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    if (!joinApartment) return false;
    const HRESULT result = joinApartment(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // A thread that something else has already made multithreaded stays so; COM still works there.
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return joined;
}
