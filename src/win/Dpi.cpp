#include "win/Dpi.h"

#include "core/DpiSources.h"
#include "win/Geometry.h"
#include "win/Handles.h"
#include "win/SystemLibrary.h"

namespace {
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using EnableNonClientDpiScalingFn = BOOL(WINAPI*)(HWND);
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// The DPI functions of later Windows, looked up once: the program also runs where they are missing.
struct LaterFunctions {
  GetDpiForWindowFn getDpiForWindow;
  GetDpiForSystemFn getDpiForSystem;
  GetSystemMetricsForDpiFn getSystemMetricsForDpi;
  AdjustWindowRectExForDpiFn adjustWindowRectExForDpi;
  EnableNonClientDpiScalingFn enableNonClientDpiScaling;
};

const LaterFunctions& Later() {
  static const LaterFunctions functions = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return LaterFunctions{ModuleFunction<GetDpiForWindowFn>(user32, "GetDpiForWindow"),
                          ModuleFunction<GetDpiForSystemFn>(user32, "GetDpiForSystem"),
                          ModuleFunction<GetSystemMetricsForDpiFn>(user32, "GetSystemMetricsForDpi"),
                          ModuleFunction<AdjustWindowRectExForDpiFn>(user32, "AdjustWindowRectExForDpi"),
                          ModuleFunction<EnableNonClientDpiScalingFn>(user32, "EnableNonClientDpiScaling")};
  }();
  return functions;
}

unsigned ScreenDpi() {
  const WindowDC screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
  return dpi > 0 ? static_cast<unsigned>(dpi) : 0;
}

// shcore.dll (Windows 8.1 and later) is loaded only once a monitor's DPI is asked for: where the window
// answers for itself, a start never needs it. 0 where this Windows cannot tell.
unsigned MonitorDpi(HMONITOR monitor) {
  static const auto getDpiForMonitor = SystemFunction<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
  UINT x = 0, y = 0;
  return getDpiForMonitor && monitor && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) ? x : 0;
}

DpiSources SystemSources() {
  DpiSources sources;
  if (const GetDpiForSystemFn getDpiForSystem = Later().getDpiForSystem)
    sources.system = [getDpiForSystem] { return getDpiForSystem(); };
  sources.screen = ScreenDpi;
  return sources;
}
}  // namespace

int DpiForWindow(HWND window) {
  DpiSources sources = SystemSources();
  if (!window) return ChooseDpi(sources);
  if (const GetDpiForWindowFn getDpiForWindow = Later().getDpiForWindow)
    sources.window = [getDpiForWindow, window] { return getDpiForWindow(window); };
  sources.monitor = [window] { return MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)); };
  return ChooseDpi(sources);
}

int DpiForMonitor(HMONITOR monitor) {
  DpiSources sources = SystemSources();
  sources.monitor = [monitor] { return MonitorDpi(monitor); };
  return ChooseDpi(sources);
}

int SystemDpi() { return ChooseDpi(SystemSources()); }

int SystemMetricForDpi(int index, int dpi) {
  const GetSystemMetricsForDpiFn getSystemMetricsForDpi = Later().getSystemMetricsForDpi;
  return getSystemMetricsForDpi ? getSystemMetricsForDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

void ScaleFrameWithDpi(HWND window) {
  if (const EnableNonClientDpiScalingFn enable = Later().enableNonClientDpiScaling) enable(window);
}

namespace {
// The outer size of a window at `dpi` whose client area is `client` pixels.
SIZE OuterSizeOfClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  // The system draws the frame at the window's DPI, the one WM_DPICHANGED last told it; before
  // Windows 10 1607 the frame keeps the system DPI's size on every monitor.
  if (const AdjustWindowRectExForDpiFn adjust = Later().adjustWindowRectExForDpi)
    adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
  else
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void SizeWindow(HWND window, SIZE outer) { PlaceFrame(window, std::nullopt, Size{outer.cx, outer.cy}); }
}  // namespace

SIZE OuterSizeOfTwipsClient(int widthTwips, int heightTwips, DWORD style, DWORD exStyle, int dpi) {
  return OuterSizeOfClient({TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi)}, style, exStyle, dpi);
}

void SizeClientToTwips(HWND window, int widthTwips, int heightTwips, DWORD style, DWORD exStyle, int dpi) {
  SizeWindow(window, OuterSizeOfTwipsClient(widthTwips, heightTwips, style, exStyle, dpi));
}

void SizeClientWidthAndOuterHeightToTwips(HWND window, int clientWidthTwips, int outerHeightTwips, DWORD style,
                                          DWORD exStyle, int dpi) {
  const SIZE outer = OuterSizeOfClient({TwipsToPixels(clientWidthTwips, dpi), 0}, style, exStyle, dpi);
  SizeWindow(window, {outer.cx, TwipsToPixels(outerHeightTwips, dpi)});
}
