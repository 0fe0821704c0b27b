#pragma once
// One measurement run of capture and restore against a plain file write and read of the
// same bytes, over any platform: the simulated one natively, the real one under Wine.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>
#include <string>

#include "platform/platform.h"

namespace kip::bench {

// Puts these bytes (text with its terminating zero) on the clipboard as another program would.
using CopyAsAnotherProgram = std::function<void(const std::vector<std::uint8_t>& text)>;

// Prints a table: per size, capture and restore in MB/s, their ratio to the plain file
// write and read, and how long a capture holds the clipboard open; then the cost of an
// idle tick. `folder` is an empty folder with a trailing separator.
void RunThroughput(platform::Platform& platform, const std::string& folder,
                   const CopyAsAnotherProgram& copy, int repetitions);

}  // namespace kip::bench
