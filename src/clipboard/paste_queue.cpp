#include "clipboard/paste_queue.h"

#include <string>

#include "clipboard/restore.h"
#include "core/failure_report.h"

namespace kip {

namespace {

void StartNextPaste(Context& context) {
  auto& state = context.state;
  // A copy being captured comes first: Ctrl+1 right after a copy into an empty list means
  // that copy.
  while (!state.PasteRunning && !state.CaptureRunning && !state.PasteRequests.empty()) {
    const PasteRequest request = state.PasteRequests.front();
    state.PasteRequests.pop_front();
    if (context.platform.timers.nowMs() > request.deadlineMs) {
      // Given up while waiting: the hourglass of a click goes, as after a paste.
      context.main.setDefaultPointer();
      continue;
    }
    state.PasteRunning = true;
    RestoreClip(context, request.kind, request.index, [&context, request](bool restored) {
      if (restored && context.platform.timers.nowMs() <= request.deadlineMs) {
        context.main.enablePasteTimer();
        return;
      }
      // Given up: the hourglass of a click goes, as after a paste.
      context.main.setDefaultPointer();
      PasteDelivered(context);
    }, request.deadlineMs);
  }
}

}  // namespace

void QueuePaste(Context& context, std::string_view kind, int index) {
  context.state.PasteRequests.push_back(
      {std::string(kind), index, context.platform.timers.nowMs() + kPasteMomentMs});
  StartNextPaste(context);
}

void ResumePastes(Context& context) noexcept {
  Guarded(context.platform.process, "starting the next paste", [&] { StartNextPaste(context); });
}

void PasteDelivered(Context& context) noexcept {
  context.state.PasteRunning = false;
  Guarded(context.platform.process, "starting the next paste", [&] { StartNextPaste(context); });
}

}  // namespace kip
