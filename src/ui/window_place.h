#pragma once
// Where a window of the program is, in twips, for placing another window relative to it.
#include "core/context.h"
#include "platform/top_level_window.h"

namespace kip {

struct TwipPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The outer rectangle of `window` (one of the program's own), in twips, as the window
// converts its pixels at its own DPI: the screen's whole twips per pixel are 7 at 200 % (really
// 7.5) and 8 at 175 % (really 8.57), which would misplace what is put beside it.
TwipPlace PlaceOf(const platform::TopLevelWindow& window);

// The main window's outer rectangle, in twips (all zero before it is made).
TwipPlace MainWindowPlace(Context& context);

}  // namespace kip
