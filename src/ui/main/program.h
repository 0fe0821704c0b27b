#pragma once
// The whole program over one platform: its state, its windows and its start-up.
#include <memory>

#include "platform/platform.h"

namespace kip {

struct AppState;
class MainWindow;
class SecondaryWindows;
class ProgramWindows;

class Program {
 public:
  // `windows` are the viewer and the dialogs; by default the program's own.
  explicit Program(platform::Platform& platform, SecondaryWindows* windows = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the start-up. Returns false when another copy was running: that copy has been
  // brought to the front and this process must end at once, touching nothing.
  bool start();

  AppState& state();
  MainWindow& mainWindow();

 private:
  platform::Platform& platform_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<ProgramWindows> programWindows_;
  std::unique_ptr<MainWindow> edit_;
};

}  // namespace kip
