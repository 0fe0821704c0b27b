#pragma once
// Work that must not hold up the user-interface thread: reading the clipboard (whose owner
// may render slowly or hang) and writing large clips. Jobs run one at a time, in the order
// given, away from the user-interface thread; each job's `done` then runs on the
// user-interface thread. A job touches only what it was given (the clipboard, the files);
// the shared state is changed in `done`.
#include <functional>

namespace kip::platform {

class Background {
 public:
  virtual ~Background() = default;
  virtual void post(std::function<void()> work, std::function<void()> done) = 0;
  // Called from a job: lets `ms` pass before it goes on (a clipboard another program holds
  // for a moment is tried again shortly).
  virtual void pause(int ms) = 0;
};

}  // namespace kip::platform
