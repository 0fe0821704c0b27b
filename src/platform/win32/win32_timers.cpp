#include "platform/win32/win32_timers.h"

#include <windows.h>

#include "platform/win32/message_pump.h"

namespace kip::platform::win32 {

class Win32Timers::Win32Timer : public Timer {
 public:
  Win32Timer(Win32Timers& owner, std::uintptr_t id, int intervalMs, std::function<void()> tick)
      : owner_(owner), id_(id), intervalMs_(intervalMs), tick_(std::move(tick)) {
    owner_.timers_[id_] = this;
  }
  ~Win32Timer() override {
    setEnabled(false);
    owner_.timers_.erase(id_);
  }
  void setEnabled(bool enabled) override {
    HWND hwnd = reinterpret_cast<HWND>(owner_.window_.handle());
    if (enabled) {
      // Setting an existing timer again restarts its interval. An interval of 0 is a timer
      // that never fires.
      if (intervalMs_ > 0) SetTimer(hwnd, id_, static_cast<UINT>(intervalMs_), nullptr);
    } else if (enabled_) {
      KillTimer(hwnd, id_);
    }
    enabled_ = enabled;
  }
  bool enabled() const override { return enabled_; }
  int intervalMs() const override { return intervalMs_; }
  void tick() {
    if (tick_) tick_();
  }

 private:
  Win32Timers& owner_;
  std::uintptr_t id_;
  int intervalMs_;
  std::function<void()> tick_;
  bool enabled_ = false;
};

Win32Timers::Win32Timers(std::function<void(const std::string&)> onFailure)
    : window_(
          [this](unsigned message, std::uintptr_t wparam, std::intptr_t, std::intptr_t& result) {
            result = 0;
            return onMessage(message, wparam);
          },
          std::move(onFailure)) {}

Win32Timers::~Win32Timers() = default;

std::unique_ptr<Timer> Win32Timers::createTimer(int intervalMs, std::function<void()> tick) {
  return std::make_unique<Win32Timer>(*this, nextId_++, intervalMs, std::move(tick));
}

bool Win32Timers::onMessage(unsigned message, std::uintptr_t id) {
  if (message != WM_TIMER) return false;
  const auto found = timers_.find(id);
  // A WM_TIMER may still be queued for a timer just disabled or destroyed.
  if (found == timers_.end() || !found->second->enabled()) return true;
  if (!ticking_.insert(id).second) return true;
  struct Done {
    std::set<std::uintptr_t>& ticking;
    std::uintptr_t id;
    ~Done() { ticking.erase(id); }
  } done{ticking_, id};
  // The tick may destroy its own timer; nothing of it is touched afterwards.
  found->second->tick();
  return true;
}

void Win32Timers::processPendingMessages() { PumpMessages(0); }

std::int64_t Win32Timers::nowMs() { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace kip::platform::win32
