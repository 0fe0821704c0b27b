#pragma once
// Filing clips between slots, for the drops of the main window: a clip dropped onto a
// hotkey or library slot of the current groups, and a slot erased on the trash. Records,
// clip files and title files change in one journalled step (store/file_step.h): after a
// kill at any moment the next start shows the drop done whole or not at all, with every
// title on the clip it names. The caller repaints the buttons and ticks, and renews the
// hotkeys (a target hotkey slot takes the Connected flag of the record it received; a
// hotkey slot emptied by a move is disconnected).
#include "core/app_state.h"
#include "core/clip_set.h"
#include "platform/file_system.h"

namespace kip {

struct SlotRef {
  ClipSet set = ClipSet::Clipboard;
  int index = 0;
  bool operator==(const SlotRef&) const = default;
};

// The slot file of `slot` in the current group, relative to the program folder.
std::string ClipFileName(const AppState& state, SlotRef slot);

// Puts the clip of `from` into hotkey or library slot `to` (whose clip is replaced). With
// `copy` the source keeps its clip; otherwise a hotkey or library source is emptied (the
// clip file is renamed, not copied). A clipboard clip is always copied. A missing source
// file gives the target an empty clip. Dropping a slot onto itself changes nothing.
void DropClip(AppState& state, platform::FileSystem& files, SlotRef from, SlotRef to,
              bool copy);

// Empties a hotkey or library slot: blank record, no clip file. Clipboard clips are not
// erased this way.
void EraseClip(AppState& state, platform::FileSystem& files, SlotRef slot);

}  // namespace kip
