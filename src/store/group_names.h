#pragma once
// Group-name files: one 50-byte field per group, in group order, ANSI padded with spaces;
// no header. "KipPages.dat" holds the 15 library groups (750 bytes), "HotPages.dat" the 28
// hotkey groups (1400 bytes). Trailing spaces are not part of a name.
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kip::store {

// "Untitled Group 1" for group 0, and so on.
std::string DefaultGroupName(int group);

// Loads `groups` names. A missing or empty file yields the default names, written at once.
// A file shorter than its size (damaged) keeps its whole fields, takes default names for
// the rest and is rewritten whole.
std::vector<std::string> LoadGroupNames(platform::FileSystem& files, const std::string& path,
                                        int groups);

// Rewrites the file with every name, each padded (or cut) to 50 bytes.
void SaveGroupNames(platform::FileSystem& files, const std::string& path,
                    const std::vector<std::string>& names);

}  // namespace kip::store
