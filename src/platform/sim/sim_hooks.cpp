/*
 * Simulates the system-wide keyboard and mouse hooks for tests. keyDown and keyUp decide for each
 * key whether the application receives it, logging what it receives in received_. In HookMode 2,
 * watched keys go to KeyDownHook and KeyUpHook instead. downMask_ links the two halves of one
 * keystroke.
 */
#include "platform/sim/sim_hooks.h"

#include "platform/screen_edge.h"

namespace kip::platform::sim {

namespace {
// Builds the log entry: mask 3 with key 65 on the way down gives "down 3:65".
std::string Describe(const char* what, std::uint16_t mask, std::uint16_t keyCode) {
  return std::string(what) + " " + std::to_string(mask) + ":" + std::to_string(keyCode);
}
}  // namespace

bool SimHooks::keyDown(std::uint16_t mask, std::uint16_t keyCode) {
  if (mode_ == 2 && isWatched(MakeHookKey(mask, keyCode))) {
    downMask_[keyCode] = mask;
    KeyHookEvent event{keyCode, mask, false};
    if (KeyDownHook) KeyDownHook(event);
    return false;
  }
  received_.push_back(Describe("down", mask, keyCode));
  return true;
}

// The downMask_ lookup comes before any mode or watch check, so removing the key or changing the
// mode in between cannot split a keystroke.
bool SimHooks::keyUp(std::uint16_t maskNow, std::uint16_t keyCode) {
  // A key withheld on its way down is withheld on its way up, reported with the mask it
  // went down with.
  if (auto it = downMask_.find(keyCode); it != downMask_.end()) {
    const std::uint16_t mask = it->second;
    downMask_.erase(it);
    KeyHookEvent event{keyCode, mask, false};
    if (mode_ == 2 && KeyUpHook) KeyUpHook(event);
    return false;
  }
  received_.push_back(Describe("up", maskNow, keyCode));
  return true;
}

bool SimHooks::press(std::uint16_t mask, std::uint16_t keyCode) {
  const bool down = keyDown(mask, keyCode);
  keyUp(mask, keyCode);
  return down;
}

void SimHooks::pressOurs(std::uint16_t mask, std::uint16_t keyCode) {
  received_.push_back(Describe("down", mask, keyCode));
  received_.push_back(Describe("up", mask, keyCode));
}

bool SimHooks::click(int x, int y, bool atEdge) {
  bool withheld = false;
  if (atEdge && active_[0]) {
    MouseHookEvent down{0, x, y, false};
    if (MouseProc) MouseProc(down);
    withheld = true;
  }
  // The up goes out only after a withheld down, so MouseProc never gets an up without its down.
  if (atEdge && withheld && active_[1]) {
    MouseHookEvent up{1, x, y, false};
    if (MouseProc) MouseProc(up);
  }
  return !withheld;
}

bool SimHooks::click(int x, int y) {
  const bool atEdge =
      screen_ && AtScreenEdge(x, y, screen_->widthTwips(), screen_->heightTwips(),
                              screen_->twipsPerPixelX(), screen_->twipsPerPixelY());
  return click(x, y, atEdge);
}

}  // namespace kip::platform::sim
