#pragma once
// Keystrokes the program synthesises.
#include "platform/keystrokes.h"
#include "platform/win32/input_tag.h"

namespace kip::platform::win32 {

class Win32Keystrokes : public Keystrokes {
 public:
  // Injects Shift down, Insert down, Insert up, Shift up (tagged), then waits, pumping this
  // thread's messages so that a hook of ours keeps running, until the foreground window's
  // thread has taken its input; the wait is bounded so that a hung target cannot hang us.
  void sendShiftInsert() override;
  // Posts F1 down and up to our window, whose procedure opens the help.
  void sendF1(WindowHandle window) override;
};

}  // namespace kip::platform::win32
