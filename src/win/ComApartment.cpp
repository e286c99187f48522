#include "win/ComApartment.h"

#include <objbase.h>

#include "win/SystemLibrary.h"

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
