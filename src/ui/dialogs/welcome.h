#pragma once
// `Welcome`: the first-run help, shown at start-up until the user ticks its check box.
#include <memory>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

class Welcome {
 public:
  static constexpr int kClientWidthTwips = 6645;
  static constexpr int kClientHeightTwips = 5070;

  explicit Welcome(Context& context);
  Welcome(const Welcome&) = delete;
  Welcome& operator=(const Welcome&) = delete;
  // Shows the window modally, centred on the screen; returns once it has been closed.
  void show(platform::WindowHandle owner);

  platform::Form& form() { return form_; }

  void Check1_Click();  // NoWelcome follows the tick and is saved at once
  void OK_Click();

 private:
  Context& context_;
  platform::Form form_{"Welcome"};
  std::unique_ptr<platform::TopLevelWindow> window_;
};

}  // namespace kip
