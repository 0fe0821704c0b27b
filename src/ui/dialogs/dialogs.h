#pragma once
// The program's small modal windows, each created when shown and gone when closed.
#include <string>

#include "core/context.h"
#include "platform/top_level_window.h"
#include "ui/window_place.h"

namespace kip {

class Dialogs {
 public:
  explicit Dialogs(Context& context) : context_(context) {}
  virtual ~Dialogs() = default;

  // Each returns once the user has closed the window.
  virtual void showWelcome();
  virtual void showWarn(platform::TopLevelWindow& viewer);
  virtual void showAbout();
  virtual void showNotice(platform::WindowHandle owner, const TwipPlace& over,
                          const std::string& message);

 private:
  Context& context_;
};

}  // namespace kip
