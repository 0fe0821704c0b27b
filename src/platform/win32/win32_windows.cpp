/*
 * Implements the platform window and screen interfaces with direct Win32 calls, turning the opaque
 * WindowHandle into an HWND by a reinterpret cast; screen sizes come in pixels from system metrics
 * and are converted to twips by the dpi helpers.
 */
#include "platform/win32/win32_windows.h"

#include <windows.h>

#include "platform/win32/dpi.h"

namespace kip::platform::win32 {
namespace {
HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
}  // namespace

WindowHandle Win32Windows::findByCaption(const std::string& caption) {
  return reinterpret_cast<WindowHandle>(FindWindowA(nullptr, caption.c_str()));
}

void Win32Windows::showNormal(WindowHandle window) { ShowWindow(ToHwnd(window), SW_SHOWNORMAL); }

void Win32Windows::bringToFront(WindowHandle window) { SetForegroundWindow(ToHwnd(window)); }

Rect Win32Windows::windowRect(WindowHandle window) {
  RECT r{};
  // When the call fails, for example on a handle that no longer names a window, a
  // value-initialised Rect is returned instead of partial data.
  if (!GetWindowRect(ToHwnd(window), &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

void Win32Windows::makeTopmost(WindowHandle window) {
  // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE.
  SetWindowPos(ToHwnd(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Windows::beep() { MessageBeep(MB_OK); }

// The primary display's size in pixels, converted to twips.
int Win32Screen::widthTwips() { return PixelsToTwipsX(GetSystemMetrics(SM_CXSCREEN)); }
int Win32Screen::heightTwips() { return PixelsToTwipsY(GetSystemMetrics(SM_CYSCREEN)); }
int Win32Screen::twipsPerPixelX() { return TwipsPerPixelX(); }
int Win32Screen::twipsPerPixelY() { return TwipsPerPixelY(); }

}  // namespace kip::platform::win32
