#pragma once
// The Windows clipboard.
#include "platform/clipboard.h"

namespace kip::platform::win32 {

class Win32Clipboard : public Clipboard {
 public:
  bool open(WindowHandle owner) override;
  void close() override;
  bool empty() override;
  bool isFormatAvailable(ClipFormat format) override;
  ClipFormat enumFormats(ClipFormat previous) override;
  std::string formatName(ClipFormat format) override;
  ClipFormat registerFormat(const std::string& name) override;
  std::uint32_t sequenceNumber() override;

  GetDataResult getData(ClipFormat format,
                        const std::function<void(std::span<const std::uint8_t>)>& use) override;
  // A request for 0 bytes is AllocFailed: Windows gives a zero-byte movable block as a
  // discarded handle that cannot be locked, and an empty format is useless to every reader.
  SetDataResult setData(ClipFormat format, std::size_t size,
                        const std::function<bool(std::span<std::uint8_t>)>& fill) override;

  // Both open the clipboard without an owner window, as a program's clipboard object does.
  bool setText(const std::string& text) override;
  std::optional<std::string> getText() override;
};

}  // namespace kip::platform::win32
