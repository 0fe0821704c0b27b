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

// Brings a running copy to the front and returns true, or creates this copy's main window
// with its caption and returns false.
bool ActivateRunningCopy(platform::Platform& platform, StartUpHost& host);

void LoadAllData(AppState& state, platform::Platform& platform, StartUpHost& host);

}  // namespace kip
