#pragma once
// Running a journalled step (store/file_step.h) against the shared state: the state follows
// the files once the step is decided, and a step that a failure interrupted is finished
// before the next one begins.
#include <functional>

#include "core/app_state.h"
#include "core/context.h"
#include "platform/file_system.h"
#include "store/file_step.h"

namespace kip {

// Finishes the step a failure left half done in this run, if any (throws when it still
// cannot be finished; the next step or the next start tries again).
void FinishInterruptedStep(AppState& state, platform::FileSystem& files);
// The same, for the monitor; after a step that start-up could not finish it also reads the
// clip sets again and has the main window show them (AppState::ReloadAfterStep).
void FinishInterruptedStep(Context& context);

// Decides the step, lets `follow` bring the state in line with it, and carries it out.
// When deciding fails nothing has changed, on disk or in the state. Refused (throws) while
// the clip sets wait to be read again after a step an earlier run left.
void RunStep(AppState& state, store::FileStep& step, const std::function<void()>& follow);

}  // namespace kip
