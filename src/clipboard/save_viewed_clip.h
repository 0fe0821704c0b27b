#pragma once
// Saving a clip edited in the viewer.
#include "core/context.h"

namespace kip {

// Stores what the viewer changed (the state's Edit* fields, PresetTitle, ClipText).
void SaveViewedClip(Context& context);

}  // namespace kip
