#pragma once
// One measurement run of the capture against the least work that could do its job, over
// any platform: the simulated one natively, the real one under Wine. Every figure is a ratio
// measured in the same run, so that the machine's speed cancels out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kip::bench {

// Puts these bytes (text with its terminating zero) on the clipboard as another program would.
using CopyAsAnotherProgram = std::function<void(const std::vector<std::uint8_t>& text)>;

// Prints, for 1 KB, 1 MB and 64 MB of text: the capture (start to end: read, file, place)
// against a minimal probe that reads only the copied format and writes it once, and the
// time the capture keeps the clipboard open against a plain read of that format alone.
// Then the restore against placing the same bytes from memory, and how many of ten copies
// made 100 ms apart are captured. `folder` is an empty folder with a trailing separator.
// `waitMs` lets the real system's messages run for a while (nothing to do natively).
void RunThroughput(platform::Platform& platform, const std::string& folder,
                   const CopyAsAnotherProgram& copy, int repetitions,
                   const std::function<void(int ms)>& waitMs);

}  // namespace kip::bench
