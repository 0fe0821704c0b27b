#pragma once
// Every service the program takes from the system, in one bundle handed to the program.
#include "platform/background.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/hook_control.h"
#include "platform/keystrokes.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "platform/top_level_window.h"
#include "platform/windows.h"

namespace kip::platform {

struct Platform {
  Clipboard& clipboard;
  FileSystem& files;
  Windows& windows;
  Screen& screen;
  Keystrokes& keystrokes;
  Timers& timers;
  WindowFactory& windowFactory;
  Process& process;
  HookControl& hooks;
  Background& background;
  CodePage& codePage;
};

}  // namespace kip::platform
