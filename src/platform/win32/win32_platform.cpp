/*
 * Builds every Win32 service of the program in member order and hands them out as one Platform
 * bundle; the clipboard, hooks, timers and background report their failures through the process's
 * failure log.
 */
#include "platform/win32/win32_platform.h"

#include "platform/local_file_system.h"

namespace kip::platform::win32 {

// Members start in declaration order, so process_ exists before any lambda that reports to it, and
// hooks_ before keystrokes_, which asks it what the user holds.
Win32Platform::Win32Platform()
    : clipboard_([this](const std::string& what) { process_.reportFailure(what); }),
      files_(MakeLocalFileSystem()),
      hooks_([this](const std::string& what) { process_.reportFailure(what); }),
      keystrokes_([this] { return hooks_.heldModifiers(); }),
      timers_([this](const std::string& what) { process_.reportFailure(what); }),
      windowFactory_(process_),
      background_([this](const std::string& what) { process_.reportFailure(what); }),
      bundle_{clipboard_, *files_,        windows_, screen_, keystrokes_,
              timers_,    windowFactory_, process_, hooks_,  background_,
              codePage_} {}

}  // namespace kip::platform::win32
