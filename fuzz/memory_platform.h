#pragma once
// The simulated system over an in-memory file system: fast, and nothing touches the disk,
// for the harnesses that run the whole program and for the seed maker.
#include "platform/sim/memory_file_system.h"
#include "platform/sim/sim_platform.h"

namespace kip::fuzz {

using MemoryPlatform = platform::sim::BasicSimPlatform<platform::sim::MemoryFileSystem>;

}  // namespace kip::fuzz
