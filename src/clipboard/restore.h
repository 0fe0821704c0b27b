#pragma once
// Putting a stored clip back on the clipboard, and the synthesised paste that follows.
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "core/context.h"

namespace kip {

// Kind words of the three clip sets.
inline constexpr std::string_view kKindClip = "clip";
inline constexpr std::string_view kKindHot = "hot";
inline constexpr std::string_view kKindLib = "lib";

// Restores slot `index` of the set `kind` with all its formats and the marker. The
// clipboard work runs on the background (an owner that takes its time to let go of the
// clipboard holds up nothing else); then, on the user-interface thread, the main window is
// minimised (or the viewer's text focused while the viewer edits a clip) and `then` learns
// whether the clip is on the clipboard.
//
// A slot that holds no clip (no clip file, or a clipboard slot at or beyond the count)
// leaves the clipboard as it is, and the window too: `then(false)`. Every format the system
// accepts is placed, the ones it refuses are left out and reported once, and the marker is
// always placed, so that the restored content is never captured again.
//
// With a deadline (on the clock of Timers::nowMs), a restore that cannot begin before it
// leaves everything as it is: `then(false)`.
void RestoreClip(Context& context, std::string_view kind, int index,
                 std::function<void(bool restored)> then = {},
                 std::int64_t deadlineMs = std::numeric_limits<std::int64_t>::max());

// Delivers the restored clip (the paste timer's tick): Shift+Insert into the foreground
// application, or the clipboard's text into the viewer; then the next queued paste starts.
// The keyboard hook stays on: the keystroke carries the program's tag and passes it
// unreported, and a hotkey the user presses meanwhile is a hotkey, queued.
void PasteClip(Context& context);

}  // namespace kip
