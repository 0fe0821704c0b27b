#pragma once
// What start-up asks of the windows beyond what every procedure may ask of the main window:
// its creation, size and display, the welcome window, the hotkeys and the clipboard monitor.
// The main window implements it.
#include <string>

#include "core/main_window_port.h"
#include "platform/types.h"

namespace kip {

class StartUpHost : public MainWindowPort {
 public:
  // Creates the main window, hidden, with this caption.
  virtual void createMainWindow(const std::string& caption) = 0;
  virtual int mainWindowOuterWidthTwips() = 0;
  virtual int mainWindowOuterHeightTwips() = 0;

  // Paints the loaded state into the controls: colours, titles, ticks, tool tips, lists.
  virtual void showLoadedData() = 0;
  // Renews the watched keys after a hotkey group has been loaded.
  virtual void renewHotkeys() = 0;
  // Shows the welcome window modally; returns when the user closes it.
  virtual void showWelcome() = 0;
  // Places the main window at the top-left corner, shows and repaints it.
  virtual void placeAndShowMainWindow() = 0;
  // Starts the clipboard monitor.
  virtual void enableMonitor() = 0;
};

}  // namespace kip
