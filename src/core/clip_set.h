#pragma once
// The three clip sets told apart by one enumeration, each described by one table row: its
// kind word, slot count, title table, current group, file names, and how an edited clip of
// the set is saved. The values are the EditKind numbers the viewer is opened with.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/app_state.h"
#include "platform/file_system.h"

namespace kip {

enum class ClipSet : std::int16_t { Clipboard = 1, Hotkey = 2, Library = 3 };

// How an edited clip's text is stored.
enum class EditedTextSave {
  ThroughClipboard,  // placed on the clipboard: the monitor captures it as a new clip
  TextOnlyFile,      // the slot's clip file is rewritten in the text-only layout
};

struct ClipSetInfo {
  ClipSet set;
  int slots;
  bool grouped;  // hotkey and library clips belong to a numbered group
  int groups;    // 1 for the clipboard clips
  EditedTextSave textSave;
  // The set's title table in the state (the current group's, for a grouped set).
  std::span<TitleRecord> (*titles)(AppState& state);
  // The current group (0 for the clipboard clips).
  int (*currentGroup)(const AppState& state);
  // Makes `group` the current one and loads its titles (grouped sets only).
  void (*switchToGroup)(AppState& state, platform::FileSystem& files, int group);
  // Rewrites the title file of the set's current group.
  void (*saveTitles)(AppState& state, platform::FileSystem& files);
  // The clip file of `slot` in `group`, relative to the program folder.
  std::string (*clipFile)(int group, int slot);
};

const ClipSetInfo& Describe(ClipSet set);
// The set an EditKind value names, or nothing for a value no set has.
std::optional<ClipSet> ClipSetFromEditKind(std::int16_t editKind);

// True when `slot` is a slot of `set`.
bool IsSlotOf(ClipSet set, int slot);

}  // namespace kip
