#pragma once
// The program's icon (a clipboard holding a stack of clips), from the program's resources.
#include "platform/win32/owned_handle.h"

namespace kip::platform::win32 {

// The icon's resource id (program_icon.rc).
inline constexpr int kProgramIconId = 1;

// The icon at `size` pixels square; the system's application icon when the resources lack
// it.
OwnedIcon LoadProgramIcon(int size);

}  // namespace kip::platform::win32
