#pragma once
// Twips and pixels: the one place that knows the screen's and the windows' resolution.
//
// The process declares itself DPI-aware (per monitor where the system can, else system
// wide), so every position it meets is in physical pixels: the mouse hook's, the screen's
// size, the windows' rectangles. Windows lay themselves out with their own DPI (the
// monitor's, where the system tells it per window) and again when it changes.
#include <windows.h>

#include "platform/forms/twips.h"
#include "platform/types.h"

namespace kip::platform::win32 {

using platform::kTwipsPerInch;

struct Dpi {
  int x = 96;
  int y = 96;
};

// Makes the process DPI-aware: per-monitor (v2, then v1) where the system has it, system
// aware otherwise. Call it first thing, before any window exists.
void DeclareDpiAwareness();

// The system DPI (the primary monitor's at start-up), read once.
Dpi ScreenDpi();

// A window's DPI: its monitor's where the system says, the system DPI otherwise.
int WindowDpi(WindowHandle window);

// The screen's twips per pixel as whole numbers (as the screen metrics give them).
int TwipsPerPixelX();
int TwipsPerPixelY();

// Screen positions: pixels to twips, exact.
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

// Grows `rect` from a client area to the window around it, for a window of this style, with
// or without a menu bar, at `dpi` where the system can (the system DPI otherwise).
void AdjustForDpi(RECT& rect, DWORD style, BOOL menu, DWORD exStyle, int dpi);

}  // namespace kip::platform::win32
