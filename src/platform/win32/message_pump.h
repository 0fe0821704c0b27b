#pragma once
// The one message pump of the program's own waits: it runs this thread's waiting messages,
// and keeps running them as they come until `forMs` have passed (0: only those waiting).
// A quit request is left in the queue for the main loop, and a queue that refills itself
// faster than it drains cannot keep the caller past its deadline for long.
#include <cstdint>

namespace kip::platform::win32 {

void PumpMessages(std::uint32_t forMs);

}  // namespace kip::platform::win32
