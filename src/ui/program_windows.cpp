/*
 * Creates the windows the main window asks for and passes requests on to them. Nothing can be
 * shown until setMainWindow has built the shared Context and the Dialogs that use it; before that,
 * each show or focus request does nothing and showViewer returns 0. Focus and paste requests reach
 * the viewer only while it is open.
 */
#include "ui/program_windows.h"

#include "core/failure_report.h"
#include "ui/options/options.h"
#include "ui/viewer/view.h"

namespace kip {

ProgramWindows::ProgramWindows(AppState& state, platform::Platform& platform)
    : state_(state), platform_(platform) {}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::setMainWindow(MainWindowPort& main) {
  context_.emplace(Context{state_, platform_, main});
  dialogs_ = std::make_unique<Dialogs>(*context_);
}

View* ProgramWindows::viewer() { return view_ && view_->isOpen() ? view_.get() : nullptr; }

platform::WindowHandle ProgramWindows::showViewer() {
  if (!context_) return 0;
  // An open viewer is returned by its handle rather than opened a second time.
  if (View* open = viewer()) return open->window()->handle();
  platform::WindowHandle handle = 0;
  // A viewer that cannot be opened must not leave the main window refusing its commands.
  if (!Guarded(platform_.process, "opening the viewer", [&] {
        view_ = std::make_unique<View>(*context_, *dialogs_);
        handle = view_->open();
      })) {
    view_.reset();
    state_.PasteIntoViewer = 0;
    return 0;
  }
  return handle;
}

void ProgramWindows::focusViewerSave() {
  if (View* v = viewer()) v->focusSave();
}

void ProgramWindows::focusViewerText() {
  if (View* v = viewer()) v->focusText();
}

void ProgramWindows::insertIntoViewer(const std::string& text) {
  if (View* v = viewer()) v->insertText(text);
}

void ProgramWindows::showAbout() {
  if (dialogs_) dialogs_->showAbout();
}

void ProgramWindows::showOptions() {
  // A fresh dialog is built for each call and lives only while its modal show runs.
  if (context_) Options(*context_).show();
}

void ProgramWindows::showWelcome() {
  if (dialogs_) dialogs_->showWelcome();
}

}  // namespace kip
