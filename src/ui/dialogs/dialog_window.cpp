/*
 * Creates dialog windows that show a given form at a given client size, and places a window
 * centred on a rectangle in twips.
 */
#include "ui/dialogs/dialog_window.h"

namespace kip {

std::unique_ptr<platform::TopLevelWindow> CreateDialogWindow(Context& context,
                                                             platform::Form& form,
                                                             int clientWidthTwips,
                                                             int clientHeightTwips,
                                                             platform::WindowHandle owner,
                                                             const std::string& caption) {
  auto window = context.platform.windowFactory.createWindow(
      clientWidthTwips, clientHeightTwips, platform::WindowKind::Dialog, owner);
  window->setCaption(caption);
  window->attach(form);
  return window;
}

void CentreOn(platform::TopLevelWindow& window, int left, int top, int width, int height) {
  // The offset uses the window's outer size. For a rectangle at left 0 and width 9000 holding a
  // window 3000 wide, the left edge is 0 + (9000 − 3000) / 2 = 3000. A window wider than the
  // rectangle starts to its left.
  window.move(left + (width - window.outerWidthTwips()) / 2,
              top + (height - window.outerHeightTwips()) / 2);
}

}  // namespace kip
