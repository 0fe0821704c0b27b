#pragma once
// The clipboard monitor's capture: new content (content without the marker) becomes the
// next clipboard clip with every format its owner placed.
//
// The monitor learns of a copy from the clipboard's change event and, as a safety net, from
// the sequence number the tick compares (a counter read: an idle monitor does no clipboard
// work). The clipboard is read on the background (platform/background.h), so an owner that
// renders slowly or hangs holds up only the capture, never the windows, the hotkeys or a
// paste; the clip is placed in the list on the user-interface thread.
#include <string>
#include <string_view>

#include "clipboard/clip_placement.h"
#include "clipboard/clipboard_reading.h"
#include "core/context.h"

namespace kip {

// Starts a capture when the clipboard changed since it was last examined and none runs;
// asks for another one after it when one runs. Does nothing before the monitor is on.
// Content stored but not yet stamped is only stamped.
void CheckClipboard(Context& context);

}  // namespace kip
