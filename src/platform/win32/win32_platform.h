#pragma once
// Every Win32 service of the program, owned in one place and handed out as one bundle.
// Create it on the user-interface thread: its timers and windows belong to that thread.
#include <memory>

#include "platform/platform.h"
#include "platform/win32/win32_background.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_code_page.h"
#include "platform/win32/win32_hooks.h"
#include "platform/win32/win32_keystrokes.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/win32_timers.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/win32_windows.h"

namespace kip::platform::win32 {

class Win32Platform {
 public:
  Win32Platform();
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform& platform() { return bundle_; }
  Win32Process& process() { return process_; }
  Win32HookControl& hooks() { return hooks_; }

 private:
  Win32Process process_;
  Win32Clipboard clipboard_;
  std::unique_ptr<FileSystem> files_;
  Win32Windows windows_;
  Win32Screen screen_;
  Win32HookControl hooks_;  // before the keystrokes, which ask it what the user holds
  Win32Keystrokes keystrokes_;
  Win32Timers timers_;
  Win32WindowFactory windowFactory_;
  Win32CodePage codePage_;
  // After everything its jobs use: it ends first.
  Win32Background background_;
  Platform bundle_;
};

}  // namespace kip::platform::win32
