#include "platform/win32/dpi.h"

#include <windows.h>

namespace kip::platform::win32 {
namespace {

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

int TwipsPerPixel(int dpi) {
  const int twips = kTwipsPerInch / dpi;
  return twips > 0 ? twips : 1;
}

// Rounds half away from zero so that negative positions mirror positive ones.
int Divide(int twips, int perPixel) {
  const int half = perPixel / 2;
  return twips >= 0 ? (twips + half) / perPixel : -((-twips + half) / perPixel);
}

}  // namespace

Dpi ScreenDpi() {
  // The logical DPI cannot change while a DPI-unaware process runs.
  static const Dpi dpi = ReadScreenDpi();
  return dpi;
}

int TwipsPerPixelX() { return TwipsPerPixel(ScreenDpi().x); }
int TwipsPerPixelY() { return TwipsPerPixel(ScreenDpi().y); }
int TwipsToPixelsX(int twips) { return Divide(twips, TwipsPerPixelX()); }
int TwipsToPixelsY(int twips) { return Divide(twips, TwipsPerPixelY()); }
int PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
int PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

}  // namespace kip::platform::win32
