#include "clipboard/capture.h"

#include <exception>
#include <memory>
#include <optional>

#include "clipboard/privacy.h"
#include "core/clip_sets.h"
#include "core/failure_report.h"
#include "core/marker.h"
#include "store/clip_file.h"
#include "store/delete_if_present.h"
#include "store/file_names.h"

namespace kip {

namespace names = store::names;

namespace {

const char* const kNonTextTitle = "Non Text Clip.";

// Writes every usable format of the (open) clipboard into the working file and sets
// `title` from its plain text, if it has plain text. The file is not yet flushed to the
// disk: that waits until the clipboard is closed again, so that other programs are not
// kept from the clipboard while the disk works.
std::unique_ptr<platform::OutputFile> WriteWorkingFile(Context& context,
                                                       std::optional<std::string>& title) {
  auto& clipboard = context.platform.clipboard;
  auto out = context.platform.files.create(context.state.file(names::kCaptureWork));
  store::ClipFileWriter writer(*out);
  std::exception_ptr failure;
  for (platform::ClipFormat format = clipboard.enumFormats(0); format != 0 && !failure;
       format = clipboard.enumFormats(format)) {
    const std::string name = clipboard.formatName(format);
    // A format without a handle, that cannot be locked or is empty is left out.
    clipboard.getData(format, [&](std::span<const std::uint8_t> data) {
      try {
        if (format == platform::kFormatText)
          title = MakeTitle({reinterpret_cast<const char*>(data.data()), data.size()});
        writer.add(format, name, data);
      } catch (...) {
        // Carried out of the locked block, so that the block is unlocked first.
        failure = std::current_exception();
      }
    });
  }
  if (failure) std::rethrow_exception(failure);
  writer.finish();
  return out;
}

// Moves `from` to `to`; a missing `from` leaves `to` missing too (an empty slot).
void MoveSlot(platform::FileSystem& files, const std::string& from, const std::string& to) {
  if (files.exists(from))
    files.rename(from, to);
  else
    store::DeleteIfPresent(files, to);
}

// The new clip becomes slot ClipCount, or slot 8 after the oldest has been dropped.
void PlaceClip(Context& context, const std::string& title) {
  auto& state = context.state;
  auto& files = context.platform.files;
  int slot = state.ClipCount;
  if (slot >= kClipSlots) {
    for (int i = 0; i < kClipSlots - 1; ++i) {
      state.ClipTitles[i] = state.ClipTitles[i + 1];
      MoveSlot(files, state.file(names::ClipSlot(i + 1)), state.file(names::ClipSlot(i)));
    }
    slot = kClipSlots - 1;
  }
  TitleRecord& record = state.ClipTitles[slot];
  if (slot == kClipSlots - 1 && state.ClipCount >= kClipSlots) record = state.BlankTitle;
  record.Title = title;
  if (state.PresetTitlePending == 1) {
    state.PresetTitlePending = 0;
    record.setTitle(state.PresetTitle);
  }
  files.rename(state.file(names::kCaptureWork), state.file(names::ClipSlot(slot)));
  if (state.ClipCount < kClipSlots) ++state.ClipCount;
  SaveClipTitles(state, files);
}

}  // namespace

std::string MakeTitle(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) ++start;
  return store::FixedTitle(text.substr(start));
}

void ClearClipboardClips(Context& context) {
  auto& state = context.state;
  state.ClipCount = 0;
  // The records beyond the count are blank, in memory as on disk.
  state.ClipTitles.fill(state.BlankTitle);
  context.main.clipTitlesChanged();
  SaveClipTitles(state, context.platform.files);
  for (int i = 0; i < kClipSlots; ++i)
    store::DeleteIfPresent(context.platform.files, state.file(names::ClipSlot(i)));
}

CaptureResult CaptureClipboard(Context& context) {
  auto& state = context.state;
  auto& clipboard = context.platform.clipboard;
  if (state.PrivateContentSequence != 0 &&
      clipboard.sequenceNumber() == state.PrivateContentSequence)
    return CaptureResult::Private;
  platform::ClipboardOpen open(clipboard, context.main.handle());
  if (!open.isOpen()) return CaptureResult::Busy;
  if (clipboard.isFormatAvailable(state.MarkerFormat)) return CaptureResult::Known;
  if (IsPrivateContent(clipboard)) {
    state.PrivateContentSequence = clipboard.sequenceNumber();
    return CaptureResult::Private;
  }

  std::optional<std::string> textTitle;
  std::unique_ptr<platform::OutputFile> work;
  const bool written = Guarded(context.platform.process, "capturing the clipboard", [&] {
    if (state.ClearOnNextCapture == 1) {
      state.ClearOnNextCapture = 0;
      ClearClipboardClips(context);
    }
    work = WriteWorkingFile(context, textTitle);
  });
  if (!written) return CaptureResult::Failed;
  if (!PlaceMarker(state, clipboard)) return CaptureResult::MarkerFailed;
  open.close();

  const std::string title = textTitle ? *textTitle : store::FixedTitle(kNonTextTitle);
  if (!Guarded(context.platform.process, "storing the captured clip", [&] {
        work->commit();
        PlaceClip(context, title);
      }))
    return CaptureResult::Failed;
  context.main.clipTitlesChanged();
  return CaptureResult::Captured;
}

}  // namespace kip
