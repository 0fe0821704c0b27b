#pragma once
// The Windows clipboard. It listens for changes (a clipboard format listener on a hidden
// window of the thread that creates it) and raises onChanged on that thread.
//
// Formats whose handle is a drawing object are given and taken as the bytes that rebuild
// it, all numbers little-endian:
//   CF_ENHMETAFILE: the enhanced metafile's bytes (GetEnhMetaFileBits);
//   CF_METAFILEPICT: 32-bit mapping mode, 32-bit x extent, 32-bit y extent, then the
//                    Windows metafile's bytes (GetMetaFileBitsEx);
//   CF_PALETTE: 16-bit entry count N, then N entries of red, green, blue, flags.
// Every other format is global memory, given and taken as it is.
//
// Apart from the listener, every member may be called from any thread (the background reads
// and writes the clipboard); open and close on the same thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/clipboard.h"

namespace kip::platform::win32 {

class MessageWindow;

class Win32Clipboard : public Clipboard {
 public:
  explicit Win32Clipboard(std::function<void(const std::string&)> onFailure = {});
  ~Win32Clipboard() override;

  bool open(WindowHandle owner) override;
  void close() override;
  bool empty() override;
  bool isFormatAvailable(ClipFormat format) override;
  ClipFormat enumFormats(ClipFormat previous) override;
  std::string formatName(ClipFormat format) override;
  ClipFormat registerFormat(const std::string& name) override;
  std::uint32_t sequenceNumber() override;
  // Asks the owner's window for nothing (WM_NULL) and waits at most `timeoutMs` for the
  // answer; a window of this process always answers, one that is gone holds up nothing.
  bool ownerResponds(int timeoutMs, int askAgainAfterMs) override;
  std::string ansiText(ClipFormat format, std::span<const std::uint8_t> bytes) override;

  GetDataResult getData(ClipFormat format,
                        const std::function<void(std::span<const std::uint8_t>)>& use) override;
  // A request for 0 bytes is AllocFailed: Windows gives a zero-byte movable block as a
  // discarded handle that cannot be locked, and an empty format is useless to every reader.
  SetDataResult setData(ClipFormat format, std::size_t size,
                        const std::function<bool(std::span<std::uint8_t>)>& fill) override;

  // Both open the clipboard without an owner window, as a program's clipboard object does.
  bool setText(const std::string& text) override;
  std::optional<std::string> getText() override;

 private:
  std::unique_ptr<MessageWindow> listener_;
};

}  // namespace kip::platform::win32
