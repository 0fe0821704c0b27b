#pragma once
// The help window: the plain-text guide Divuriz.hlp from the program folder, read-only in
// a sizable window of its own (the built-in copy of the guide when the file is missing).
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/platform.h"

namespace kip {

class HelpWindow {
 public:
  static constexpr const char* kCaption = "Kipstash Help";

  explicit HelpWindow(platform::Platform& platform);
  ~HelpWindow();

  // Shows the guide in `helpFile`; an open help window comes forward instead.
  void show(const std::string& helpFile);

  // The guide as shown: the file's text with Windows line ends, or the built-in copy.
  static std::string GuideText(platform::FileSystem& files, const std::string& helpFile);

  platform::TopLevelWindow* window() { return window_.get(); }
  platform::Form& form() { return form_; }

 private:
  void fitText();

  platform::Platform& platform_;
  platform::Form form_{"help"};
  std::unique_ptr<platform::TopLevelWindow> window_;
  bool closed_ = false;
};

}  // namespace kip
