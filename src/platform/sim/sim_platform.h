#pragma once
// The whole simulated system in one object, with a Platform bundle over it.
#include "platform/platform.h"
#include "platform/sim/fault_file_system.h"
#include "platform/sim/sim_background.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_code_page.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_hooks.h"

namespace kip::platform::sim {

// Over any file system: the tests' (the machine's disk, with faults on demand) or one in
// memory (the fuzz harnesses).
template <typename Files>
struct BasicSimPlatform {
  SimClipboard clipboard;
  Files files;
  SimDesktop desktop;
  SimHooks hooks;
  SimBackground background;
  SimCodePage codePage;
  Platform platform{clipboard, files,   desktop, desktop, desktop,
                    desktop,   desktop, desktop, hooks,   background,
                    codePage};
  BasicSimPlatform() {
    desktop.setHooks(&hooks);
    hooks.setScreen(&desktop);
    desktop.onMessages = [this] { clipboard.tellChanges(); };
    background.beforeDone = [this] { clipboard.tellChanges(); };
  }
  BasicSimPlatform(const BasicSimPlatform&) = delete;
  BasicSimPlatform& operator=(const BasicSimPlatform&) = delete;
};

using SimPlatform = BasicSimPlatform<FaultFileSystem>;

}  // namespace kip::platform::sim
