#include "platform/win32/program_icon.h"

namespace kip::platform::win32 {

OwnedIcon LoadProgramIcon(int size) {
  HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIconId), IMAGE_ICON,
                           size, size, LR_DEFAULTCOLOR);
  if (!icon) {
    icon = LoadImageA(nullptr, MAKEINTRESOURCEA(32512) /* IDI_APPLICATION */, IMAGE_ICON, size,
                      size, LR_SHARED);
    // A shared icon belongs to the system: hand out a copy that can be destroyed.
    if (icon) icon = CopyIcon(static_cast<HICON>(icon));
  }
  return OwnedIcon(static_cast<HICON>(icon));
}

}  // namespace kip::platform::win32
