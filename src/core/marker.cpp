/*
 * Puts the marker's bytes under its registered format, either into a clipboard already open or by
 * opening it for an owner first, without emptying the content.
 */
#include "core/marker.h"

namespace kip {

bool PlaceMarker(platform::Clipboard& clipboard, platform::ClipFormat format,
                 std::string_view data) {
  // Format zero means the marker's format was never registered.
  if (format == 0) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  return clipboard.setBytes(format, {bytes, data.size()}) == platform::SetDataResult::Ok;
}

bool StampClipboard(const AppState& state, platform::Clipboard& clipboard,
                    platform::WindowHandle owner) {
  platform::ClipboardOpen open(clipboard, owner);
  return open.isOpen() && PlaceMarker(clipboard, state.MarkerFormat, state.MarkerData);
}

}  // namespace kip
