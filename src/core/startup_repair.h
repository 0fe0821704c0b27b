#pragma once
// What a run that was killed (or failed part-way) may leave, repaired at the next start
// before any data file is read: a decided step is finished (store/file_step.h), and files
// staged for a step or a rewrite that was never decided ("<name>.new", the capture's
// working file) are removed.
#include <string>

#include "platform/file_system.h"

namespace kip {

struct StartUpRepair {
  std::string report;              // what was repaired, for the failure log; empty: nothing
  bool captureInterrupted = false;  // a capture's working file was left: its copy was not
                                    // stored, so the clipboard is not stamped at this start
};

StartUpRepair RepairDataFiles(platform::FileSystem& files, const std::string& appPath);

}  // namespace kip
