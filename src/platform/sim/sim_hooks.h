#pragma once
// Simulated system-wide hooks. Keys typed by the simulated user (and keys the program
// synthesises) pass through them as through the real ones: a watched key is withheld from
// the foreground application and reported; anything else reaches the application.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hook_control.h"
#include "platform/types.h"
#include "platform/windows.h"

namespace kip::platform::sim {

class SimHooks : public HookControl {
 public:
  void AddKey(HookKey key) override { watched_.insert(key); }
  void RemoveKey(HookKey key) override { watched_.erase(key); }
  void setHookMode(std::int16_t mode) override { mode_ = mode; }
  std::int16_t hookMode() const override { return mode_; }
  void setHookActive(int index, bool active) override { active_[index & 1] = active; }
  bool hookActive(int index) const override { return active_[index & 1]; }

  const std::set<HookKey>& watched() const { return watched_; }
  bool isWatched(HookKey key) const { return watched_.count(key) != 0; }

  // A key goes down with these modifiers held; true when the application receives it.
  bool keyDown(std::uint16_t mask, std::uint16_t keyCode);
  // The key goes up; `maskNow` is what is held at that moment (a modifier may have been let
  // go first). True when the application receives it. A key withheld on its way down is
  // withheld on its way up, and reported (with its down's mask) only while HookMode is 2.
  bool keyUp(std::uint16_t maskNow, std::uint16_t keyCode);
  // Down and up with the same modifiers; true when the application received the key.
  bool press(std::uint16_t mask, std::uint16_t keyCode);
  // A key the program injects itself (tagged): it reaches the application, unreported.
  void pressOurs(std::uint16_t mask, std::uint16_t keyCode);

  // A left click with the pointer at (x, y) in pixels, at or away from a screen edge as the
  // caller says; true when the window under the pointer received it.
  bool click(int x, int y, bool atEdge);
  // The same, at an edge when the screen (setScreen) says so, as the real hooks measure it.
  bool click(int x, int y);
  void setScreen(Screen* screen) { screen_ = screen; }

  // What reached the foreground application, as "mask:key" down/up strings.
  const std::vector<std::string>& received() const { return received_; }
  void clearReceived() { received_.clear(); }

 private:
  std::set<HookKey> watched_;
  std::int16_t mode_ = 2;
  bool active_[2] = {false, false};
  std::map<std::uint16_t, std::uint16_t> downMask_;  // withheld keys that are down
  Screen* screen_ = nullptr;
  std::vector<std::string> received_;
};

}  // namespace kip::platform::sim
