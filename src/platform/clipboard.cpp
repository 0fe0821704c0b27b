/*
 * Thin wrappers over setData that copy bytes already in memory into the newly allocated clipboard
 * block, which always succeeds.
 */
#include "platform/clipboard.h"

#include <cstring>

namespace kip::platform {

SetDataResult Clipboard::setBytes(ClipFormat format, std::span<const std::uint8_t> bytes) {
  return setData(format, bytes.size(), [&](std::span<std::uint8_t> block) {
    if (!bytes.empty()) std::memcpy(block.data(), bytes.data(), bytes.size());
    return true;
  });
}

SetDataResult Clipboard::setPlainText(std::string_view text) {
  // One extra byte holds the terminating zero. For empty text the copy is skipped and the block is
  // a single zero byte.
  return setData(kFormatText, text.size() + 1, [&](std::span<std::uint8_t> block) {
    if (!text.empty()) std::memcpy(block.data(), text.data(), text.size());
    block[text.size()] = 0;
    return true;
  });
}

}  // namespace kip::platform
