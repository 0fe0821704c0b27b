#pragma once
// A failure that repeats while its cause lasts (a full disk fails the capture on every
// tick for as long as the copy stays on the clipboard) is reported once, when it appears or
// changes, not every second. It stays in AppState::LastFailure, for the main window to show
// (MainWindowPort::failureNoticeChanged), until the work succeeds again.
#include <exception>
#include <string>

#include "core/context.h"

namespace kip {

// Notes `failure`; reports it when it differs from the one noted last.
void NoteFailure(Context& context, const std::string& failure) noexcept;
// The work succeeded: a failure noted before is over.
void ClearFailureNotice(Context& context) noexcept;

// Guarded (core/failure_report.h), with repeated failures reported once.
template <typename Work>
bool GuardedOnce(Context& context, const char* what, Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    NoteFailure(context, std::string(what) + ": " + e.what());
  } catch (...) {
    NoteFailure(context, std::string(what) + ": unknown failure");
  }
  return false;
}

}  // namespace kip
