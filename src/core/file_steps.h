#pragma once
// Running a journalled step (store/file_step.h) against the shared state: the state follows
// the files once the step is decided, and a step that a failure interrupted is finished
// before the next one begins.
#include <functional>

#include "core/app_state.h"
#include "platform/file_system.h"
#include "store/file_step.h"

namespace kip {

// Finishes the step a failure left half done in this run, if any (throws when it still
// cannot be finished; the next step or the next start tries again).
void FinishInterruptedStep(AppState& state, platform::FileSystem& files);

// Decides the step, lets `follow` bring the state in line with it, and carries it out.
// When deciding fails nothing has changed, on disk or in the state.
void RunStep(AppState& state, store::FileStep& step, const std::function<void()>& follow);

}  // namespace kip
