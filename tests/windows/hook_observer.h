#pragma once
// A low-level keyboard and mouse hook that only records: installed before the program's own
// hooks, it is called after them and sees what gets past them, which is what applications
// receive. For the backend's tests and for end-to-end drivers.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kip::platform::win32 {

class InputObserver {
 public:
  struct Seen {
    bool button = false;    // a left-button event, else a key event
    std::uint16_t key = 0;  // virtual-key code as the hook reports it (left/right apart)
    bool up = false;
    bool ours = false;  // carries the program's tag
    int x = 0, y = 0;   // buttons: the pointer position
  };

  InputObserver();
  ~InputObserver();
  InputObserver(const InputObserver&) = delete;
  InputObserver& operator=(const InputObserver&) = delete;

  bool installed() const;
  // What has been seen so far, in order.
  std::vector<Seen> seen() const;
  void clear();

  class Thread;  // the hook thread; internal

 private:
  friend class Thread;
  void record(const Seen& event);

  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace kip::platform::win32
