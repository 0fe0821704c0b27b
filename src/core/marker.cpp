#include "core/marker.h"

namespace kip {

bool PlaceMarker(const AppState& state, platform::Clipboard& clipboard) {
  if (state.MarkerFormat == 0) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(state.MarkerData.data());
  return clipboard.setBytes(state.MarkerFormat, {data, state.MarkerData.size()}) ==
         platform::SetDataResult::Ok;
}

bool StampClipboard(const AppState& state, platform::Clipboard& clipboard,
                    platform::WindowHandle owner) {
  platform::ClipboardOpen open(clipboard, owner);
  return open.isOpen() && PlaceMarker(state, clipboard);
}

}  // namespace kip
