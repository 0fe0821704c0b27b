#pragma once
// Where a window of the program is, in twips, for placing another window relative to it.
#include "core/context.h"
#include "platform/types.h"

namespace kip {

struct TwipPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The outer rectangle of `window` (one of the program's own), in twips.
TwipPlace PlaceOf(Context& context, platform::WindowHandle window);

// The main window's outer rectangle, in twips.
inline TwipPlace MainWindowPlace(Context& context) {
  return PlaceOf(context, context.main.handle());
}

}  // namespace kip
