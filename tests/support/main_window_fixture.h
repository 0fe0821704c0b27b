#pragma once
// The program started over the simulated system, with clips put where a test needs them.
#include <string>

#include "core/clip_sets.h"
#include "store/file_names.h"
#include "support/sim_fixture.h"
#include "support/user.h"

namespace kip::test {

class MainWindowTest : public SimProgramTest {
 protected:
  void SetUp() override { startProgram(); }

  // Another program copies text; the monitor's next tick captures it.
  void copy(const std::string& text) {
    sim.clipboard.otherProgramCopiesText(text);
    sim.desktop.advance(1000);
  }
  // A hotkey (library) clip in the current group: its title, connection and file.
  void putHotClip(int slot, const std::string& title, bool connected = false) {
    state().HotTitles[slot].setTitle(title);
    state().HotTitles[slot].Connected = connected ? 1 : 0;
    folder.write(state().HotFilePrefix + std::to_string(slot), "clip " + title);
    SaveHotTitles(state(), sim.files);
    edit().hotGroupChanged();
  }
  void putLibClip(int slot, const std::string& title) {
    state().LibTitles[slot].setTitle(title);
    folder.write(store::names::LibClip(state().options.LibPage, slot), "clip " + title);
    SaveLibTitles(state(), sim.files);
    edit().libTitlesChanged();
  }
  std::string hotTitle(int slot) { return Trim(state().HotTitles[slot].Title); }
  std::string libTitle(int slot) { return Trim(state().LibTitles[slot].Title); }
  std::string hotFile(int slot) { return state().HotFilePrefix + std::to_string(slot); }
  std::string libFile(int slot) {
    return store::names::LibClip(state().options.LibPage, slot);
  }
  static std::string Trim(const std::string& s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }
  bool altWatched(int slot) {
    return sim.hooks.isWatched(platform::MakeHookKey(platform::kMaskAlt,
                                                     static_cast<std::uint16_t>(65 + slot)));
  }
  platform::Form& form() { return edit().form(); }
};

}  // namespace kip::test
