/*
 * Runs the program's windows, timers and single-instance claims against a desktop held only in
 * memory. Each SimWindow registers itself in the desktop's own_ map for its lifetime. Lookups by
 * caption, rectangle or form therefore see every window still in existence, and they skip the ones
 * already closed. Timers keep their schedule in a TimerSlot shared between the desktop and the
 * Timer handle, and destroying the handle marks the slot dead. advance drives the virtual clock,
 * delivering pending messages and firing the earliest due timer until none falls inside the step.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/sim/sim_hooks.h"
#include "platform/virtual_keys.h"

namespace kip::platform::sim {

// A timer's schedule, shared between the desktop's clock and the Timer the program holds.
struct SimDesktop::TimerSlot {
  int interval = 0;
  std::function<void()> tick;
  bool enabled = false;
  // Cleared by the Timer's destructor; advance then drops the slot before choosing a timer, so a
  // tick never runs for a Timer that is gone.
  bool alive = true;
  // Virtual time in milliseconds of the next tick, looked at only while enabled.
  std::int64_t due = 0;
};

class SimTimer : public Timer {
 public:
  SimTimer(SimDesktop& desktop, std::shared_ptr<SimDesktop::TimerSlot> slot)
      : desktop_(desktop), slot_(std::move(slot)) {}
  ~SimTimer() override { slot_->alive = false; }
  void setEnabled(bool enabled) override {
    // Enabling restarts the interval, as a real timer does.
    if (enabled && !slot_->enabled) slot_->due = desktop_.now_ + slot_->interval;
    // Enabling an already running timer keeps its due time instead of pushing the next tick back.
    slot_->enabled = enabled;
  }
  bool enabled() const override { return slot_->enabled; }
  int intervalMs() const override { return slot_->interval; }

 private:
  SimDesktop& desktop_;
  std::shared_ptr<SimDesktop::TimerSlot> slot_;
};

SimWindow::SimWindow(SimDesktop& desktop, WindowHandle handle, int outerWidth, int outerHeight)
    : desktop_(desktop), handle_(handle), width_(outerWidth), height_(outerHeight) {
  // The window is findable from construction until destruction, while close only marks it
  // destroyed.
  desktop_.own_[handle_] = this;
}

SimWindow::~SimWindow() { desktop_.own_.erase(handle_); }

bool SimWindow::clickCloseBox() { return requestClose(CloseReason::CloseBox); }
bool SimWindow::closeFromElsewhere() { return requestClose(CloseReason::Other); }

bool SimWindow::requestClose(CloseReason reason) {
  if (destroyed_) return false;
  // A handler returning true cancels the close; the window stays and the call reports true.
  if (onCloseRequest && onCloseRequest(reason)) return true;
  close();
  return false;
}

void SimWindow::close() {
  // A second close does nothing, so onClosed runs at most once.
  if (destroyed_) return;
  destroyed_ = true;
  visible_ = false;
  modal_ = false;
  if (onClosed) onClosed();
}

void SimWindow::showModal(WindowHandle) {
  visible_ = true;
  modal_ = true;
  // The whole modal session is whatever whileModal does. Without it, the call returns at once and
  // leaves the window visible.
  if (desktop_.whileModal) desktop_.whileModal(*this);
  modal_ = false;
}

SimDesktop::SimDesktop() = default;

void SimDesktop::sendShiftInsert() {
  // Tagged as the program's own, it passes the hooks untouched, as on the real system.
  if (hooks_) hooks_->pressOurs(kMaskShift, kVkInsert);
  // Recorded against the foreground window at the moment of sending.
  keystrokes_.push_back({"Shift+Insert", foreground_});
  if (onPasteKey) onPasteKey();
}
SimDesktop::~SimDesktop() = default;

WindowHandle SimDesktop::addForeignWindow(const std::string& caption, WindowState state) {
  const WindowHandle handle = nextHandle_++;
  // Handles come from the same counter as the program's own windows, so the two kinds never share
  // a handle.
  foreign_[handle] = {caption, state, true};
  return handle;
}

const SimDesktop::ForeignWindow* SimDesktop::foreign(WindowHandle handle) const {
  auto it = foreign_.find(handle);
  return it == foreign_.end() ? nullptr : &it->second;
}

WindowHandle SimDesktop::findByCaption(const std::string& caption) {
  // Other programs' windows are searched first, so a foreign window with the same caption wins; 0
  // means none was found.
  for (const auto& [handle, window] : foreign_)
    if (window.caption == caption) return handle;
  for (const auto& [handle, window] : own_)
    if (!window->destroyed() && window->caption() == caption) return handle;
  return 0;
}

void SimDesktop::showNormal(WindowHandle window) {
  if (auto it = foreign_.find(window); it != foreign_.end()) {
    it->second.state = WindowState::Normal;
    it->second.visible = true;
  } else if (auto own = own_.find(window); own != own_.end()) {
    own->second->setState(WindowState::Normal);
    own->second->show();
  }
}

Rect SimDesktop::windowRect(WindowHandle window) {
  if (auto own = own_.find(window); own != own_.end()) {
    const SimWindow& w = *own->second;
    // Converts twips at the exact dpi rather than the screen's whole-number twips per pixel.
    const auto pixels = [this](int twips) { return TwipsToPixels(twips, dpi_); };
    return {pixels(w.leftTwips()), pixels(w.topTwips()),
            pixels(w.leftTwips() + w.outerWidthTwips()),
            pixels(w.topTwips() + w.outerHeightTwips())};
  }
  // A window that is not the program's own gets an empty rectangle.
  return {};
}

SimWindow* SimDesktop::windowShowing(const std::string& formName) const {
  for (const auto& [handle, window] : own_) {
    if (!window->destroyed() && window->attachedForm() &&
        window->attachedForm()->name() == formName)
      return window;
  }
  return nullptr;
}

std::unique_ptr<Timer> SimDesktop::createTimer(int intervalMs, std::function<void()> tick) {
  auto slot = std::make_shared<TimerSlot>();
  slot->interval = intervalMs;
  slot->tick = std::move(tick);
  timers_.push_back(slot);
  return std::make_unique<SimTimer>(*this, slot);
}

namespace {
class SimClaim : public InstanceClaim {
 public:
  SimClaim(std::shared_ptr<std::set<std::string>> claimed, std::string folder)
      : claimed_(std::move(claimed)), folder_(std::move(folder)) {}
  // The claim shares the set, so erasing its folder works even after the desktop is gone.
  ~SimClaim() override { claimed_->erase(folder_); }

 private:
  std::shared_ptr<std::set<std::string>> claimed_;
  std::string folder_;
};
}  // namespace

std::unique_ptr<InstanceClaim> SimDesktop::claimProgramFolder(const std::string& folder) {
  // insert reports false for a folder already claimed, so a second claim gets nullptr until the
  // first claim is destroyed.
  if (!claimed_->insert(folder).second) return nullptr;
  return std::make_unique<SimClaim>(claimed_, folder);
}

void SimDesktop::advance(int ms) {
  // For example, timers of 100 and 250 ms enabled at time 0 with advance(300) fire at 100, 200,
  // 250 and 300, and the clock ends at 300.
  const std::int64_t end = now_ + ms;
  for (;;) {
    // Messages are taken before each timer is chosen, and once more after the last tick before the
    // loop ends.
    processPendingMessages();
    std::erase_if(timers_, [](const auto& slot) { return !slot->alive; });
    std::shared_ptr<TimerSlot> next;
    for (const auto& slot : timers_)
      if (slot->enabled && slot->due <= end && (!next || slot->due < next->due)) next = slot;
    if (!next) break;
    now_ = next->due;
    // The next due time is set before the tick runs, so a tick that disables and then re-enables
    // its timer sets the schedule itself.
    next->due = now_ + next->interval;
    next->tick();
  }
  // The clock ends exactly at the step's end, even when no timer fired.
  now_ = end;
}

std::unique_ptr<TopLevelWindow> SimDesktop::createWindow(int clientWidthTwips,
                                                         int clientHeightTwips, WindowKind kind,
                                                         WindowHandle owner) {
  // The outer size adds the simulated frame, so the client size read back equals the size asked
  // for.
  auto window = std::make_unique<SimWindow>(*this, nextHandle_++,
                                            clientWidthTwips + kFrameWidthTwips,
                                            clientHeightTwips + kFrameHeightTwips);
  window->kind = kind;
  window->owner = owner;
  return window;
}

}  // namespace kip::platform::sim
