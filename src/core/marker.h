#pragma once
// The marker: the private clipboard format "DivUrizsxx" holding the two bytes "ok". Content
// that carries it is known (captured, restored or there before the start) and is never
// captured again.
#include <string_view>

#include "core/app_state.h"
#include "platform/clipboard.h"

namespace kip {

// Adds the marker (`format` holding `data`) to what the clipboard holds, which must be
// open; the content is not emptied. False when the format is not registered or the block
// could not be allocated, locked or placed. Takes no state: the background calls it.
bool PlaceMarker(platform::Clipboard& clipboard, platform::ClipFormat format,
                 std::string_view data);

// Opens the clipboard for `owner`, adds the marker and closes it; false when the clipboard
// could not be opened or the marker not placed.
bool StampClipboard(const AppState& state, platform::Clipboard& clipboard,
                    platform::WindowHandle owner);

}  // namespace kip
