#pragma once
// The real file system of the machine the program runs on: stdio and POSIX calls in the
// native build, the Win32 file API in the Windows build.
#include <memory>

#include "platform/file_system.h"

namespace kip::platform {

std::unique_ptr<FileSystem> MakeLocalFileSystem();

}  // namespace kip::platform
