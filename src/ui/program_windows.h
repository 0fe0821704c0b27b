#pragma once
// The windows the main window opens: the viewer, the options dialog, the welcome window and
// the about box. Only one viewer is open at a time.
#include <memory>
#include <optional>

#include "core/context.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main/secondary_windows.h"

namespace kip {

class View;

class ProgramWindows : public SecondaryWindows {
 public:
  ProgramWindows(AppState& state, platform::Platform& platform);
  ~ProgramWindows() override;

  // The main window, once it exists; every window is placed and owned by it.
  void setMainWindow(MainWindowPort& main);

  platform::WindowHandle showViewer() override;
  void focusViewerSave() override;
  void focusViewerText() override;
  // `text` is the clipboard's plain text (ANSI).
  void insertIntoViewer(const std::string& text) override;
  void showAbout() override;
  void showOptions() override;
  void showWelcome() override;

  // The viewer while it is open, else nullptr.
  View* viewer();

 private:
  AppState& state_;
  platform::Platform& platform_;
  std::optional<Context> context_;
  std::unique_ptr<Dialogs> dialogs_;
  // The last viewer opened; kept until the next opening, since it closes from inside its
  // own handlers.
  std::unique_ptr<View> view_;
};

}  // namespace kip
