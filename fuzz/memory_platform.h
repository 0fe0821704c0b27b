#pragma once
// The simulated system over an in-memory file system: fast, and nothing touches the disk,
// for the harnesses that run the whole program and for the seed maker.
#include "platform/platform.h"
#include "platform/sim/memory_file_system.h"
#include "platform/sim/sim_background.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_code_page.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_hooks.h"

namespace kip::fuzz {

struct MemoryPlatform {
  platform::sim::SimClipboard clipboard;
  platform::sim::MemoryFileSystem files;
  platform::sim::SimDesktop desktop;
  platform::sim::SimHooks hooks;
  platform::sim::SimBackground background;
  platform::sim::SimCodePage codePage;
  platform::Platform platform{clipboard, files,   desktop, desktop, desktop,
                              desktop,   desktop, desktop, hooks,   background,
                              codePage};
  MemoryPlatform() {
    desktop.setHooks(&hooks);
    hooks.setScreen(&desktop);
  }
};

}  // namespace kip::fuzz
