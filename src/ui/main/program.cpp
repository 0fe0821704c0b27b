/*
 * Owns the shared state, the main window and, when no windows are supplied, the program's own
 * secondary windows, and runs the start-up with the main window as its host.
 */
#include "ui/main/program.h"

#include "core/app_state.h"
#include "core/failure_report.h"
#include "core/startup.h"
#include "ui/main/main_window.h"
#include "ui/main/secondary_windows.h"
#include "ui/program_windows.h"

namespace kip {

Program::Program(platform::Platform& platform, SecondaryWindows* windows)
    : platform_(platform), state_(std::make_unique<AppState>()) {
  if (!windows) {
    programWindows_ = std::make_unique<ProgramWindows>(*state_, platform);
    windows = programWindows_.get();
  }
  edit_ = std::make_unique<MainWindow>(*state_, platform, *windows);
  // The program's windows get the main window only after it exists, because the main window needs
  // the windows when it is built.
  if (programWindows_) programWindows_->setMainWindow(*edit_);
}

Program::~Program() = default;

bool Program::start() { return StartUp(*state_, platform_, *edit_); }

AppState& Program::state() { return *state_; }
MainWindow& Program::mainWindow() { return *edit_; }

}  // namespace kip
