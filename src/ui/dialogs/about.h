#pragma once
// `about`: the about box.
#include <memory>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

class About {
 public:
  static constexpr int kClientWidthTwips = 3090;
  static constexpr int kClientHeightTwips = 4275;
  static constexpr const char* kCaption = " About Kipstash";

  explicit About(Context& context);
  About(const About&) = delete;
  About& operator=(const About&) = delete;
  // Shows the box modally, centred on the main window; returns once it has been closed.
  void show();

  platform::Form& form() { return form_; }

  void Form_KeyPress(int& keyAscii);  // Esc closes
  void OK_Click();

 private:
  Context& context_;
  platform::Form form_{"about"};
  std::unique_ptr<platform::TopLevelWindow> window_;
};

}  // namespace kip
