#pragma once
// The older release kept one row of 23 permanent clips ("KipPerm.dat" and "Kipperm.0" to
// "Kipperm.22"); they become hotkey group 0. Runs on the first start of this release.
#include <string>

#include "platform/file_system.h"

namespace kip::store {

void MigrateOlderRelease(platform::FileSystem& files, const std::string& appPath);

}  // namespace kip::store
