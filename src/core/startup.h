#pragma once
// The program's start: one copy only, every data file loaded (or created with defaults),
// the clipboard's current content marked as known, the main window shown, the monitor on.
#include "core/app_state.h"
#include "core/startup_host.h"
#include "platform/platform.h"

namespace kip {

inline constexpr const char* kMainCaption = " Kipstash";

// Returns false when another copy runs: it has been brought to the front, nothing of this
// copy was loaded or written, and the process must end.
bool StartUp(AppState& state, platform::Platform& platform, StartUpHost& host);

// Claims the program folder for this copy and creates its main window with its caption
// (returns false); or, when a running copy holds the folder, brings that copy to the front
// and returns true.
bool ActivateRunningCopy(AppState& state, platform::Platform& platform, StartUpHost& host);

void LoadAllData(AppState& state, platform::Platform& platform, StartUpHost& host);

}  // namespace kip
