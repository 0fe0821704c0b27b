#pragma once
// Where a captured clip goes, and the clearance of the clipboard clips. Each is one
// journalled step (store/file_step.h): a kill at any moment leaves, after the next start,
// the slot files, titles and count of before or of after, never a mix.
#include <string>

#include "core/context.h"

namespace kip {

// The flushed working file becomes slot ClipCount, or slot 8 after the oldest clip has been
// dropped and the others moved down. With `clearFirst` (the first capture after a paste, in
// the clearance mode that clears for each batch) the list starts afresh with it in slot 0;
// nothing is cleared when the capture cannot be stored. `title` is the clip's title unless
// a preset title is pending.
void PlaceCapturedClip(Context& context, const std::string& title, bool clearFirst);

// Empties the clipboard clip list: count 0, nine blank titles written, slot files deleted.
void ClearClipboardClips(Context& context);

}  // namespace kip
