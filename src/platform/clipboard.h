#pragma once
// The system clipboard, shaped by what capture, restore and start-up need.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace kip::platform {

// Why a format's data could not be read: the three ways a clipboard format can be unusable.
enum class GetDataResult {
  Ok,
  NoHandle,    // the owner offers no data for it (or it cannot be rendered)
  LockFailed,  // the handle is not global memory (bitmaps, metafiles) or cannot be locked
  SizeZero,    // the block is empty
};

// Why a format could not be placed.
enum class SetDataResult {
  Ok,
  AllocFailed,  // no memory for the block
  LockFailed,   // the block could not be locked
  FillFailed,   // the caller could not supply the bytes (a file read failed)
  SetFailed,    // the system refused the data (clipboard not open, say)
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Opens the clipboard for `owner`; false when another program holds it.
  virtual bool open(WindowHandle owner) = 0;
  // Closes it; harmless when it is not open.
  virtual void close() = 0;
  // Empties it (and makes the opener its owner); the clipboard must be open.
  virtual bool empty() = 0;
  // Whether `format` is on the clipboard; works whether or not it is open.
  virtual bool isFormatAvailable(ClipFormat format) = 0;
  // The format after `previous` in the owner's order; 0 starts the walk, 0 ends it.
  virtual ClipFormat enumFormats(ClipFormat previous) = 0;
  // A registered format's name, whole (the system allows up to 255 characters); empty for
  // predefined formats.
  virtual std::string formatName(ClipFormat format) = 0;
  // The identifier of a registered format in this run of the system; 0 on failure.
  virtual ClipFormat registerFormat(const std::string& name) = 0;

  // Hands the locked bytes of `format` to `use` (only when the result is Ok). The span is
  // valid during the call only; the whole block is given, slack bytes included. Formats
  // that hold a system object rather than memory (metafiles, palettes) are given as the
  // bytes that rebuild it (clipboard_formats.h), and setData rebuilds them from those bytes.
  virtual GetDataResult getData(ClipFormat format,
                                const std::function<void(std::span<const std::uint8_t>)>& use) = 0;

  // Allocates a movable block of exactly `size` bytes, lets `fill` write it while it is
  // locked, and hands it to the clipboard, which owns it from then on. `fill` returns false
  // to abandon the block (nothing is placed then). The clipboard must be open.
  virtual SetDataResult setData(ClipFormat format, std::size_t size,
                                const std::function<bool(std::span<std::uint8_t>)>& fill) = 0;

  // Convenience over setData for bytes already in memory.
  SetDataResult setBytes(ClipFormat format, std::span<const std::uint8_t> bytes);
  // Places `text` as plain text (format 1), which on the clipboard ends in a zero; the
  // clipboard must be open, and what it holds is not emptied.
  SetDataResult setPlainText(std::string_view text);

  // A number that changes whenever the clipboard's content changes; works whether or not
  // the clipboard is open, and costs no more than a counter read.
  virtual std::uint32_t sequenceNumber() = 0;

  // Whether the program that placed the content answers within `timeoutMs`. A hung owner
  // would hold up every read of a format it renders only on request. With `askAgainAfterMs`,
  // an owner that answered is asked once more after that time: a program still closing the
  // clipboard after its copy answers from inside that call even when it hangs right after.
  virtual bool ownerResponds(int timeoutMs, int askAgainAfterMs = 0) = 0;

  // Text of a text format (CF_TEXT, CF_OEMTEXT or CF_UNICODETEXT bytes) in the program's
  // ANSI code page, converted as the system converts it when it synthesises CF_TEXT.
  virtual std::string ansiText(ClipFormat format, std::span<const std::uint8_t> bytes) = 0;

  // Raised on the user-interface thread after another program (or this one) changed the
  // clipboard's content.
  std::function<void()> onChanged;

  // The clipboard object's text operations: each opens and closes the clipboard itself.
  // setText empties the clipboard and places `text` as plain text (format 1).
  virtual bool setText(const std::string& text) = 0;
  // The plain text on the clipboard, or nothing when there is none or it cannot be opened.
  virtual std::optional<std::string> getText() = 0;
};

// Closes the clipboard on every path out of a scope that opened it.
class ClipboardOpen {
 public:
  ClipboardOpen(Clipboard& clipboard, WindowHandle owner)
      : clipboard_(clipboard), owner_(owner), open_(clipboard.open(owner)) {}
  ~ClipboardOpen() {
    if (open_) clipboard_.close();
  }
  ClipboardOpen(const ClipboardOpen&) = delete;
  ClipboardOpen& operator=(const ClipboardOpen&) = delete;
  bool isOpen() const { return open_; }
  // Tries to open it again when it is not open; whether it is open now.
  bool tryAgain() {
    if (!open_) open_ = clipboard_.open(owner_);
    return open_;
  }
  // Closes it before the end of the scope.
  void close() {
    if (open_) clipboard_.close();
    open_ = false;
  }

 private:
  Clipboard& clipboard_;
  WindowHandle owner_;
  bool open_;
};

}  // namespace kip::platform
