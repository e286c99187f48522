#include "support/TestWindows.h"

#include "win/Drawing.h"
#include "win/Handles.h"

TestHost::TestHost(int width, int height) {
  CreateBound({L"FontViewerTestHost", 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}, 0,
              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, L"Test host", 100, 100, width, height, nullptr);
}

LRESULT TestHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return DefaultHandling(message, wParam, lParam);
  ++appMessages;
  if (onApp) onApp();
  return 0;
}

ClientImage CaptureClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  ClientImage image;
  image.width = client.right;
  image.height = client.bottom;
  void* bits = nullptr;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap bitmap(CreateTopDownBitmap(dc.get(), {image.width, image.height}, &bits));
  {
    const ScopedSelect select(dc.get(), bitmap.get());
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    GdiFlush();
  }
  const auto* bgra = static_cast<const DWORD*>(bits);
  for (int i = 0; i < image.width * image.height; ++i) {
    const DWORD p = bgra[i];
    image.pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  }
  return image;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

POINT WindowCentre(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

RECT SendDpiChange(HWND window, int dpi) {
  RECT suggested;
  GetWindowRect(window, &suggested);
  OffsetRect(&suggested, 40, 30);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  return suggested;
}
