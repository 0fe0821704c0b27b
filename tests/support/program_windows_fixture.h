#pragma once
// The program with its own viewer and dialogs over the simulated system: a test opens them
// as a user does and finds them on the simulated desktop.
#include <string>

#include "platform/sim/sim_desktop.h"
#include "support/main_window_fixture.h"

namespace kip::test {

class ProgramWindowsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // The first start's welcome window is closed at once unless a test wants it.
    program = std::make_unique<Program>(sim.platform);
    started = program->start();
  }

  platform::sim::SimWindow* showing(const std::string& form) {
    return sim.desktop.windowShowing(form);
  }
  platform::sim::SimWindow& viewerWindow() {
    auto* w = showing("view");
    if (!w) throw std::logic_error("no viewer open");
    return *w;
  }
  platform::Form& viewer() { return *viewerWindow().attachedForm(); }
  platform::Control& view(const std::string& name, int index = -1) {
    return viewer().control(name, index);
  }
  platform::Control& text() { return view("Text1", state().ViewTextIndex); }
  // What the user types replaces the box's selection.
  void type(platform::Control& box, const std::string& typed) {
    box.form().userMovedFocus(&box);
    const int start = box.selStart();
    std::string t = box.text();
    t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(box.selLength()), typed);
    box.userSetText(t);
    box.userSetSelection(start + static_cast<int>(typed.size()), 0);
  }
  // Every modal window that opens is handed to `act`, which closes it as the user would.
  void onModal(std::function<void(platform::sim::SimWindow&)> act) {
    sim.desktop.whileModal = std::move(act);
  }
};

}  // namespace kip::test
