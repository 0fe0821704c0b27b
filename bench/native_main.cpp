// Capture and restore throughput over the simulated clipboard and the real disk: what the
// program's own work costs, without a real clipboard's copying.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sim/sim_platform.h"
#include "throughput.h"

int main() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kipbench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kip::platform::sim::SimPlatform sim;
  std::printf("simulated clipboard, files in %s\n", folder.c_str());
  kip::bench::RunThroughput(sim.platform, folder.string() + "/",
                            [&](const std::vector<std::uint8_t>& text) {
                              sim.clipboard.otherProgramCopies({{1, text}});
                            },
                            5, [&](int ms) { sim.desktop.advance(ms); });
  fs::remove_all(folder);
  return 0;
}
