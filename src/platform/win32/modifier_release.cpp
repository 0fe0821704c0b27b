/*
 * Turns held-modifier bits into lists of KeyStroke values and sends them through SendInput. Each
 * INPUT carries a scan code and extended flag from ShapeOf, and the program's tag in dwExtraInfo.
 * ModifierReleases and QuietAltRelease put the unassigned key's press and release before any Alt
 * key-up, while ModifierPresses restores the same keys without it.
 */
#include "platform/win32/modifier_release.h"

#include <windows.h>

#include <algorithm>

#include "platform/hook_filter.h"
#include "platform/win32/input_tag.h"

namespace kip::platform::win32 {
namespace {

struct KeyShape {
  WORD scan = 0;
  bool extended = false;
};

// Modifier scan codes are fixed by the keyboard (set 1), so the keyboard hook need not ask
// the layout; other keys ask it. The navigation keys are extended keys: without the flag,
// Insert would be the keypad's 0.
KeyShape ShapeOf(std::uint16_t key) {
  switch (key) {
    case VK_SHIFT:
    case VK_LSHIFT:
      return {0x2A, false};
    case VK_RSHIFT:
      return {0x36, false};
    case VK_CONTROL:
    case VK_LCONTROL:
      return {0x1D, false};
    case VK_RCONTROL:
      return {0x1D, true};
    case VK_MENU:
    case VK_LMENU:
      return {0x38, false};
    case VK_RMENU:
      return {0x38, true};
    // The unassigned key gets scan code 0, with no layout lookup.
    case kUnassignedKey:
      return {0, false};
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      // These keys share their layout scan codes with keypad keys, so the extended flag is what
      // tells them apart.
      return {static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), true};
    default:
      return {static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), false};
  }
}

INPUT Tagged(const KeyStroke& stroke) {
  const KeyShape shape = ShapeOf(stroke.key);
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = stroke.key;
  input.ki.wScan = shape.scan;
  input.ki.dwFlags =
      (stroke.up ? KEYEVENTF_KEYUP : 0) | (shape.extended ? KEYEVENTF_EXTENDEDKEY : 0);
  input.ki.dwExtraInfo = kInjectedInputTag;
  return input;
}

}  // namespace

std::array<KeyStroke, 3> QuietAltRelease(std::uint16_t altKey) {
  return {KeyStroke{kUnassignedKey, false}, KeyStroke{kUnassignedKey, true},
          KeyStroke{altKey, true}};
}

std::vector<KeyStroke> ModifierReleases(std::uint8_t held) {
  std::vector<KeyStroke> keys;
  // Ctrl key-ups need nothing between them and go first in the list.
  if (held & kHeldLeftCtrl) keys.push_back({VK_LCONTROL, true});
  if (held & kHeldRightCtrl) keys.push_back({VK_RCONTROL, true});
  // One unassigned key covers both Alt keys: it comes between their presses and releases.
  if (held & (kHeldLeftAlt | kHeldRightAlt)) {
    keys.push_back({kUnassignedKey, false});
    keys.push_back({kUnassignedKey, true});
    // With both Alt bits set, the list ends: unassigned down, unassigned up, VK_LMENU up, VK_RMENU
    // up.
    if (held & kHeldLeftAlt) keys.push_back({VK_LMENU, true});
    if (held & kHeldRightAlt) keys.push_back({VK_RMENU, true});
  }
  return keys;
}

std::vector<KeyStroke> ModifierPresses(std::uint8_t held) {
  std::vector<KeyStroke> keys;
  if (held & kHeldLeftCtrl) keys.push_back({VK_LCONTROL, false});
  if (held & kHeldRightCtrl) keys.push_back({VK_RCONTROL, false});
  if (held & kHeldLeftAlt) keys.push_back({VK_LMENU, false});
  if (held & kHeldRightAlt) keys.push_back({VK_RMENU, false});
  return keys;
}

unsigned SendTaggedKeys(std::span<const KeyStroke> keys) {
  constexpr std::size_t kOnStack = 16;
  INPUT local[kOnStack];
  std::vector<INPUT> heap;
  INPUT* inputs = local;
  // Up to 16 strokes are converted into the stack array. A longer span goes to a heap vector sized
  // to the span.
  if (keys.size() > kOnStack) {
    heap.resize(keys.size());
    inputs = heap.data();
  }
  std::transform(keys.begin(), keys.end(), inputs, Tagged);
  // SendInput's count is returned unchanged, so a result below keys.size() means the system took
  // only part of the strokes.
  return SendInput(static_cast<UINT>(keys.size()), inputs, sizeof(INPUT));
}

}  // namespace kip::platform::win32
