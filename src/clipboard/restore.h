#pragma once
// Putting a stored clip back on the clipboard, the synthesised paste that follows, and
// saving a clip edited in the viewer.
#include <string_view>

#include "core/context.h"

namespace kip {

// Kind words of the three clip sets.
inline constexpr std::string_view kKindClip = "clip";
inline constexpr std::string_view kKindHot = "hot";
inline constexpr std::string_view kKindLib = "lib";

// Restores slot `index` of the set `kind` with all its formats and the marker, then
// minimises the main window (or focuses the viewer's text while the viewer edits a clip).
void RestoreClip(Context& context, std::string_view kind, int index);

// Delivers the restored clip: Shift+Insert into the foreground application with the
// keyboard hook off around it, or the clipboard's text into the viewer.
void PasteClip(Context& context);

// Stores what the viewer changed (the state's Edit* fields, PresetTitle, ClipText).
void SaveViewedClip(Context& context);

}  // namespace kip
