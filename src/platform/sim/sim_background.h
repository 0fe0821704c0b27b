#pragma once
// The background as a test wants it: by default each job runs at once, its `done` right
// after, as if the background were infinitely fast. Held, jobs wait until the test lets
// them run, as behind a clipboard owner that takes its time; the user-interface thread
// meanwhile goes on.
#include <deque>
#include <functional>
#include <utility>

#include "platform/background.h"

namespace kip::platform::sim {

class SimBackground : public Background {
 public:
  void post(std::function<void()> work, std::function<void()> done) override {
    jobs_.push_back({std::move(work), std::move(done)});
    if (!held_) runAll();
  }
  // No time passes for a job: the simulated clipboard changes only when the test says so.
  void pause(int) override { ++pauses_; }
  int pauses() const { return pauses_; }
  void hold() { held_ = true; }
  // Lets the waiting jobs run (and the ones their `done` posts), and runs at once from then on.
  void release() {
    held_ = false;
    runAll();
  }
  std::size_t waiting() const { return jobs_.size(); }
  // Runs before each job's `done`: what a job's work made the system tell the
  // user-interface thread (the clipboard's change event) reaches it first, as on Windows.
  std::function<void()> beforeDone;

 private:
  void runAll() {
    while (!jobs_.empty() && !running_) {
      running_ = true;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      job.first();
      running_ = false;
      if (beforeDone) beforeDone();
      job.second();
    }
  }
  std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
  bool held_ = false;
  bool running_ = false;
  int pauses_ = 0;
};

}  // namespace kip::platform::sim
