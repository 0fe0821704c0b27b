/*
 * Reads a top-level window's outer rectangle in twips, and the main window's, which falls back to
 * all zeros while that window does not exist.
 */
#include "ui/window_place.h"

namespace kip {

TwipPlace PlaceOf(const platform::TopLevelWindow& window) {
  return {window.leftTwips(), window.topTwips(), window.outerWidthTwips(),
          window.outerHeightTwips()};
}

TwipPlace MainWindowPlace(Context& context) {
  const platform::TopLevelWindow* main = context.main.window();
  return main ? PlaceOf(*main) : TwipPlace{};
}

}  // namespace kip
