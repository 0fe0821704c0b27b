#pragma once
// The whole program over one platform: its state, its windows and its start-up.
#include <memory>

#include "platform/platform.h"

namespace kip {

struct AppState;
class Edit;

class Program {
 public:
  explicit Program(platform::Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the start-up. Returns false when another copy was running: that copy has been
  // brought to the front and this process must end at once, touching nothing.
  bool start();

  AppState& state();
  Edit& mainWindow();

 private:
  platform::Platform& platform_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<Edit> edit_;
};

}  // namespace kip
