#include "clipboard/save_viewed_clip.h"

#include "core/clip_set.h"
#include "core/failure_report.h"
#include "store/clip_file.h"

namespace kip {

namespace {

SaveOutcome PutTextOnClipboard(Context& context, const std::string& text) {
  auto& clipboard = context.platform.clipboard;
  // Opened for the main window: a clipboard emptied with no owner refuses the data that
  // follows on Windows, and the edit would be lost.
  platform::ClipboardOpen open(clipboard, context.main.handle());
  if (!open.isOpen()) return SaveOutcome::ClipboardBusy;
  if (!clipboard.empty()) return SaveOutcome::ClipboardBusy;
  if (clipboard.setPlainText(text) != platform::SetDataResult::Ok) {
    context.platform.process.reportFailure("saving an edited clip: the clipboard refused its text");
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Saved;
}

void TitlesChanged(Context& context, ClipSet set) {
  switch (set) {
    case ClipSet::Clipboard:
      context.main.clipTitlesChanged();
      break;
    case ClipSet::Hotkey:
      context.main.hotTitlesChanged();
      break;
    case ClipSet::Library:
      context.main.libTitlesChanged();
      break;
  }
}

void GroupChanged(Context& context, ClipSet set) {
  if (set == ClipSet::Hotkey) context.main.hotGroupChanged();
  if (set == ClipSet::Library) context.main.libGroupChanged();
}

}  // namespace

SaveOutcome SaveViewedClip(Context& context) {
  auto& state = context.state;
  auto& files = context.platform.files;
  const auto set = ClipSetFromEditKind(state.EditKind);
  if (!set || !IsSlotOf(*set, state.EditIndex)) return SaveOutcome::Failed;
  const ClipSetInfo& info = Describe(*set);
  const int slot = state.EditIndex;

  if (info.textSave == EditedTextSave::ThroughClipboard && state.EditTextChanged == 1) {
    const SaveOutcome placed = PutTextOnClipboard(context, state.ClipText);
    // Only now that the text is there does the next capture take the entered title.
    if (placed == SaveOutcome::Saved) state.PresetTitlePending = 1;
    return placed;
  }

  const bool stored = Guarded(context.platform.process, "saving an edited clip", [&] {
    if (info.grouped && info.currentGroup(state) != state.EditPage) {
      if (state.EditPage < 0 || state.EditPage >= info.groups)
        throw std::out_of_range("no group " + std::to_string(state.EditPage));
      // The user went to another group while the viewer was open: back to the clip's.
      info.switchToGroup(state, files, state.EditPage);
      GroupChanged(context, *set);
    }
    // The text first: a title never names text that failed to be written.
    if (info.textSave == EditedTextSave::TextOnlyFile && state.EditTextChanged != 0)
      store::WriteTextOnlyClip(files, state.file(info.clipFile(state.EditPage, slot)),
                               state.ClipText);
    info.titles(state)[static_cast<std::size_t>(slot)].setTitle(state.PresetTitle);
    TitlesChanged(context, *set);
    info.saveTitles(state, files);
  });
  return stored ? SaveOutcome::Saved : SaveOutcome::Failed;
}

}  // namespace kip
