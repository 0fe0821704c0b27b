/*
 * Handles mouse-hook events at a screen edge in two steps. An instance-0 event there sets
 * EdgeArmed. A later instance-1 event there clears it, switches both mouse hook instances off and
 * brings up the main window.
 */
#include "hooks/mouse_activation.h"

#include "core/failure_report.h"
#include "platform/screen_edge.h"

namespace kip {

void MouseActivation::MouseProc(Context& context, platform::MouseHookEvent& event) {
  Guarded(context.platform.process, "edge click", [&] {
    // Measured on every event: the resolution may change while the program runs.
    auto& screen = context.platform.screen;
    if (!platform::AtScreenEdge(event.x, event.Y, screen.widthTwips(), screen.heightTwips(),
                                screen.twipsPerPixelX(), screen.twipsPerPixelY()))
      return;
    // Instance 1 acts only after instance 0 has armed. Events from any other instance are ignored.
    if (event.Index == 1 && EdgeArmed == 0) return;
    if (event.Index != 0 && event.Index != 1) return;
    event.nodef = true;
    if (event.Index == 1) {
      EdgeArmed = 0;
      context.platform.hooks.setHookActive(0, false);
      context.platform.hooks.setHookActive(1, false);
      context.main.bringUp();
    } else {
      EdgeArmed = 1;
    }
  });
}

}  // namespace kip
