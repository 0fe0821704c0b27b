/*
 * Reports a failure only when it differs from the one noted last, and tells the main window
 * whenever the noted failure appears, changes or ends.
 */
#include "core/failure_notice.h"

namespace kip {

void NoteFailure(Context& context, const std::string& failure) noexcept {
  try {
    if (failure == context.state.LastFailure) return;
    context.state.LastFailure = failure;
    context.platform.process.reportFailure(failure);
    context.main.failureNoticeChanged();
  } catch (...) {
    // Nothing more can be done while reporting a failure.
  }
}

void ClearFailureNotice(Context& context) noexcept {
  // No failure noted: the window is not told again.
  if (context.state.LastFailure.empty()) return;
  context.state.LastFailure.clear();
  try {
    context.main.failureNoticeChanged();
  } catch (...) {
  }
}

}  // namespace kip
