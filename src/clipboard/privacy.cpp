/*
 * Decides whether the open clipboard's content asks not to be recorded. Either of the first two
 * formats is enough. The history format counts only when its data reads as a little-endian 32-bit
 * zero.
 */
#include "clipboard/privacy.h"

#include <cstring>

namespace kip {

bool IsPrivateContent(platform::Clipboard& clipboard) {
  for (const char* name : {"Clipboard Viewer Ignore", "ExcludeClipboardContentFromMonitorProcessing"}) {
    const platform::ClipFormat format = clipboard.registerFormat(name);
    if (format != 0 && clipboard.isFormatAvailable(format)) return true;
  }
  const platform::ClipFormat history = clipboard.registerFormat("CanIncludeInClipboardHistory");
  if (history == 0 || !clipboard.isFormatAvailable(history)) return false;
  bool excluded = false;
  clipboard.getData(history, [&](std::span<const std::uint8_t> data) {
    std::uint32_t value = 1;
    // Data shorter than four bytes keeps the default 1, so it never excludes.
    if (data.size() >= 4) {
      value = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
              static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    }
    excluded = value == 0;
  });
  return excluded;
}

}  // namespace kip
