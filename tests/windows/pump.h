#pragma once
// Waiting for the message queue without sleeping blind: pump until a condition holds or a
// generous bound passes (the bound only keeps a broken backend from hanging the suite).
#include <chrono>
#include <functional>
#include <thread>

#include "platform/timers.h"

namespace kip::platform::win32::test {

inline bool PumpUntil(Timers& timers, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = std::chrono::seconds(10)) {
  const auto giveUp = std::chrono::steady_clock::now() + bound;
  for (;;) {
    timers.processPendingMessages();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Pumps for a while, for checks that something does NOT happen.
inline void PumpFor(Timers& timers, std::chrono::milliseconds period) {
  PumpUntil(timers, [] { return false; }, period);
}

}  // namespace kip::platform::win32::test
