// The whole start-up from a folder of arbitrary files (settings, title files, clip files,
// group names, the older release's files, and what a killed run may leave), then what a user
// does first: a capture, and a paste of every clipboard, hotkey and library slot.
#include <cstdint>

#include "clipboard/restore.h"
#include "fuzz_folder.h"
#include "memory_platform.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform sim;
  auto& clipboard = sim.clipboard;
  auto& files = sim.files;
  auto& desktop = sim.desktop;
  platform::Platform& platform = sim.platform;
  desktop.setProgramFolder(fuzz::kFolder);
  fuzz::FillFolder(files, fuzz::kFolder, data, size);

  Program program(platform);
  if (!program.start()) __builtin_trap();
  clipboard.otherProgramCopiesText("a copy");
  desktop.advance(1000);
  Context& context = program.mainWindow().context();
  for (int slot = 0; slot < 9; ++slot) RestoreClip(context, "clip", slot);
  for (int slot = 0; slot < 4; ++slot) RestoreClip(context, "hot", slot);
  for (int slot = 0; slot < 3; ++slot) RestoreClip(context, "lib", slot);
  desktop.advance(1000);
  // Every data file the start wrote is whole: nothing staged is left.
  for (const auto& [path, bytes] : files.files())
    if (path.starts_with(fuzz::kFolder + store::names::kDataFilePrefix) &&
        path.ends_with(platform::kReplacementSuffix))
      __builtin_trap();
  return 0;
}
