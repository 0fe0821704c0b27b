/*
 * Declares the Win32 implementations of Windows and Screen; neither holds state, so each call goes
 * straight to the system.
 */
#pragma once
// Top-level windows of any program, the screen and the beep.
#include "platform/windows.h"

namespace kip::platform::win32 {

// Acts on any top-level window by its handle, other programs' windows included.
class Win32Windows : public Windows {
 public:
  WindowHandle findByCaption(const std::string& caption) override;
  void showNormal(WindowHandle window) override;
  void bringToFront(WindowHandle window) override;
  Rect windowRect(WindowHandle window) override;
  void makeTopmost(WindowHandle window) override;
  void beep() override;
};

class Win32Screen : public Screen {
 public:
  int widthTwips() override;
  int heightTwips() override;
  int twipsPerPixelX() override;
  int twipsPerPixelY() override;
};

}  // namespace kip::platform::win32
