#pragma once
// Deletes a data file whether or not it exists; other failures (a file in use, no rights)
// throw, so that they are reported.
#include <string>

#include "platform/file_system.h"

namespace kip::store {

inline void DeleteIfPresent(platform::FileSystem& files, const std::string& path) {
  files.remove(path);
}

}  // namespace kip::store
