#include "ui/main/edit.h"

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/failure_report.h"
#include "hooks/keyboard_hotkeys.h"

namespace kip {

Edit::Edit(AppState& state, platform::Platform& platform)
    : state_(state), platform_(platform), context_{state, platform, *this} {
  // Both timers are off until start-up (Timer1) or a restore (Hotkeytimer) enables them.
  timer1_ = platform_.timers.createTimer(1000, [this] { Timer1_Timer(); });
  hotkeyTimer_ = platform_.timers.createTimer(100, [this] { Hotkeytimer_Timer(); });
}

Edit::~Edit() {
  if (!hooksWired_) return;
  auto& hooks = platform_.hooks;
  hooks.KeyDownHook = nullptr;
  hooks.KeyUpHook = nullptr;
  hooks.MouseProc = nullptr;
}

void Edit::createMainWindow(const std::string& caption) {
  window_ = platform_.windowFactory.createWindow(kClientWidthTwips, kClientHeightTwips);
  window_->onCloseRequest = [this](platform::CloseReason reason) {
    return Form_QueryUnload(reason);
  };
  // A close that went through (log-off, the task list) ends the program.
  window_->onClosed = [this] { platform_.process.quit(); };
  window_->setCaption(caption);
  // Only the copy that goes on running listens to the hooks.
  auto& hooks = platform_.hooks;
  hooks.KeyDownHook = [this](platform::KeyHookEvent& event) { KeyDownHook(context_, event); };
  hooks.KeyUpHook = [this](platform::KeyHookEvent& event) { KeyUpHook(context_, event); };
  hooks.MouseProc = [this](platform::MouseHookEvent& event) {
    mouseActivation_.MouseProc(context_, event);
  };
  hooksWired_ = true;
}

platform::WindowHandle Edit::handle() { return window_ ? window_->handle() : 0; }
int Edit::mainWindowOuterWidthTwips() { return window_ ? window_->outerWidthTwips() : 0; }
int Edit::mainWindowOuterHeightTwips() { return window_ ? window_->outerHeightTwips() : 0; }

void Edit::showLoadedData() {
  // The clip buttons, check boxes and group lists come with the window's controls.
}

void Edit::renewHotkeys() { RenewHotkeys(context_); }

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
  // The tick is not re-entered while it runs (it may yield to other events). A tick that
  // meets a failure reports it and monitoring goes on with the next tick.
  timer1_->setEnabled(false);
  Guarded(platform_.process, "the clipboard monitor", [&] {
    tidyWindow();
    platform_.hooks.setHookActive(0, true);
    platform_.hooks.setHookActive(1, true);
    CaptureClipboard(context_);
  });
  timer1_->setEnabled(true);
}

void Edit::Hotkeytimer_Timer() {
  hotkeyTimer_->setEnabled(false);
  Guarded(platform_.process, "pasting a clip", [&] { PasteClip(context_); });
}

void Edit::tidyWindow() {
  if (!window_) return;
  const auto state = window_->state();
  if (state == platform::WindowState::Minimized && state_.options.ShowIcon == 0) window_->hide();
  if (state != platform::WindowState::Normal) return;
  int top = window_->topTwips(), left = window_->leftTwips();
  if (top < 300) top = 0;
  if (left > -300 && left < 300) left = 0;
  if (top != window_->topTwips() || left != window_->leftTwips()) window_->move(left, top);
}

void Edit::minimise() {
  if (window_) window_->setState(platform::WindowState::Minimized);
}

void Edit::bringUp() {
  if (!window_) return;
  window_->setState(platform::WindowState::Normal);
  window_->show();
  window_->repaint();
}

// The clip buttons come with the window's controls; until then the state is all there is
// to show.
void Edit::clipTitlesChanged() {}
void Edit::hotTitlesChanged() {}
void Edit::libTitlesChanged() {}
void Edit::hotGroupChanged() { renewHotkeys(); }
void Edit::libGroupChanged() {}
void Edit::enablePasteTimer() { hotkeyTimer_->setEnabled(true); }
void Edit::setDefaultPointer() {}
void Edit::focusViewerText() {}
void Edit::insertIntoViewer(const std::string&) {}

}  // namespace kip
