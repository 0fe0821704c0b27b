#pragma once
// `warn`: editing the text of a clip with other data formats keeps only the text.
#include <memory>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

class Warn {
 public:
  static constexpr int kClientWidthTwips = 2745;
  static constexpr int kClientHeightTwips = 2445;

  explicit Warn(Context& context);
  Warn(const Warn&) = delete;
  Warn& operator=(const Warn&) = delete;
  // Shows the warning modally over the viewer's top left corner; returns once closed.
  void show(platform::TopLevelWindow& viewer);

  platform::Form& form() { return form_; }

  void Form_Load(platform::TopLevelWindow& viewer);
  void Command1_GotFocus();  // kept above the topmost viewer, with a beep
  void Command1_Click();

 private:
  Context& context_;
  platform::Form form_{"warn"};
  std::unique_ptr<platform::TopLevelWindow> window_;
  bool activatedOnce_ = false;
};

}  // namespace kip
