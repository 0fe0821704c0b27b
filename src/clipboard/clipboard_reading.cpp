#include "clipboard/clipboard_reading.h"

#include <exception>
#include <optional>
#include <vector>

#include "clipboard/format_selection.h"
#include "clipboard/privacy.h"
#include "store/clip_file.h"
#include "store/title_record.h"

namespace kip {

namespace {

struct HeldFormat {
  platform::ClipFormat format = 0;
  std::string name;
  std::vector<std::uint8_t> bytes;
};

}  // namespace

std::string MakeTitle(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) ++start;
  return store::FixedTitle(text.substr(start));
}

std::string TitleOfText(platform::Clipboard& clipboard, platform::ClipFormat format,
                        std::span<const std::uint8_t> bytes) {
  if (format == platform::kFormatText) return MakeTitle({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  // Only the characters the title keeps are converted: the leading blanks (code units up
  // to 32, the same in every text format) are skipped first.
  const std::size_t unit = format == platform::kFormatUnicodeText ? 2 : 1;
  std::size_t start = 0;
  while (start + unit <= bytes.size()) {
    const unsigned code = unit == 2 ? bytes[start] | bytes[start + 1] << 8 : bytes[start];
    if (code > 32) break;
    start += unit;
  }
  // A title holds 50 characters; a character of the source is at most one of the title.
  const std::size_t take = std::min(bytes.size() - start, store::kTitleLength * unit);
  return MakeTitle(clipboard.ansiText(format, bytes.subspan(start, take - take % unit)));
}

bool RetryOpen(platform::ClipboardOpen& open, platform::Background& background) {
  for (int attempt = 0; attempt < kOpenRetries && !open.isOpen(); ++attempt) {
    background.pause(kOpenRetryMs);
    open.tryAgain();
  }
  return open.isOpen();
}

CaptureOutcome ReadClipboard(platform::Clipboard& clipboard, platform::FileSystem& files,
                             platform::Background& background,
                             const CaptureRequest& request) noexcept {
  CaptureOutcome outcome;
  try {
    // Known content (the program's own restore or stamp, whose change the system tells
    // too) needs neither the owner, nor a working file, nor the clipboard opened. Asked
    // here, away from the user-interface thread: under Wine even this question can wait
    // for an owner that hangs. The number is read first, so a copy that lands after it is
    // looked at again.
    const std::uint32_t seen = clipboard.sequenceNumber();
    if (request.marker != 0 && clipboard.isFormatAvailable(request.marker)) {
      outcome.result = CaptureResult::Known;
      outcome.sequence = seen;
      return outcome;
    }
    if (!clipboard.ownerResponds(kOwnerAnswerMs, kOwnerAskAgainMs)) {
      outcome.result = CaptureResult::OwnerHung;
      return outcome;
    }
    // Made before the clipboard is opened: creating a file can take the disk's time.
    auto work = files.create(request.workPath);
    platform::ClipboardOpen open(clipboard, request.owner);
    if (!RetryOpen(open, background)) {
      outcome.result = CaptureResult::Busy;
      return outcome;
    }
    const std::uint32_t before = outcome.sequence = clipboard.sequenceNumber();
    if (request.marker != 0 && clipboard.isFormatAvailable(request.marker)) {
      outcome.result = CaptureResult::Known;
      return outcome;
    }
    if (IsPrivateContent(clipboard)) {
      outcome.result = CaptureResult::Private;
      return outcome;
    }
    std::vector<platform::ClipFormat> offered;
    for (platform::ClipFormat format = clipboard.enumFormats(0); format != 0;
         format = clipboard.enumFormats(format))
      offered.push_back(format);
    const std::vector<platform::ClipFormat> stored = SelectFormats(offered);

    // Copies while the clipboard is open; straight into the file once the bound is passed.
    store::ClipFileWriter writer(*work);
    std::vector<HeldFormat> held;
    std::size_t heldBytes = 0;
    bool streaming = false;
    std::exception_ptr failure;
    std::vector<platform::ClipFormat> read;
    for (const platform::ClipFormat format : stored) {
      const std::string name = clipboard.formatName(format);
      clipboard.getData(format, [&](std::span<const std::uint8_t> data) {
        try {
          if (platform::IsTextFormat(format) && !outcome.title)
            outcome.title = TitleOfText(clipboard, format, data);
          read.push_back(format);
          if (!streaming && heldBytes + data.size() > kMemoryBound) {
            streaming = true;
            for (const HeldFormat& h : held) writer.add(h.format, h.name, h.bytes);
            held.clear();
          }
          if (streaming) {
            writer.add(format, name, data);
          } else {
            held.push_back({format, name, {data.begin(), data.end()}});
            heldBytes += data.size();
          }
        } catch (...) {
          failure = std::current_exception();  // out of the locked block first
        }
      });
      if (failure) std::rethrow_exception(failure);
    }
    if (!HoldsContent(read)) {
      outcome.result = CaptureResult::Empty;
      return outcome;
    }
    // Under Wine another program's copy can land while a large clip is read: what was read
    // is then a mixture, and is read again.
    if (clipboard.sequenceNumber() != before) {
      outcome.result = CaptureResult::Changed;
      return outcome;
    }
    // The disk's part waits until the clipboard is free for other programs again (unless
    // the clip is so large that it went to the file as it was read).
    if (!streaming) open.close();
    for (const HeldFormat& h : held) writer.add(h.format, h.name, h.bytes);
    held = {};
    writer.finish();
    work->commit();

    // The content is stamped only once the clip is placed in the list (capture.cpp), so that
    // a copy is never marked as known but lost.
    outcome.result = CaptureResult::Captured;
  } catch (const std::exception& e) {
    outcome = CaptureOutcome{};
    outcome.failure = e.what();
  } catch (...) {
    outcome = CaptureOutcome{};
    outcome.failure = "unknown failure";
  }
  return outcome;
}

}  // namespace kip
