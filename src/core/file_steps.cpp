#include "core/file_steps.h"

#include <stdexcept>

#include "core/clip_sets.h"

namespace kip {

void FinishInterruptedStep(AppState& state, platform::FileSystem& files) {
  if (!state.StepPending) return;
  store::FinishPendingStep(files, state.AppPath);
  state.StepPending = false;
}

void FinishInterruptedStep(Context& context) {
  auto& state = context.state;
  auto& files = context.platform.files;
  FinishInterruptedStep(state, files);
  if (!state.ReloadAfterStep) return;
  LoadClipboardClips(state, files);
  LoadHotGroup(state, files);
  LoadLibGroup(state, files);
  state.ReloadAfterStep = false;
  context.main.clipTitlesChanged();
  context.main.hotGroupChanged();
  context.main.libGroupChanged();
}

void RunStep(AppState& state, store::FileStep& step, const std::function<void()>& follow) {
  // A step planned over sets that a finished step has since changed on disk would write
  // titles that name other clips.
  if (state.ReloadAfterStep)
    throw std::runtime_error("the clips are read again after an interrupted run first");
  FinishInterruptedStep(state, step.files());
  step.decide();
  follow();
  state.StepPending = true;
  step.carryOut();
  state.StepPending = false;
}

}  // namespace kip
