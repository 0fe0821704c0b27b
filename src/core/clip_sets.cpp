/*
 * Loads and saves the title files and group-name lists behind the three clip sets, building each
 * path from the program folder and the current group. Loading a group also sets the state field
 * that names its files: LibIndexName for the library, HotFilePrefix for hotkeys. SaveLibTitles
 * writes to LibIndexName, so it targets the library group last loaded, not necessarily LibPage.
 */
#include "core/clip_sets.h"

#include "store/delete_if_present.h"
#include "store/file_names.h"
#include "store/group_names.h"
#include "store/title_files.h"

namespace kip {

namespace names = store::names;

void LoadClipboardClips(AppState& state, platform::FileSystem& files) {
  const std::string path = state.file(names::kClipTitles);
  // Clip titles survive a restart only under ClearOption 1 and only when the title file reads.
  // Otherwise every clipboard slot starts blank with count 0, and that blank table is written at
  // once.
  if (state.options.ClearOption != 0 &&
      store::ReadClipTitleFile(files, path, state.ClipCount, state.ClipTitles))
    return;
  state.ClipCount = 0;
  state.ClipTitles.fill(state.BlankTitle);
  SaveClipTitles(state, files);
  // The previous run's clips go with their titles: a clip the user sees gone is gone.
  for (int i = 0; i < kClipSlots; ++i) store::DeleteIfPresent(files, state.file(names::ClipSlot(i)));
}

void SaveClipTitles(AppState& state, platform::FileSystem& files) {
  store::WriteClipTitleFile(files, state.file(names::kClipTitles), state.ClipCount,
                            state.ClipTitles);
}

void LoadLibGroup(AppState& state, platform::FileSystem& files) {
  state.LibIndexName = names::LibTitles(state.options.LibPage);
  store::LoadTitleFile(files, state.file(state.LibIndexName), state.LibTitles);
}

void LoadHotGroup(AppState& state, platform::FileSystem& files) {
  state.HotFilePrefix = names::HotFilePrefix(state.viewer.HotPage);
  store::LoadTitleFile(files, state.file(names::HotTitles(state.viewer.HotPage)),
                       state.HotTitles);
}

void SaveHotTitles(AppState& state, platform::FileSystem& files) {
  store::WriteTitleFile(files, state.file(names::HotTitles(state.viewer.HotPage)),
                        state.HotTitles);
}

void SaveLibTitles(AppState& state, platform::FileSystem& files) {
  store::WriteTitleFile(files, state.file(state.LibIndexName), state.LibTitles);
}

void LoadGroupNameLists(AppState& state, platform::FileSystem& files) {
  state.LibGroupNames = store::LoadGroupNames(files, state.file(names::kLibGroupNames), kLibGroups);
  state.HotGroupNames = store::LoadGroupNames(files, state.file(names::kHotGroupNames), kHotGroups);
}

void SaveLibGroupNames(AppState& state, platform::FileSystem& files) {
  store::SaveGroupNames(files, state.file(names::kLibGroupNames), state.LibGroupNames);
}

void SaveHotGroupNames(AppState& state, platform::FileSystem& files) {
  store::SaveGroupNames(files, state.file(names::kHotGroupNames), state.HotGroupNames);
}

}  // namespace kip
