/*
 * Records each request the main window makes of the viewer and dialogs, by counting calls or
 * keeping inserted text, for tests to check afterwards. showViewer returns the handle a test puts
 * in viewerHandle, and showOptions runs whileOptions, if it is set, after counting the dialog as
 * shown.
 */
#pragma once
// The viewer and dialogs as the main window sees them: each request is recorded.
#include <functional>
#include <string>
#include <vector>

#include "ui/main/secondary_windows.h"

namespace kip::test {

class FakeSecondaryWindows : public SecondaryWindows {
 public:
  platform::WindowHandle showViewer() override {
    ++viewersShown;
    return viewerHandle;
  }
  void focusViewerSave() override { ++viewerSaveFocused; }
  void focusViewerText() override { ++viewerTextFocused; }
  void insertIntoViewer(const std::string& text) override { viewerInserts.push_back(text); }
  void showAbout() override { ++aboutShown; }
  void showOptions() override {
    ++optionsShown;
    if (whileOptions) whileOptions();
  }
  void showWelcome() override { ++welcomeShown; }

  platform::WindowHandle viewerHandle = 0;
  int viewersShown = 0;
  int viewerSaveFocused = 0;
  int viewerTextFocused = 0;
  std::vector<std::string> viewerInserts;
  int aboutShown = 0;
  int optionsShown = 0;
  int welcomeShown = 0;
  std::function<void()> whileOptions;
};

}  // namespace kip::test
