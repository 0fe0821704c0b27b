#pragma once
// A main window that only records what the procedures ask of it.
#include <functional>
#include <string>
#include <vector>

#include "core/main_window_port.h"

namespace kip::test {

class FakeMainWindow : public MainWindowPort {
 public:
  platform::WindowHandle handle() override { return 0x7A11; }
  void minimise() override { ++minimised; }
  void bringUp() override { ++broughtUp; }
  void clipTitlesChanged() override { ++titleRepaints; }
  void hotTitlesChanged() override { ++titleRepaints; }
  void libTitlesChanged() override { ++titleRepaints; }
  void hotGroupChanged() override { ++groupChanges; }
  void libGroupChanged() override { ++groupChanges; }
  void enablePasteTimer() override {
    ++pasteTimerStarts;
    if (onPasteTimer) onPasteTimer();
  }
  void setDefaultPointer() override { ++pointerResets; }
  void focusViewerText() override { ++viewerFocused; }
  void insertIntoViewer(const std::string& text) override { viewerInserts.push_back(text); }
  void ApplyClipColours() override { ++colourRepaints; }
  void ApplyPopupHelp(int on) override { popupHelp = on; }

  int minimised = 0;
  int broughtUp = 0;
  int titleRepaints = 0;
  int groupChanges = 0;
  int pasteTimerStarts = 0;
  int pointerResets = 0;
  int viewerFocused = 0;
  int colourRepaints = 0;
  int popupHelp = -2;
  std::vector<std::string> viewerInserts;
  // What the paste timer's tick would do, when a test wants it at once.
  std::function<void()> onPasteTimer;
};

}  // namespace kip::test
