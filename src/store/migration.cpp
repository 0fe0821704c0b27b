#include "store/migration.h"

#include "store/delete_if_present.h"
#include "store/file_names.h"

namespace kip::store {
namespace {

// An old file moves to its new name when it holds something; an empty one is removed. The
// rename replaces the target in one step, so the target is never lost before the move.
void MoveIfPresent(platform::FileSystem& files, const std::string& from, const std::string& to) {
  if (files.fileSize(from) > 0)
    files.rename(from, to);
  else
    DeleteIfPresent(files, from);
}

}  // namespace

void MigrateOlderRelease(platform::FileSystem& files, const std::string& appPath) {
  MoveIfPresent(files, appPath + names::kOldPermTitles, appPath + names::HotTitles(0));
  for (int n = 0; n < 23; ++n)
    MoveIfPresent(files, appPath + names::OldPermClip(n), appPath + names::HotClip(0, n));
  DeleteIfPresent(files, appPath + names::OldPermClip(23));
}

}  // namespace kip::store
