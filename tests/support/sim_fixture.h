#pragma once
// A simulated system with a fresh program folder, and the whole program over it.
#include <gtest/gtest.h>

#include <memory>

#include "core/app_state.h"
#include "platform/sim/sim_platform.h"
#include "support/fake_secondary_windows.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/program.h"

namespace kip::test {

class SimProgramTest : public ::testing::Test {
 protected:
  SimProgramTest() { sim.desktop.setProgramFolder(folder.path()); }

  // Starts a copy of the program (a new process over the same system and folder).
  Program& startProgram() {
    program = std::make_unique<Program>(sim.platform, &windows);
    started = program->start();
    return *program;
  }
  AppState& state() { return program->state(); }
  MainWindow& edit() { return program->mainWindow(); }
  platform::sim::SimWindow& window() {
    return static_cast<platform::sim::SimWindow&>(*edit().window());
  }

  platform::Control& control(const std::string& name, int index = -1) {
    return edit().control(name, index);
  }

  TempFolder folder;
  platform::sim::SimPlatform sim;
  FakeSecondaryWindows windows;
  std::unique_ptr<Program> program;
  bool started = false;
};

}  // namespace kip::test
