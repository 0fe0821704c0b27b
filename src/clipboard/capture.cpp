#include "clipboard/capture.h"

#include <memory>

#include "clipboard/paste_queue.h"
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

namespace {

void FinishCapture(Context& context, const CaptureOutcome& outcome);

void StartCapture(Context& context) {
  auto& state = context.state;
  state.CaptureRunning = true;
  state.CaptureAgain = false;
  CaptureRequest request{context.main.handle(), state.MarkerFormat, state.MarkerData,
                         state.file(names::kCaptureWork)};
  auto outcome = std::make_shared<CaptureOutcome>();
  context.platform.background.post(
      [&clipboard = context.platform.clipboard, &files = context.platform.files,
       &background = context.platform.background, request,
       outcome] { *outcome = ReadClipboard(clipboard, files, background, request); },
      [&context, outcome] { FinishCapture(context, *outcome); });
}

void FinishCapture(Context& context, const CaptureOutcome& outcome) {
  auto& state = context.state;
  state.CaptureRunning = false;
  switch (outcome.result) {
    case CaptureResult::Known:
    case CaptureResult::Private:
    case CaptureResult::Empty:
      state.SeenSequence = outcome.sequence;
      break;
    case CaptureResult::Captured:
      state.SeenSequence = outcome.sequence;
      Guarded(context.platform.process, "storing the captured clip", [&] {
        if (state.ClearOnNextCapture == 1) {
          state.ClearOnNextCapture = 0;
          ClearClipboardClips(context);
        }
        const std::string title =
            outcome.title ? *outcome.title : store::FixedTitle(kNonTextTitle);
        PlaceClip(context, title);
        context.main.clipTitlesChanged();
      });
      break;
    case CaptureResult::Changed:
      break;  // read again below
    case CaptureResult::Failed:
      context.platform.process.reportFailure("capturing the clipboard: " + outcome.failure);
      break;
    case CaptureResult::Busy:
    case CaptureResult::OwnerHung:
    case CaptureResult::MarkerFailed:
      break;  // the next tick tries again: the sequence number still differs
  }
  // A change seen while this capture ran may be new content.
  const bool again = state.CaptureAgain;
  state.CaptureAgain = false;
  if (outcome.result == CaptureResult::Changed)
    StartCapture(context);
  else if (again)
    CheckClipboard(context);
  if (!state.CaptureRunning) ResumePastes(context);
}

}  // namespace

void CheckClipboard(Context& context) {
  auto& state = context.state;
  if (!state.MonitorOn) return;
  if (state.CaptureRunning) {
    state.CaptureAgain = true;
    return;
  }
  if (context.platform.clipboard.sequenceNumber() == state.SeenSequence) return;
  StartCapture(context);
}

}  // namespace kip
