#pragma once
// The `Options` dialog: every choice is stored, saved and applied the moment it is clicked;
// "OK" (or Esc, on its release) only closes the dialog.
#include <memory>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

class Options {
 public:
  explicit Options(Context& context);
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
  // Shows the dialog modally over the main window; returns once it has been closed.
  void show();

  platform::Form& form() { return form_; }

  // Events. The arrays pass the clicked index.
  void Form_Load();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_KeyUp(int& keyCode, int shift);
  void Clipboardcolor_Click(int index);
  void hotcolor_Click(int index);
  void libcolor_Click(int index);
  void boldcheck_Click();
  void ShowIconcheck_Click();
  void keysoption_Click(int index);
  void Clearoption_Click(int index);
  void HelpOption_Click(int index);
  void OK_Click();

 private:
  void wireEvents();
  void colourChosen(std::uint32_t& option, int index);
  void save();
  void focusHolder();

  Context& context_;
  platform::Form form_{"Options"};
  std::unique_ptr<platform::TopLevelWindow> window_;
  bool shown_ = false;
};

}  // namespace kip
