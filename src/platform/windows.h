#pragma once
// Other programs' top-level windows, the screen and the system beep.
#include <string>

#include "platform/types.h"

namespace kip::platform {

class Windows {
 public:
  virtual ~Windows() = default;

  // A top-level window with exactly this caption (any class), or 0.
  virtual WindowHandle findByCaption(const std::string& caption) = 0;
  // Shows the window in its normal state, restoring it when minimised or hidden.
  virtual void showNormal(WindowHandle window) = 0;
  // Brings the window to the front and gives it the focus.
  virtual void bringToFront(WindowHandle window) = 0;
  // The window's outer rectangle in screen pixels.
  virtual Rect windowRect(WindowHandle window) = 0;
  // Puts the window at the top of the topmost band without moving or activating it.
  virtual void makeTopmost(WindowHandle window) = 0;
  virtual void beep() = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int widthTwips() = 0;
  virtual int heightTwips() = 0;
  virtual int twipsPerPixelX() = 0;
  virtual int twipsPerPixelY() = 0;
};

}  // namespace kip::platform
