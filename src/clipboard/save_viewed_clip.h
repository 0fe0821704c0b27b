#pragma once
// Saving a clip edited in the viewer.
#include "core/context.h"

namespace kip {

enum class SaveOutcome {
  Saved,
  ClipboardBusy,  // another program held the clipboard: nothing was changed
  Failed,         // the clipboard refused the text or a file could not be written (reported)
};

// Stores what the viewer changed: the title PresetTitle and, when EditTextChanged is 1, the
// ANSI text ClipText, for the slot that EditKind, EditIndex and EditPage name.
//
// - A clipboard clip whose text changed goes back through the clipboard, opened with the
//   main window as its owner, and the monitor captures it as a new clip titled PresetTitle.
//   The title is armed only once the text is on the clipboard, so a busy clipboard neither
//   loses the edit silently nor gives its title to the next, unrelated copy. A clipboard
//   clip that is only retitled gets its title, and its title file, at once.
// - A hotkey or library clip is saved into the group it was opened from (the main window
//   goes back to that group first): its clip file is rewritten in the text-only layout when
//   the text changed, then its title is set and the group's title file rewritten.
//
// Anything but Saved leaves the edit to the viewer, which keeps it and tells the user.
SaveOutcome SaveViewedClip(Context& context);

}  // namespace kip
