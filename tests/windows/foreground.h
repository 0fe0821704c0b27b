#pragma once
// Puts a test's window in front so that real input reaches it. The system may refuse a
// program the foreground until the user has touched it: then a click on the window's
// caption, as a user would give, brings it there.
#include "platform/top_level_window.h"
#include "platform/windows.h"
#include "pump.h"
#include "support/windows/window_probe.h"

namespace kip::platform::win32::test {

inline bool BringToFrontForInput(TopLevelWindow& window, Windows& windows, Timers& timers) {
  const WindowHandle handle = window.handle();
  auto inFront = [&] { return ForegroundWindow() == handle; };
  for (int attempt = 0; attempt < 3; ++attempt) {
    windows.bringToFront(handle);
    if (PumpUntil(timers, inFront, std::chrono::seconds(2))) return true;
    const Rect outer = ScreenRect(handle);
    const Rect client = ClientScreenRect(handle);
    const int x = outer.left + outer.width() / 2, y = (outer.top + client.top) / 2;
    InjectMove(x, y);
    InjectButton(x, y, kLeftButton, false);
    InjectButton(x, y, kLeftButton, true);
    if (PumpUntil(timers, inFront, std::chrono::seconds(2))) return true;
  }
  return false;
}

}  // namespace kip::platform::win32::test
