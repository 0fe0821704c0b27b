#pragma once
// Bringing up the main window with a click against an edge of the screen: mouse instance 0
// arms on the button-down at the edge, instance 1 fires on the button-up, and both instances
// are then switched off until the next clipboard tick switches them on, so one click cannot
// raise the window twice.
#include <cstdint>

#include "core/context.h"
#include "platform/hook_control.h"

namespace kip {

class MouseActivation {
 public:
  // The mouse instances' event.
  void MouseProc(Context& context, platform::MouseHookEvent& event);

  // 1 while instance 0 has reported a message at the edge and instance 1 has not yet fired.
  std::int16_t EdgeArmed = 0;
};

}  // namespace kip
