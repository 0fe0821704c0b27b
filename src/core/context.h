#pragma once
// What every procedure works on: the shared state, the system, and the main window.
#include "core/app_state.h"
#include "core/main_window_port.h"
#include "platform/platform.h"

namespace kip {

struct Context {
  AppState& state;
  platform::Platform& platform;
  MainWindowPort& main;
};

}  // namespace kip
