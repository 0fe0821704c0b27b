#include "ui/main/program.h"

#include "core/app_state.h"
#include "core/failure_report.h"
#include "core/startup.h"
#include "ui/main/edit.h"

namespace kip {

Program::Program(platform::Platform& platform)
    : platform_(platform),
      state_(std::make_unique<AppState>()),
      edit_(std::make_unique<Edit>(*state_, platform)) {}

Program::~Program() = default;

bool Program::start() { return StartUp(*state_, platform_, *edit_); }

AppState& Program::state() { return *state_; }
Edit& Program::mainWindow() { return *edit_; }

}  // namespace kip
