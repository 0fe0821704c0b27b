#pragma once
// Interval timers that fire on the user-interface thread, and message pumping.
#include <cstdint>
#include <functional>
#include <memory>

namespace kip::platform {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void setEnabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
  virtual int intervalMs() const = 0;
};

class Timers {
 public:
  virtual ~Timers() = default;
  // A timer that calls `tick` every `intervalMs` while enabled; created disabled.
  virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) = 0;
  // Runs the events that are waiting (the classic "DoEvents").
  virtual void processPendingMessages() = 0;
  // Milliseconds on a clock that only goes forward (for deadlines, not for the date).
  virtual std::int64_t nowMs() = 0;
};

}  // namespace kip::platform
