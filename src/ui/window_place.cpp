#include "ui/window_place.h"

namespace kip {

TwipPlace PlaceOf(Context& context, platform::WindowHandle window) {
  const platform::Rect r = context.platform.windows.windowRect(window);
  const int tx = context.platform.screen.twipsPerPixelX();
  const int ty = context.platform.screen.twipsPerPixelY();
  return {r.left * tx, r.top * ty, r.width() * tx, r.height() * ty};
}

}  // namespace kip
