#pragma once
// The program's top-level windows.
#include "platform/top_level_window.h"

namespace kip::platform::win32 {

class Win32Process;

// The window class of every top-level window of the program.
inline constexpr const char* kTopLevelClassName = "KipstashWindow";

class Win32WindowFactory : public WindowFactory {
 public:
  // Failures inside window procedures are reported to `process`, which also opens the help
  // when F1 is pressed.
  explicit Win32WindowFactory(Win32Process& process) : process_(process) {}
  std::unique_ptr<TopLevelWindow> createWindow(int clientWidthTwips, int clientHeightTwips,
                                               WindowKind kind = WindowKind::Main,
                                               WindowHandle owner = 0) override;

 private:
  Win32Process& process_;
};

}  // namespace kip::platform::win32
