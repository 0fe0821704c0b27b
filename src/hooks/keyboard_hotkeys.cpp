/*
 * Keeps the keyboard hook's watched keys in line with the state and turns each hooked key-up into
 * an action. RenewHotkeys drops every Alt+letter, sets the activation keys from KeysOption, then
 * watches the connected letters and the Ctrl digit and minus keys. Both key-down and key-up are
 * discarded so the application never sees a watched key. Only the key-up acts, and it runs through
 * Guarded so no exception leaves the hook.
 */
#include "hooks/keyboard_hotkeys.h"

#include "clipboard/capture.h"
#include "clipboard/paste_queue.h"
#include "clipboard/restore.h"
#include "core/failure_report.h"
#include "platform/virtual_keys.h"

namespace kip {
namespace {

using platform::kMaskAlt;
using platform::kMaskCtrl;
using platform::kMaskShift;
using platform::MakeHookKey;

constexpr std::uint16_t kKeyA = platform::kVkA;
constexpr std::uint16_t kKey0 = platform::kVk0;
constexpr std::uint16_t kNumpad0 = platform::kVkNumpad0;
constexpr std::uint16_t kNumpad9 = platform::kVkNumpad9;
constexpr std::uint16_t kNumpadMinus = platform::kVkNumpadMinus;
constexpr std::uint16_t kMinus = platform::kVkMinus;
constexpr std::uint16_t kInsert = platform::kVkInsert;
constexpr std::uint16_t kKeyV = platform::kVkV;

constexpr platform::HookKey kShiftInsert = MakeHookKey(kMaskShift, kInsert);
constexpr platform::HookKey kCtrlV = MakeHookKey(kMaskCtrl, kKeyV);

// A slot counts as connected only when its flag is exactly 1.
bool Connected(const AppState& state, int slot) { return state.HotTitles[slot].Connected == 1; }

// Ctrl+0..9 on both keyboards, then Ctrl+minus on both, in the order they are watched.
template <typename Each, typename Between>
void ForEachCtrlKey(Each each, Between between) {
  // The between step runs after each digit key, but not after the two minus keys.
  for (std::uint16_t j = 0; j < 10; ++j) {
    each(MakeHookKey(kMaskCtrl, static_cast<std::uint16_t>(kKey0 + j)));
    between();
    each(MakeHookKey(kMaskCtrl, static_cast<std::uint16_t>(kNumpad0 + j)));
    between();
  }
  each(MakeHookKey(kMaskCtrl, kNumpadMinus));
  each(MakeHookKey(kMaskCtrl, kMinus));
}

}  // namespace

// Slot 0 is Alt+A, slot 1 is Alt+B, and so on: the key is kKeyA plus the slot.
void WatchHotkey(Context& context, int slot, bool watched) {
  const platform::HookKey key = MakeHookKey(kMaskAlt, static_cast<std::uint16_t>(kKeyA + slot));
  if (watched) {
    context.platform.hooks.AddKey(key);
  } else {
    context.platform.hooks.RemoveKey(key);
  }
}

void WatchClipKeys(Context& context) {
  auto& hooks = context.platform.hooks;
  for (int i = 0; i < kHotSlots; ++i)
    if (Connected(context.state, i)) WatchHotkey(context, i, true);
  // Pending messages are handled after each digit key is added; removal skips this step.
  ForEachCtrlKey([&](platform::HookKey key) { hooks.AddKey(key); },
                 [&] { context.platform.timers.processPendingMessages(); });
}

void UnwatchClipKeys(Context& context) {
  auto& hooks = context.platform.hooks;
  for (int i = 0; i < kHotSlots; ++i)
    if (Connected(context.state, i)) WatchHotkey(context, i, false);
  ForEachCtrlKey([&](platform::HookKey key) { hooks.RemoveKey(key); }, [] {});
}

// Both activation keys are removed first so a changed KeysOption leaves no stale key; a value
// outside 0 to 2 watches neither.
void WatchActivationKeys(Context& context) {
  auto& hooks = context.platform.hooks;
  hooks.RemoveKey(kShiftInsert);
  hooks.RemoveKey(kCtrlV);
  switch (context.state.options.KeysOption) {
    case 0:
      hooks.AddKey(kShiftInsert);
      break;
    case 1:
      hooks.AddKey(kCtrlV);
      break;
    case 2:
      hooks.AddKey(kShiftInsert);
      hooks.AddKey(kCtrlV);
      break;
    default:
      break;
  }
}

void RenewHotkeys(Context& context) {
  // Every letter, connected or not: the group just left may have connected other letters.
  for (int i = 0; i < kHotSlots; ++i) WatchHotkey(context, i, false);
  WatchActivationKeys(context);
  WatchClipKeys(context);
}

void KeyDownHook(Context&, platform::KeyHookEvent& event) {
  // The key-up acts; the key-down is only kept from the application.
  event.discard = true;
}

void KeyUpHook(Context& context, platform::KeyHookEvent& event) {
  event.discard = true;
  Guarded(context.platform.process, "hotkey", [&] {
    const std::uint16_t key = event.KeyCode;
    const std::uint16_t mask = event.shiftstate;
    const bool activation =
        (key == kKeyV && mask == kMaskCtrl) || (key == kInsert && mask == kMaskShift);
    if (activation) {
      // While the viewer edits a clip, the activation keys are swallowed without effect.
      if (context.state.PasteIntoViewer != 1) context.main.bringUp();
      return;
    }
    if (mask == kMaskCtrl) {
      int k = key;
      // Numpad digits map onto the top-row digits: numpad 3 becomes kKey0 + 3, so both rows share
      // the branches below.
      if (k >= kNumpad0 && k <= kNumpad9) k -= kNumpad0 - kKey0;
      // Ctrl+0 clears the clipboard clips, Ctrl+1 to Ctrl+9 paste clips 0 to 8, and Ctrl+minus
      // drops the Alt letters and Ctrl keys, leaving only the activation keys watched.
      if (k == kKey0) {
        ClearClipboardClips(context);
      } else if (k > kKey0 && k <= kKey0 + 9) {
        QueuePaste(context, kKindClip, k - (kKey0 + 1));
      } else if (k == kMinus || k == kNumpadMinus) {
        UnwatchClipKeys(context);
      }
      return;
    }
    // Alt+letter. Any other key can only come from a watched set changed elsewhere: ignored.
    if (mask == kMaskAlt && key >= kKeyA && key < kKeyA + kHotSlots) {
      QueuePaste(context, kKindHot, key - kKeyA);
    }
  });
}

}  // namespace kip
