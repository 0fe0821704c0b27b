// The Windows entry: the real platform, the program, and the message loop.
#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <string>

#include "platform/win32/dpi.h"
#include "platform/win32/win32_platform.h"
#include "ui/help/help_window.h"
#include "ui/main/program.h"

namespace {

int Run() {
  kip::platform::win32::Win32Platform system;
  try {
    kip::HelpWindow help(system.platform());
    system.process().showHelp = [&help](kip::platform::WindowHandle, const std::string& file) {
      help.show(file);
    };
    kip::Program program(system.platform());
    if (!program.start()) return 0;  // another copy runs and has been brought forward

    MSG message;
    int got;
    while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
  } catch (const std::exception& failure) {
    system.process().reportFailure(std::string("the program stopped: ") + failure.what());
  } catch (...) {
    system.process().reportFailure("the program stopped: unknown exception");
  }
  return 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Sharp at every scaling, and one unit (physical pixels) for every position it meets.
  kip::platform::win32::DeclareDpiAwareness();
  // Tool tips and the other common controls need their classes registered.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    return Run();
  } catch (const std::exception& failure) {
    // The platform itself could not be set up; the failure log needs none of it.
    kip::platform::win32::Win32Process().reportFailure(std::string("cannot start: ") +
                                                       failure.what());
  } catch (...) {
    kip::platform::win32::Win32Process().reportFailure("cannot start: unknown exception");
  }
  return 1;
}
