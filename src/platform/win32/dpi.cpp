/*
 * Reads the screen's DPI and converts pixels to twips. Functions only newer systems export are
 * looked up in user32.dll once and cached, with an older call or the system DPI as fallback.
 * ScreenDpi is read once, so every conversion uses the DPI seen at the first call.
 */
#include "platform/win32/dpi.h"

#include <windows.h>

namespace kip::platform::win32 {
namespace {

// A failed device context or a non-positive reading keeps the Dpi defaults for that axis.
Dpi ReadScreenDpi() {
  Dpi dpi;
  if (HDC screen = GetDC(nullptr)) {
    const int x = GetDeviceCaps(screen, LOGPIXELSX);
    const int y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (x > 0) dpi.x = x;
    if (y > 0) dpi.y = y;
  }
  return dpi;
}

// Integer division drops any fraction, and a result below one is raised to one so that a pixel
// never measures zero twips.
int TwipsPerPixel(int dpi) {
  const int twips = kTwipsPerInch / dpi;
  return twips > 0 ? twips : 1;
}

// Functions of newer systems, looked up at run time so that the program still starts on
// the older ones.
template <typename Function>
Function User32Function(const char* name) {
  static HMODULE user32 = GetModuleHandleA("user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

}  // namespace

// Tries the newest setting first and stops at the first one accepted. SetProcessDPIAware is
// reached only when both contexts are missing or refused.
void DeclareDpiAwareness() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  if (auto setContext = User32Function<SetContext>("SetProcessDpiAwarenessContext")) {
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, then _PER_MONITOR_AWARE.
    if (setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;
    if (setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3)))) return;
  }
  using SetAware = BOOL(WINAPI*)();
  if (auto setAware = User32Function<SetAware>("SetProcessDPIAware")) setAware();
}

Dpi ScreenDpi() {
  // The system DPI of a process is fixed when it starts.
  static const Dpi dpi = ReadScreenDpi();
  return dpi;
}

// Falls back to the horizontal system DPI when GetDpiForWindow is missing, the handle is 0, or the
// call returns 0.
int WindowDpi(WindowHandle window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const GetDpi getDpiForWindow = User32Function<GetDpi>("GetDpiForWindow");
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(reinterpret_cast<HWND>(window));
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return ScreenDpi().x;
}

int TwipsPerPixelX() { return TwipsPerPixel(ScreenDpi().x); }
int TwipsPerPixelY() { return TwipsPerPixel(ScreenDpi().y); }
int PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
int PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

// Without AdjustWindowRectExForDpi, or when it fails, the rectangle is adjusted for the system DPI
// instead of `dpi`.
void AdjustForDpi(RECT& rect, DWORD style, BOOL menu, DWORD exStyle, int dpi) {
  using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const Adjust adjustForDpi = User32Function<Adjust>("AdjustWindowRectExForDpi");
  if (!adjustForDpi || !adjustForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&rect, style, menu, exStyle);
}

}  // namespace kip::platform::win32
