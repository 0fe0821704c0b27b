#pragma once
// System-wide keyboard and mouse hooks: one keyboard instance with a set of watched keys,
// two mouse instances. Events arrive on the user-interface thread, also while the program's
// windows are minimised or hidden.
//
// Whether an event is withheld from the other programs is decided at once, where it happens:
// a watched key (while HookMode is 2) is withheld on its way down and on its way up, and its
// key-up is reported with the mask its key-down had, even when a modifier was let go first.
// The mouse instances report a click with the pointer against an edge of the screen:
// instance 0 its button-down, instance 1 its button-up; both are withheld from the window
// under the pointer (an up only when its down was withheld).
#include <cstdint>
#include <functional>

namespace kip::platform {

// A watched key: modifier mask in the high 16 bits, virtual-key code in the low 16 bits.
using HookKey = std::uint32_t;
inline constexpr std::uint16_t kMaskShift = 1;
inline constexpr std::uint16_t kMaskCtrl = 2;
inline constexpr std::uint16_t kMaskAlt = 4;
inline constexpr HookKey MakeHookKey(std::uint16_t mask, std::uint16_t keyCode) {
  return (static_cast<HookKey>(mask) << 16) | keyCode;
}

struct KeyHookEvent {
  std::uint16_t KeyCode = 0;     // virtual-key code, without modifiers
  std::uint16_t shiftstate = 0;  // the modifier mask the key went down with
  bool discard = false;          // set by the handler: keep the key from the application
};

struct MouseHookEvent {
  int Index = 0;  // which mouse instance reports: 0 or 1
  int x = 0;      // pointer position in screen pixels
  int Y = 0;
  bool nodef = false;  // set by the handler: suppress the message's default handling
};

class HookControl {
 public:
  virtual ~HookControl() = default;

  // Keyboard instance. A key is watched with exactly the modifiers of its mask; adding a
  // watched key or removing an unwatched one is harmless.
  virtual void AddKey(HookKey key) = 0;
  virtual void RemoveKey(HookKey key) = 0;
  // 0: no key events are raised and watched keys pass through; 2: events are raised again.
  virtual void setHookMode(std::int16_t mode) = 0;
  virtual std::int16_t hookMode() const = 0;

  // Mouse instances 0 and 1: raise MouseProc or not.
  virtual void setHookActive(int index, bool active) = 0;
  virtual bool hookActive(int index) const = 0;

  // Events, on the user-interface thread.
  std::function<void(KeyHookEvent&)> KeyDownHook;
  std::function<void(KeyHookEvent&)> KeyUpHook;
  std::function<void(MouseHookEvent&)> MouseProc;
};

}  // namespace kip::platform
