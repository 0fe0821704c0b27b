#include "clipboard/capture.h"

#include <memory>

#include "clipboard/clip_placement.h"
#include "clipboard/paste_queue.h"
#include "core/failure_notice.h"
#include "core/file_steps.h"
#include "core/marker.h"
#include "store/file_names.h"
#include "store/title_record.h"

namespace kip {

namespace names = store::names;

namespace {

const char* const kNonTextTitle = "Non Text Clip.";

void FinishCapture(Context& context, const CaptureOutcome& outcome);
void StampStoredContent(Context& context, std::uint32_t sequence);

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

// What follows a capture (and the stamp after it): a change seen meanwhile may be new
// content, and the pastes that waited may start.
void EndCapture(Context& context, bool readAgain) {
  auto& state = context.state;
  const bool again = state.CaptureAgain;
  state.CaptureAgain = false;
  if (readAgain)
    StartCapture(context);
  else if (again)
    CheckClipboard(context);
  if (!state.CaptureRunning) ResumePastes(context);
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
    case CaptureResult::Captured: {
      const std::string title = outcome.title ? *outcome.title : store::FixedTitle(kNonTextTitle);
      const bool stored = GuardedOnce(context, "storing the captured clip", [&] {
        PlaceCapturedClip(context, title, state.ClearOnNextCapture == 1);
      });
      if (stored) ClearFailureNotice(context);
      // A step decided but not finished is finished by the next one: the clip is stored.
      if (stored || state.StepPending) {
        context.main.clipTitlesChanged();
        StampStoredContent(context, outcome.sequence);
        return;
      }
      break;
    }
    case CaptureResult::Changed:
      break;  // read again below
    case CaptureResult::Failed:
      NoteFailure(context, "capturing the clipboard: " + outcome.failure);
      break;
    case CaptureResult::Busy:
    case CaptureResult::OwnerHung:
      break;  // the next tick tries again: the sequence number still differs
  }
  EndCapture(context, outcome.result == CaptureResult::Changed);
}

// The marker goes on content only once it is stored, so that a copy is never marked as
// known but lost; and only while it is still the content that was read (otherwise the new
// content is captured next). A stamp that cannot be placed now is placed by the next check,
// which does not store the copy again.
enum class StampResult { Stamped, Changed, NotPlaced };

void StampStoredContent(Context& context, std::uint32_t sequence) {
  auto& state = context.state;
  state.CaptureRunning = true;
  state.StoredContentSequence = sequence;
  struct Outcome {
    StampResult result = StampResult::NotPlaced;
    std::uint32_t sequence = 0;
  };
  auto outcome = std::make_shared<Outcome>();
  context.platform.background.post(
      [&clipboard = context.platform.clipboard, &background = context.platform.background,
       owner = context.main.handle(), marker = state.MarkerFormat, data = state.MarkerData,
       sequence, outcome] {
        try {
          platform::ClipboardOpen open(clipboard, owner);
          if (!RetryOpen(open, background)) return;
          if (clipboard.sequenceNumber() != sequence) {
            outcome->result = StampResult::Changed;
            return;
          }
          if (!PlaceMarker(clipboard, marker, data)) return;
          outcome->sequence = clipboard.sequenceNumber();
          outcome->result = StampResult::Stamped;
        } catch (...) {
          // Not placed: the next check tries again.
        }
      },
      [&context, outcome] {
        auto& state = context.state;
        state.CaptureRunning = false;
        if (outcome->result != StampResult::NotPlaced) state.StoredContentSequence = 0;
        if (outcome->result == StampResult::Stamped) state.SeenSequence = outcome->sequence;
        EndCapture(context, false);
      });
}

}  // namespace

void CheckClipboard(Context& context) {
  auto& state = context.state;
  if (!state.MonitorOn) return;
  if (state.CaptureRunning) {
    state.CaptureAgain = true;
    return;
  }
  // A step a failure interrupted is finished (at the next tick) before anything new is
  // stored.
  if ((state.StepPending || state.ReloadAfterStep) &&
      !GuardedOnce(context, "finishing an interrupted step",
                   [&] { FinishInterruptedStep(context); }))
    return;
  const std::uint32_t sequence = context.platform.clipboard.sequenceNumber();
  if (sequence == state.SeenSequence) return;
  // Stored already: only the stamp is missing.
  if (state.StoredContentSequence != 0 && sequence == state.StoredContentSequence) {
    StampStoredContent(context, sequence);
    return;
  }
  StartCapture(context);
}

}  // namespace kip
