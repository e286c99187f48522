#include "win/DisplayFrame.h"

#include <dwmapi.h>

#include <optional>

#include "core/DisplayFrame.h"
#include "win/Handles.h"
#include "win/SystemLibrary.h"

namespace {
// dwmapi.dll is loaded the first time a frame is asked for, not at every start.
std::optional<RefreshRate> CompositorRate() {
  static const auto timingInfo =
      SystemFunction<decltype(&DwmGetCompositionTimingInfo)>(L"dwmapi.dll", "DwmGetCompositionTimingInfo");
  if (!timingInfo) return std::nullopt;
  DWM_TIMING_INFO timing{};
  timing.cbSize = sizeof(timing);
  // Windows 8.1 and later answer only for the whole desktop, a null window.
  if (FAILED(timingInfo(nullptr, &timing))) return std::nullopt;
  return RefreshRate{timing.rateRefresh.uiNumerator, timing.rateRefresh.uiDenominator};
}
}  // namespace

double DisplayFrameMilliseconds(HWND window) {
  const WindowDC dc(window);
  return FrameMilliseconds(CompositorRate(), dc.get() ? GetDeviceCaps(dc.get(), VREFRESH) : 0);
}
