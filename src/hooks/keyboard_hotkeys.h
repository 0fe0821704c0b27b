#pragma once
// The system-wide hotkeys, delivered by the keyboard hook: Ctrl+1..Ctrl+9 paste the
// clipboard clips, Alt+A..Alt+W the connected hotkey clips, Ctrl+0 empties the clipboard clip
// list, Ctrl+minus switches the clip hotkeys off until the next hotkey-group load, and the
// activation keys (Shift+Insert and/or Ctrl+V, by KeysOption) bring up the main window.
//
// Ctrl+plus is not watched: it is the zoom-in key of browsers and editors, and taking it
// from every application to undo Ctrl+minus is not worth that; loading a hotkey group (or
// starting the program) watches the clip keys again.
#include "core/context.h"
#include "platform/hook_control.h"

namespace kip {

// Watches Alt+letter of hotkey slot `slot` (Alt+A for slot 0), or stops watching it.
void WatchHotkey(Context& context, int slot, bool watched);
// Watches Alt+letter for each connected hotkey clip, Ctrl+0..9 on both keyboards and
// Ctrl+minus on both keyboards, letting pending messages run between the digit keys.
void WatchClipKeys(Context& context);
// Stops watching the same keys (Alt keys only for connected clips).
void UnwatchClipKeys(Context& context);
// Watches the activation keys that KeysOption selects, and no other.
void WatchActivationKeys(Context& context);
// What a hotkey-group load does once the group's titles are loaded: Alt+A..Alt+W all
// unwatched, then the activation keys and the clip keys watched afresh.
void RenewHotkeys(Context& context);

// The keyboard hook's events.
void KeyDownHook(Context& context, platform::KeyHookEvent& event);
void KeyUpHook(Context& context, platform::KeyHookEvent& event);

}  // namespace kip
