#pragma once
// The part of a capture that runs away from the user-interface thread: the clipboard is
// opened, its stored formats are copied into memory and it is closed again; only then is the
// working file written and flushed. The content is stamped after the clip is placed in the
// list (capture.cpp), the clipboard opened once more for that, if it is still what was read.
// Other programs are kept from the clipboard for the copy alone, never for the disk.
//
// Clips larger than kMemoryBound are written straight from the clipboard to the working
// file instead, with the clipboard open meanwhile: a 32-bit program holds the clipboard's
// block and a copy of it at the same time, and above this size that risks running out of
// address space.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/background.h"
#include "platform/clipboard.h"
#include "platform/file_system.h"

namespace kip {

inline constexpr std::size_t kMemoryBound = std::size_t{256} << 20;

// How long the owner of the content may take to answer before it is taken for hung and
// its content is left for a later attempt.
inline constexpr int kOwnerAnswerMs = 200;
// A capture starts as the copying program closes the clipboard: it asks the owner again this
// much later (Clipboard::ownerResponds).
inline constexpr int kOwnerAskAgainMs = 30;

enum class CaptureResult {
  Busy,          // another program holds the clipboard open
  Known,         // the content carries the marker
  Private,       // the content asks not to be recorded: left alone
  Empty,         // no content format (nothing, or only a locale): not a clip
  Changed,       // the content changed while it was read: read it again
  OwnerHung,     // its owner does not answer: left for a later attempt
  Captured,      // stored in the working file, to be placed in the list and then stamped
  Failed,        // a file could not be written
};

// A clipboard that another program (or the system's own clipboard service) holds is tried
// again this often, this many times, before the attempt is given up until the next change
// or tick: a copy made right after it would otherwise replace the one not read.
inline constexpr int kOpenRetries = 5;
inline constexpr int kOpenRetryMs = 20;

// Tries a clipboard that would not open again, kOpenRetries times; whether it is open.
bool RetryOpen(platform::ClipboardOpen& open, platform::Background& background);

struct CaptureRequest {
  platform::WindowHandle owner = 0;  // our window, the clipboard's opener
  platform::ClipFormat marker = 0;
  std::string markerData;
  std::string workPath;  // the working file
};

struct CaptureOutcome {
  CaptureResult result = CaptureResult::Failed;
  // The clipboard's sequence number once it was examined (valid unless Busy or OwnerHung);
  // for Captured, that of the content read.
  std::uint32_t sequence = 0;
  // From the content's text, when it has text.
  std::optional<std::string> title;
  std::string failure;  // Failed: what went wrong
};

// Never throws: a failure is in the outcome.
CaptureOutcome ReadClipboard(platform::Clipboard& clipboard, platform::FileSystem& files,
                             platform::Background& background,
                             const CaptureRequest& request) noexcept;

// The 50-character title of a clip's text: leading characters with codes 0 to 32 are
// dropped, the rest is cut to 50 characters or padded with spaces.
std::string MakeTitle(std::string_view text);

// The title of text in one of the three text formats.
std::string TitleOfText(platform::Clipboard& clipboard, platform::ClipFormat format,
                        std::span<const std::uint8_t> bytes);

}  // namespace kip
