#pragma once
// Interval timers on a hidden window of the user-interface thread, and message pumping.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/timers.h"
#include "platform/win32/message_window.h"

namespace kip::platform::win32 {

class Win32Timers : public Timers {
 public:
  // `onFailure` receives what a tick threw (a tick runs inside a window procedure, which no
  // exception may leave).
  explicit Win32Timers(std::function<void(const std::string&)> onFailure);
  ~Win32Timers() override;

  // Timers must not outlive this object.
  std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
  // Runs the waiting messages of this thread, leaving a quit request in the queue for the
  // main loop. Bounded, so that a timer faster than its own tick cannot keep it here.
  void processPendingMessages() override;
  std::int64_t nowMs() override;

 private:
  class Win32Timer;

  bool onMessage(unsigned message, std::uintptr_t wparam);

  std::map<std::uintptr_t, Win32Timer*> timers_;
  // Timers whose tick is running: a tick that pumps messages does not run itself again.
  std::set<std::uintptr_t> ticking_;
  std::uintptr_t nextId_ = 1;
  // Last: it dispatches into the members above from its creation on.
  MessageWindow window_;
};

}  // namespace kip::platform::win32
