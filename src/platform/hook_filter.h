#pragma once
// What the system-wide hooks do with each event, decided at once on the hook thread and kept
// apart from Win32 (it builds and is tested natively too), so that the hook procedures only translate and the rules can be tested
// event by event.
//
// Keyboard: a key whose (modifiers, key) pair is watched while HookMode is 2 is withheld on
// its way down and reported; its auto-repeats are withheld and not reported (the program acts
// on the key-up only); its key-up is withheld and reported with the mask its key-down had,
// even when a modifier was let go first. A key whose down reached the application gets its
// up too, whatever the watched set or the mode have become meanwhile, and a withheld down is
// never followed by an up the application would see. The modifiers are tracked from the
// events themselves, left and right keys apart (the system's key state is not dependable
// inside a low-level hook).
//
// Mouse: a left button-down with the pointer at an edge of the screen is withheld and
// reported by instance 0 while it is active; its button-up is withheld with it and reported
// by instance 1 while that is active and the pointer is still at the edge. Only the left
// button: right clicks at the edges keep the taskbar's and the desktop's menus.
//
// Events the program injects itself (input_tag.h) pass untouched, unreported, untracked.
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/hook_control.h"
#include "platform/virtual_keys.h"

namespace kip::platform {

// Modifier keys the user holds, as the keyboard hook has seen them go down and not up.
enum HeldKey : std::uint8_t {
  kHeldLeftShift = 1,
  kHeldRightShift = 2,
  kHeldLeftCtrl = 4,
  kHeldRightCtrl = 8,
  kHeldLeftAlt = 16,
  kHeldRightAlt = 32,
};

inline constexpr std::uint8_t kHeldCtrlOrAlt =
    kHeldLeftCtrl | kHeldRightCtrl | kHeldLeftAlt | kHeldRightAlt;

// The HookKey mask (1 Shift, 2 Ctrl, 4 Alt) of a set of held keys.
std::uint16_t MaskOf(std::uint8_t held);

// The watched keys as lock-free bits: the user-interface thread changes them, the hook thread
// reads them on every key and must never wait for them. Only masks of Shift, Ctrl and Alt and
// key codes below 256 can ever match a key; other values are not kept.
class WatchedKeys {
 public:
  void add(HookKey key);
  void remove(HookKey key);
  bool contains(std::uint16_t mask, std::uint16_t keyCode) const;

 private:
  static constexpr unsigned kMasks = 8, kKeyCodes = 256;
  std::array<std::atomic<std::uint32_t>, kMasks * kKeyCodes / 32> bits_{};
};

// Everything both threads see.
struct HookSettings {
  WatchedKeys watched;
  std::atomic<std::int16_t> mode{2};
  std::array<std::atomic<bool>, 2> mouseActive{};
  std::atomic<std::uint8_t> held{0};  // HeldKey bits, written by the hook thread
};

struct KeyEvent {
  std::uint16_t keyCode = 0;
  bool up = false;
  bool extended = false;  // the right-hand Ctrl and Alt keys
  bool ours = false;      // carries the program's tag
};

struct KeyVerdict {
  enum class Report : std::uint8_t { None, Down, Up };
  bool withhold = false;
  Report report = Report::None;
  std::uint16_t mask = 0;  // the mask to report
  // This is the release of an Alt key the application saw go down with only withheld keys
  // after it: let it go only after a key nobody uses, or the application opens its menu bar
  // as for a tap of Alt. The hook withholds this key-up and injects that pair and the Alt
  // key-up instead.
  bool releaseAltQuietly = false;
};

// Runs on the hook thread only; one event at a time.
class KeyFilter {
 public:
  explicit KeyFilter(HookSettings& settings) : settings_(settings) {}
  KeyVerdict onKey(const KeyEvent& event) noexcept;

 private:
  enum class Key : std::uint8_t { Up, Passed, Withheld };
  void track(const KeyEvent& event) noexcept;

  HookSettings& settings_;
  std::array<Key, 256> keys_{};
  std::array<std::uint16_t, 256> downMask_{};
  std::uint8_t held_ = 0;
  bool altNeedsQuietRelease_ = false;
};

// The screen in the units the edge test compares.
struct EdgeMetrics {
  int widthTwips = 0;
  int heightTwips = 0;
  int twipsPerPixelX = 15;
  int twipsPerPixelY = 15;
};

struct MouseVerdict {
  bool withhold = false;
  int report = -1;  // the instance that reports the event, -1 for none
};

// Runs on the hook thread only.
class MouseFilter {
 public:
  explicit MouseFilter(const HookSettings& settings) : settings_(settings) {}
  MouseVerdict onLeftButton(bool up, int x, int y, bool ours, const EdgeMetrics& screen) noexcept;
  // Whether a button event needs looking at, before the screen is measured for it.
  bool interested() const noexcept;

 private:
  const HookSettings& settings_;
  bool downWithheld_ = false;
};

}  // namespace kip::platform
