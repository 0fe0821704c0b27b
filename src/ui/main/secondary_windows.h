#pragma once
// The windows the main window opens: the viewer, the options dialog, the welcome window and
// the about box. The program provides them; the main window only asks.
#include <string>

#include "platform/types.h"

namespace kip {

class SecondaryWindows {
 public:
  virtual ~SecondaryWindows() = default;

  // Opens the viewer, modeless, for the slot the shared state names (EditKind, EditIndex,
  // EditPage, EditGroupName); PasteIntoViewer is already 1. Returns its window.
  virtual platform::WindowHandle showViewer() = 0;
  // While the viewer is open: the focus to its Save button (the main window's refusal),
  // to its text, or text inserted at its caret (a paste into the viewer).
  virtual void focusViewerSave() = 0;
  virtual void focusViewerText() = 0;
  virtual void insertIntoViewer(const std::string& text) = 0;

  // Modal: each returns when the user has closed the window.
  virtual void showAbout() = 0;
  virtual void showOptions() = 0;
  virtual void showWelcome() = 0;
};

// For tests of the main window alone: nothing opens.
class NoSecondaryWindows : public SecondaryWindows {
 public:
  platform::WindowHandle showViewer() override { return 0; }
  void focusViewerSave() override {}
  void focusViewerText() override {}
  void insertIntoViewer(const std::string&) override {}
  void showAbout() override {}
  void showOptions() override {}
  void showWelcome() override {}
};

}  // namespace kip
