#pragma once
// What the clipboard engine and the hotkeys ask of the main window. The main window
// implements it; the procedures never reach into its controls.
#include <string>

#include "platform/top_level_window.h"
#include "platform/types.h"

namespace kip {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  virtual platform::WindowHandle handle() = 0;
  // The main window once it is made, for placing other windows beside it; or nullptr.
  virtual platform::TopLevelWindow* window() { return nullptr; }
  // Minimises the main window, which gives the focus back to the previous application.
  virtual void minimise() = 0;
  // Window state normal, show, repaint: how activation brings the window up.
  virtual void bringUp() = 0;
  // The clipboard clips' titles or count changed: repaint their buttons from the state.
  virtual void clipTitlesChanged() = 0;
  // A hotkey or library group's titles changed: repaint its buttons from the state.
  virtual void hotTitlesChanged() = 0;
  virtual void libTitlesChanged() = 0;
  // The current hotkey (library) group was changed and loaded by a procedure: show its
  // name and selection, repaint its buttons, and (hotkeys) renew the watched keys.
  virtual void hotGroupChanged() = 0;
  virtual void libGroupChanged() = 0;
  // Starts the one-shot paste timer (Hotkeytimer).
  virtual void enablePasteTimer() = 0;
  // The mouse pointer back to the default (after the hourglass of a click paste).
  virtual void setDefaultPointer() = 0;
  // While the viewer edits a clip: give its text box the focus / insert text at its cursor.
  virtual void focusViewerText() = 0;
  virtual void insertIntoViewer(const std::string& text) = 0;
  // Repaint the clip buttons from the colour and bold options; set (on != 0) or clear every
  // tool tip of the window.
  virtual void ApplyClipColours() = 0;
  virtual void ApplyPopupHelp(int on) = 0;
  // AppState::LastFailure changed (a failure appeared, changed or ended): show it to the
  // user (core/failure_notice.h).
  virtual void failureNoticeChanged() {}
};

}  // namespace kip
