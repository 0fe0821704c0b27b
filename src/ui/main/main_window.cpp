/*
 * Runs the main window over the shared AppState. The constructor builds the form from
 * MainWindowLayout and wires each control event through a guard that reports a failure and lets
 * the window go on. createMainWindow makes the top-level window, records its normal outer size and
 * installs the keyboard and mouse hooks. placeAndShowMainWindow needs that window, and
 * enableMonitor adds clipboard notifications and the Timer1 tick. The port methods at the end let
 * the clipboard and hook procedures, reached through context_, repaint the buttons and lists from
 * the state.
 */
#include "ui/main/main_window.h"

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/failure_report.h"
#include "hooks/keyboard_hotkeys.h"
#include "ui/main/main_window_layout.h"

namespace kip {

using platform::Control;
using platform::WindowState;

MainWindow::MainWindow(AppState& state, platform::Platform& platform, SecondaryWindows& windows)
    : state_(state), platform_(platform), windows_(windows), context_{state, platform, *this} {
  form_.build(MainWindowLayout());
  form_.keyPreview = true;
  // The name boxes accept no more characters than a title record holds.
  control("PageName").setMaxLength(store::kTitleLength);
  control("Hotpagename").setMaxLength(store::kTitleLength);
  wireEvents();
  // Both timers are off until start-up (Timer1) or a paste request (Hotkeytimer).
  timer1_ = platform_.timers.createTimer(1000, [this] { Timer1_Timer(); });
  hotkeyTimer_ = platform_.timers.createTimer(100, [this] { Hotkeytimer_Timer(); });
}

MainWindow::~MainWindow() {
  // The clipboard callback is cleared only when enableMonitor installed it, and the hooks only
  // when createMainWindow did.
  if (state_.MonitorOn) platform_.clipboard.onChanged = nullptr;
  if (!hooksWired_) return;
  auto& hooks = platform_.hooks;
  hooks.KeyDownHook = nullptr;
  hooks.KeyUpHook = nullptr;
  hooks.MouseProc = nullptr;
}

void MainWindow::wireEvents() {
  // Every event runs guarded: a failure is reported and the window goes on.
  auto guard = [this](const char* what, auto work) {
    // work is copied into the returned handler, so it outlives wireEvents. The handler's arguments
    // are passed on as lvalues, so a key handler that takes int& can change the key code the form
    // sees.
    return [this, what, work](auto&&... args) {
      Guarded(platform_.process, what, [&] { work(args...); });
    };
  };

  form_.onKeyDown = guard("a key in the main window",
                          [this](int& key, int shift) { Form_KeyDown(key, shift); });
  form_.onKeyPress = guard("a key in the main window", [this](int& key) { Form_KeyPress(key); });
  form_.onKeyUp = guard("a key in the main window",
                        [this](int& key, int shift) { Form_KeyUp(key, shift); });

  control("Minimize").onClick = guard("minimising", [this] { Minimize_Click(); });
  control("unload").onClick = guard("unloading", [this] { unload_Click(); });
  control("Helpbutton").onClick = guard("opening the help", [this] { Helpbutton_Click(); });
  control("aboutbtn").onClick = guard("opening the about box", [this] { aboutbtn_Click(); });
  control("Optionbutton").onClick = guard("opening the options", [this] { Optionbutton_Click(); });
  control("holdfocus").onGotFocus = guard("painting the cursor", [this] { holdfocus_GotFocus(); });

  // The three panels of clip buttons share their mouse handling.
  auto wireButton = [&](Control& button, auto onClick) {
    button.onClick = guard("a click on a clip", onClick);
    button.onMouseUp = guard("a click on a clip",
                             [this](int b, int, float, float) { ClipButton_MouseUp(b); });
    // The button is captured by reference; it belongs to form_, which lives as long as this
    // object.
    button.onMouseDown = guard("a press on a clip", [this, &button](int, int, float x, float y) {
      ClipButton_MouseDown(button, x, y);
    });
    button.onMouseMove = guard("dragging a clip", [this, &button](int b, int, float x, float y) {
      ClipButton_MouseMove(button, b, x, y);
    });
  };
  for (Control* b : form_.array("ctrlclips")) {
    const int i = b->index();
    wireButton(*b, [this, i] { ctrlclips_Click(i); });
  }
  for (Control* b : form_.array("altclips")) {
    const int i = b->index();
    wireButton(*b, [this, i] { altclips_Click(i); });
    // Only the hotkey and library buttons get a drop handler; a clipboard button can be dragged
    // but takes no drop.
    b->onDragDrop = guard("filing a clip", [this, i](Control& source, float, float) {
      altclips_DragDrop(i, source);
    });
  }
  for (Control* b : form_.array("LibClips")) {
    const int i = b->index();
    wireButton(*b, [this, i] { LibClips_Click(i); });
    b->onDragDrop = guard("filing a clip", [this, i](Control& source, float, float) {
      LibClips_DragDrop(i, source);
    });
  }
  for (Control* t : form_.array("TrashLabel")) {
    t->onDragDrop =
        guard("erasing a clip", [this](Control& source, float, float) { TrashLabel_DragDrop(source); });
    t->onMouseMove = guard("hiding the trash", [this](int, int, float, float) { TrashLabel_MouseMove(); });
  }
  for (Control* c : form_.array("HotCheck")) {
    const int i = c->index();
    c->onMouseUp = guard("connecting a hotkey", [this, i](int, int, float, float) { HotCheck_MouseUp(i); });
  }

  // Group selection.
  control("Pagebutton").onClick = guard("opening the library groups", [this] { Pagebutton_Click(); });
  control("Pagebutton").onMouseUp =
      guard("opening the library groups", [this](int, int, float, float) { Pagebutton_MouseUp(); });
  control("HotPageChange").onClick =
      guard("opening the hotkey groups", [this] { HotPageChange_Click(); });
  control("HotPageChange").onMouseUp =
      guard("opening the hotkey groups", [this](int, int, float, float) { HotPageChange_MouseUp(); });
  control("PageList").onMouseUp =
      guard("choosing a library group", [this](int, int, float, float) { PageList_MouseUp(); });
  control("HotPagelist").onMouseUp =
      guard("choosing a hotkey group", [this](int, int, float, float) { HotPagelist_MouseUp(); });
  for (const char* list : {"PageList", "HotPagelist"}) {
    // A NameEditState of -1, set by a Change click, survives the list gaining focus, so the key-up
    // after Change is still swallowed; otherwise the list now has the keyboard (2). Losing focus
    // resets it to 0.
    control(list).onGotFocus = [this] {
      if (NameEditState != -1) NameEditState = 2;
    };
    control(list).onLostFocus = [this] { NameEditState = 0; };
  }
  for (const char* box : {"PageName", "Hotpagename"}) {
    Control& name = control(box);
    name.onGotFocus = [this, &name] {
      NameEditState = 1;
      // Focusing a name box selects its whole text, so typing replaces the group name.
      name.setSelection(0, static_cast<int>(name.text().size()));
    };
    name.onLostFocus = [this] { NameEditState = 0; };
  }
}

void MainWindow::createMainWindow(const std::string& caption) {
  window_ = platform_.windowFactory.createWindow(kMainClientWidthTwips, kMainClientHeightTwips,
                                                 platform::WindowKind::Main);
  // The size the window is made with is the one it keeps in the normal state.
  lockedWidth_ = window_->outerWidthTwips();
  lockedHeight_ = window_->outerHeightTwips();
  window_->onCloseRequest = [this](platform::CloseReason reason) {
    // If Form_QueryUnload fails, Guarded reports it and cancel stays false, so the close goes
    // through.
    bool cancel = false;
    Guarded(platform_.process, "closing the main window",
            [&] { cancel = Form_QueryUnload(reason); });
    return cancel;
  };
  // A close that went through (log-off, the task list) ends the program.
  window_->onClosed = [this] { platform_.process.quit(); };
  window_->onActivate = [this] { Guarded(platform_.process, "activating", [&] { Form_Activate(); }); };
  window_->onResize = [this] { Guarded(platform_.process, "resizing", [&] { Form_Resize(); }); };
  window_->setCaption(caption);
  window_->attach(form_);
  // Only the copy that goes on running listens to the hooks.
  auto& hooks = platform_.hooks;
  hooks.KeyDownHook = [this](platform::KeyHookEvent& event) { KeyDownHook(context_, event); };
  hooks.KeyUpHook = [this](platform::KeyHookEvent& event) { KeyUpHook(context_, event); };
  hooks.MouseProc = [this](platform::MouseHookEvent& event) {
    mouseActivation_.MouseProc(context_, event);
  };
  hooksWired_ = true;
}

platform::WindowHandle MainWindow::handle() { return window_ ? window_->handle() : 0; }
int MainWindow::mainWindowOuterWidthTwips() { return window_ ? window_->outerWidthTwips() : 0; }
int MainWindow::mainWindowOuterHeightTwips() { return window_ ? window_->outerHeightTwips() : 0; }

void MainWindow::showLoadedData() {
  ApplyClipColours();
  // PopupHelp is passed as stored; ApplyPopupHelp treats any nonzero value as on.
  ApplyPopupHelp(state_.options.PopupHelp);
  showClipTitles();
  showHotTitles();
  showLibTitles();
  showGroupLists();
}

void MainWindow::renewHotkeys() { RenewHotkeys(context_); }

void MainWindow::showWelcome() { windows_.showWelcome(); }

void MainWindow::placeAndShowMainWindow() {
  // window_ is used unchecked here; the window goes to the top-left corner.
  window_->move(0, 0);
  window_->show();
  window_->repaint();
}

void MainWindow::enableMonitor() {
  state_.MonitorOn = true;
  // Clipboard changes are checked both when the platform reports them and on each Timer1 tick,
  // each time under Guarded.
  platform_.clipboard.onChanged = [this] {
    Guarded(platform_.process, "the clipboard monitor", [&] { CheckClipboard(context_); });
  };
  timer1_->setEnabled(true);
}

void MainWindow::MakeTopmost(platform::WindowHandle window) {
  // A zero handle, which handle() also returns before the window exists, is skipped.
  if (window == 0) return;
  platform_.windows.makeTopmost(window);
}

// --- Size and states -------------------------------------------------------------------

void MainWindow::Form_Activate() {
  // Resetting LastButton makes the next clip click take the paste path unless its MouseUp reports
  // another button.
  LastButton = 1;
  if (window_ && window_->state() == WindowState::Normal)
    window_->setOuterSize(lockedWidth_, lockedHeight_);
}

void MainWindow::Form_Resize() {
  if (!window_) return;
  // In the normal state, any resize is undone back to the size recorded in createMainWindow; in
  // any other state, the keyboard cursor is repainted through holdfocus_GotFocus.
  if (window_->state() == WindowState::Normal) {
    window_->setOuterSize(lockedWidth_, lockedHeight_);
  } else {
    holdfocus_GotFocus();
  }
}

bool MainWindow::viewerRefuses() {
  // Returns true, after a beep and windows_.focusViewerSave(), while the viewer edits a clip; the
  // callers then do nothing more.
  if (state_.PasteIntoViewer != 1) return false;
  platform_.windows.beep();
  windows_.focusViewerSave();
  return true;
}

void MainWindow::focusHolder() { control("holdfocus").setFocus(); }

bool MainWindow::Form_QueryUnload(platform::CloseReason reason) {
  // Only the close box is intercepted. Any other reason returns false, so the close goes through
  // and onClosed ends the program; the close box always cancels, and it either minimises or beeps
  // while the viewer edits.
  if (reason != platform::CloseReason::CloseBox) return false;
  if (!viewerRefuses()) minimise();
  return true;
}

// --- Command column --------------------------------------------------------------------

void MainWindow::Minimize_Click() {
  if (viewerRefuses()) return;
  // The focus goes to holdfocus, whose GotFocus handler paints the keyboard cursor.
  focusHolder();
  minimise();
}

// Ends at once: everything the program keeps was written when it changed.
void MainWindow::unload_Click() { platform_.process.quit(); }

void MainWindow::Helpbutton_Click() {
  if (viewerRefuses()) return;
  platform_.keystrokes.sendF1(handle());
  focusHolder();
}

void MainWindow::aboutbtn_Click() {
  if (viewerRefuses()) return;
  state_.SkipNextKeyUp = 1;
  windows_.showAbout();
  focusHolder();
}

void MainWindow::Optionbutton_Click() {
  if (viewerRefuses()) return;
  // No hotkey acts while the options are edited; the hook comes back however the dialog ends.
  platform_.hooks.setHookMode(0);
  // Resume's destructor restores mode 2 whether showOptions returns or throws, and it runs before
  // the guard reports the failure.
  struct Resume {
    platform::HookControl& hooks;
    ~Resume() { hooks.setHookMode(2); }
  } resume{platform_.hooks};
  windows_.showOptions();
  focusHolder();
}

// --- Timers ----------------------------------------------------------------------------

void MainWindow::Timer1_Timer() {
  // The tick is not re-entered while it runs (it may yield to other events). A tick that
  // meets a failure reports it and monitoring goes on with the next tick.
  timer1_->setEnabled(false);
  Guarded(platform_.process, "the clipboard monitor", [&] {
    if (window_) {
      const auto windowState = window_->state();
      if (windowState == WindowState::Minimized && state_.options.ShowIcon == 0) window_->hide();
      if (windowState == WindowState::Normal) {
        // Snaps to the top and left screen edges.
        int top = window_->topTwips(), left = window_->leftTwips();
        // Edges within 300 twips snap. Top 250 and left -120 move the window to (0, 0), and top
        // 250 with left 450 moves it to (450, 0). Top 400 with left 450 stays put, and any
        // negative top snaps to 0.
        if (top < 300) top = 0;
        if (left > -300 && left < 300) left = 0;
        if (top != window_->topTwips() || left != window_->leftTwips()) window_->move(left, top);
      }
    }
    // Both hooks are switched active again on each tick, whatever turned them off in between.
    platform_.hooks.setHookActive(0, true);
    platform_.hooks.setHookActive(1, true);
    CheckClipboard(context_);
  });
  timer1_->setEnabled(true);
}

void MainWindow::Hotkeytimer_Timer() {
  // The timer fires once per request: it disables itself before pasting, and enablePasteTimer arms
  // it again.
  hotkeyTimer_->setEnabled(false);
  Guarded(platform_.process, "pasting a clip", [&] { PasteClip(context_); });
}

// --- What the procedures ask of the window -----------------------------------------------

void MainWindow::minimise() {
  if (window_) window_->setState(WindowState::Minimized);
}

void MainWindow::bringUp() {
  if (!window_) return;
  window_->setState(WindowState::Normal);
  window_->show();
  window_->repaint();
}

void MainWindow::clipTitlesChanged() { showClipTitles(); }
void MainWindow::hotTitlesChanged() { showHotTitles(); }
void MainWindow::libTitlesChanged() { showLibTitles(); }

void MainWindow::hotGroupChanged() {
  // A group switch changes the titles and their Connected flags, so the hotkeys are renewed along
  // with the buttons and lists; the library side has no hotkeys to renew.
  showHotTitles();
  showGroupLists();
  renewHotkeys();
}

void MainWindow::libGroupChanged() {
  showLibTitles();
  showGroupLists();
}

// A failure that keeps new copies from being stored stays in sight until the work succeeds
// again; its tool tip says what failed (whatever the pop-up help option: it is not help).
void MainWindow::failureNoticeChanged() {
  platform::Control& notice = control("FailureNotice");
  // The tool tip pads the message with a space on each side; an empty LastFailure clears the tip
  // and hides the notice.
  notice.setToolTip(state_.LastFailure.empty() ? std::string() : " " + state_.LastFailure + " ");
  notice.setVisible(!state_.LastFailure.empty());
  if (notice.visible()) notice.bringToFront();
}

void MainWindow::enablePasteTimer() { hotkeyTimer_->setEnabled(true); }
void MainWindow::setDefaultPointer() { form_.setMousePointer(platform::MousePointer::Default); }
void MainWindow::focusViewerText() { windows_.focusViewerText(); }
void MainWindow::insertIntoViewer(const std::string& text) { windows_.insertIntoViewer(text); }

}  // namespace kip
