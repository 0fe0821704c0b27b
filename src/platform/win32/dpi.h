#pragma once
// Twips and pixels: the one place that knows the screen's resolution.
//
// The program is not DPI-aware, so the system reports (and scales to) its logical DPI; the
// device caps of the screen are the right source for every window of ours.

namespace kip::platform::win32 {

inline constexpr int kTwipsPerInch = 1440;

struct Dpi {
  int x = 96;
  int y = 96;
};

// The screen's logical DPI, read once.
Dpi ScreenDpi();

int TwipsPerPixelX();
int TwipsPerPixelY();

// Twips to pixels, rounded to the nearest pixel; pixels to twips is exact.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

}  // namespace kip::platform::win32
