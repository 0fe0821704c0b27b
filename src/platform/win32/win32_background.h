#pragma once
// The background on Windows: one worker thread that runs the jobs in order, and a hidden
// window of the user-interface thread through which each job's `done` comes back.
//
// A job may wait a long time on another program (a clipboard owner that renders slowly or
// hangs); the user-interface thread never waits for it. At the end the worker is given a
// moment to finish its job; one stuck in another program is left to the process's exit.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/background.h"
#include "platform/win32/message_window.h"

namespace kip::platform::win32 {

class Win32Background : public Background {
 public:
  // `onFailure` receives what a `done` threw. Create it on the user-interface thread.
  explicit Win32Background(std::function<void(const std::string&)> onFailure = {});
  ~Win32Background() override;
  Win32Background(const Win32Background&) = delete;
  Win32Background& operator=(const Win32Background&) = delete;

  void post(std::function<void()> work, std::function<void()> done) override;
  void pause(int ms) override;

  struct Shared;  // the queue, shared with the worker thread

 private:
  bool onMessage(unsigned message, std::uintptr_t wparam);

  std::shared_ptr<Shared> shared_;
  std::map<std::uintptr_t, std::function<void()>> done_;  // by job, user-interface thread only
  std::uintptr_t nextJob_ = 1;
  MessageWindow window_;
  void* thread_ = nullptr;
};

}  // namespace kip::platform::win32
