#pragma once
// A short message over one of the program's windows, closed with OK, Enter or Esc: how the
// viewer tells the user that an edit was not saved and is still there.
#include <memory>
#include <string>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

class Notice {
 public:
  static constexpr int kClientWidthTwips = 4500;
  static constexpr int kClientHeightTwips = 2070;
  static constexpr const char* kCaption = "Kipstash viewer";

  explicit Notice(Context& context);
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;
  // Shows `message` modally, centred on the owner's rectangle (twips); returns once closed.
  void show(platform::WindowHandle owner, int left, int top, int width, int height,
            const std::string& message);

  platform::Form& form() { return form_; }
  void OK_Click();

 private:
  Context& context_;
  platform::Form form_{"notice"};
  std::unique_ptr<platform::TopLevelWindow> window_;
};

}  // namespace kip
