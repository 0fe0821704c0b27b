#pragma once
// Loading the clip sets and groups into the shared state, and writing their title files.
#include "core/app_state.h"
#include "platform/file_system.h"

namespace kip {

// The clipboard clips at start-up: kept from the previous run only when ClearOption is not
// 0; otherwise (or for an empty file) the list starts empty and "Kiptemp.dat" is rewritten
// with count 0 and nine blank records. Old slot files stay until a capture replaces them.
void LoadClipboardClips(AppState& state, platform::FileSystem& files);

// Rewrites "Kiptemp.dat" from ClipCount and ClipTitles.
void SaveClipTitles(AppState& state, platform::FileSystem& files);

// Loads group LibPage's titles into LibTitles (LibIndexName follows LibPage); a group seen
// for the first time gets its title file of blank records.
void LoadLibGroup(AppState& state, platform::FileSystem& files);
// Loads group HotPage's titles and connections into HotTitles (HotFilePrefix follows
// HotPage). The caller renews the hotkeys afterwards.
void LoadHotGroup(AppState& state, platform::FileSystem& files);

void SaveHotTitles(AppState& state, platform::FileSystem& files);
void SaveLibTitles(AppState& state, platform::FileSystem& files);

// Rewrite "KipPages.dat" / "HotPages.dat" from LibGroupNames / HotGroupNames.
void SaveLibGroupNames(AppState& state, platform::FileSystem& files);
void SaveHotGroupNames(AppState& state, platform::FileSystem& files);

// Loads both group-name lists (library first), writing defaults where a file is missing.
void LoadGroupNameLists(AppState& state, platform::FileSystem& files);

}  // namespace kip
