#include "clipboard/save_viewed_clip.h"

#include "core/clip_sets.h"
#include "core/settings_file.h"
#include "store/clip_file.h"
#include "store/file_names.h"

namespace kip {

namespace names = store::names;

void SaveViewedClip(Context& context) {
  auto& state = context.state;
  auto& files = context.platform.files;
  std::string clipFile;
  switch (state.EditKind) {
    case 1:
      if (state.EditTextChanged == 1) {
        // The edited text goes back through the clipboard: the monitor captures it as a new
        // clip with the entered title.
        state.PresetTitlePending = 1;
        context.platform.clipboard.setText(state.ClipText);
      } else if (state.EditIndex >= 0 && state.EditIndex < kClipSlots) {
        state.ClipTitles[state.EditIndex].setTitle(state.PresetTitle);
        context.main.clipTitlesChanged();
        SaveClipTitles(state, files);
      }
      return;
    case 2:
      if (state.EditIndex < 0 || state.EditIndex >= kHotSlots) return;
      if (state.viewer.HotPage != state.EditPage) {
        state.viewer.HotPage = state.EditPage;
        SaveSettings(state, files);
        LoadHotGroup(state, files);
        context.main.hotGroupChanged();
      }
      state.HotTitles[state.EditIndex].setTitle(state.PresetTitle);
      context.main.hotTitlesChanged();
      SaveHotTitles(state, files);
      clipFile = state.file(state.HotFilePrefix + std::to_string(state.EditIndex));
      break;
    case 3:
      if (state.EditIndex < 0 || state.EditIndex >= kLibSlots) return;
      if (state.options.LibPage != state.EditPage) {
        state.options.LibPage = state.EditPage;
        SaveSettings(state, files);
        LoadLibGroup(state, files);
        context.main.libGroupChanged();
      }
      state.LibTitles[state.EditIndex].setTitle(state.PresetTitle);
      context.main.libTitlesChanged();
      SaveLibTitles(state, files);
      clipFile = state.file(names::LibClip(state.options.LibPage, state.EditIndex));
      break;
    default:
      return;
  }
  if (state.EditTextChanged != 0) store::WriteTextOnlyClip(files, clipFile, state.ClipText);
}

}  // namespace kip
