#pragma once
// Letting go of modifier keys on the application's behalf, without side effects.
//
// A hotkey's modifiers may still be held when the program synthesises its paste (Ctrl+2 is
// pressed and the paste fires while Ctrl is still down): the application would receive
// Ctrl+Shift+Insert, or Alt+Shift+Insert, which is no paste. Releasing Alt needs care: an
// application that sees Alt go down and up with nothing between takes it for a tap of Alt
// and opens its menu bar, so a key nobody uses goes between.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/virtual_keys.h"

namespace kip::platform::win32 {

// The key that goes between an Alt key's press and release.
inline constexpr std::uint16_t kUnassignedKey = kVkUnassigned;

struct KeyStroke {
  std::uint16_t key = 0;  // virtual-key code; the right-hand Ctrl and Alt by their own codes
  bool up = false;
};

// The release of one Alt key (VK_LMENU or VK_RMENU) that opens no menu: the unassigned key
// down and up, then the Alt key up.
std::array<KeyStroke, 3> QuietAltRelease(std::uint16_t altKey);

// Key-ups for the Ctrl and Alt keys among `held` (HeldKey bits, as
// Win32HookControl::heldModifiers() gives them), Alt released quietly; Shift is left alone.
// Send them in the same call as the synthesised keystroke, before it, so that no input of
// the user's gets between.
std::vector<KeyStroke> ModifierReleases(std::uint8_t held);

// Key-downs for the Ctrl and Alt keys among `held`: pressing again, after the paste, what
// the user still holds.
std::vector<KeyStroke> ModifierPresses(std::uint8_t held);

// Sends the strokes in one SendInput call, tagged as the program's own (input_tag.h) so
// that its hooks let them pass unreported. Returns how many the system took. Allocates
// nothing for up to 16 strokes: the keyboard hook uses it.
unsigned SendTaggedKeys(std::span<const KeyStroke> keys);

}  // namespace kip::platform::win32
