#include "ui/main/edit.h"

#include "core/failure_report.h"

namespace kip {

Edit::Edit(AppState& state, platform::Platform& platform) : state_(state), platform_(platform) {
  // Both timers are off until start-up (Timer1) or a restore (Hotkeytimer) enables them.
  timer1_ = platform_.timers.createTimer(1000, [this] { Timer1_Timer(); });
  hotkeyTimer_ = platform_.timers.createTimer(100, [this] { Hotkeytimer_Timer(); });
}

Edit::~Edit() = default;

void Edit::createMainWindow(const std::string& caption) {
  window_ = platform_.windowFactory.createWindow(kClientWidthTwips, kClientHeightTwips);
  window_->onCloseRequest = [this](platform::CloseReason reason) {
    return Form_QueryUnload(reason);
  };
  window_->setCaption(caption);
}

platform::WindowHandle Edit::mainWindowHandle() { return window_ ? window_->handle() : 0; }
int Edit::mainWindowOuterWidthTwips() { return window_ ? window_->outerWidthTwips() : 0; }
int Edit::mainWindowOuterHeightTwips() { return window_ ? window_->outerHeightTwips() : 0; }

void Edit::showLoadedData() {
  // The clip buttons, check boxes and group lists come with the window's controls.
}

void Edit::renewHotkeys() {
  // The watched keys come with the system-wide hotkeys.
}

void Edit::showWelcome() {
  // The welcome window comes with the auxiliary dialogs.
}

void Edit::placeAndShowMainWindow() {
  window_->move(0, 0);
  window_->show();
  window_->repaint();
}

void Edit::enableMonitor() { timer1_->setEnabled(true); }

bool Edit::Form_QueryUnload(platform::CloseReason reason) {
  if (reason != platform::CloseReason::CloseBox) return false;
  if (state_.PasteIntoViewer == 1) {
    platform_.windows.beep();
    return true;
  }
  minimise();
  return true;
}

void Edit::unload_Click() { platform_.process.quit(); }

void Edit::Minimize_Click() {
  if (state_.PasteIntoViewer == 1) {
    platform_.windows.beep();
    return;
  }
  minimise();
}

void Edit::Timer1_Timer() {
  // The tick is not re-entered while it runs.
  timer1_->setEnabled(false);
  timer1_->setEnabled(true);
}

void Edit::Hotkeytimer_Timer() { hotkeyTimer_->setEnabled(false); }

void Edit::minimise() {
  if (window_) window_->setState(platform::WindowState::Minimized);
}

}  // namespace kip
