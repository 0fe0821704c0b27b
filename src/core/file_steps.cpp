#include "core/file_steps.h"

namespace kip {

void FinishInterruptedStep(AppState& state, platform::FileSystem& files) {
  if (!state.StepPending) return;
  store::FinishPendingStep(files, state.AppPath);
  state.StepPending = false;
}

void RunStep(AppState& state, store::FileStep& step, const std::function<void()>& follow) {
  FinishInterruptedStep(state, step.files());
  step.decide();
  follow();
  state.StepPending = true;
  step.carryOut();
  state.StepPending = false;
}

}  // namespace kip
