#pragma once
// Synthesised keystrokes.
#include "platform/types.h"

namespace kip::platform {

class Keystrokes {
 public:
  virtual ~Keystrokes() = default;
  // Sends Shift+Insert to the foreground window and returns once it has been delivered.
  virtual void sendShiftInsert() = 0;
  // Sends F1 to `window` (the program's own), which opens its help.
  virtual void sendF1(WindowHandle window) = 0;
};

}  // namespace kip::platform
