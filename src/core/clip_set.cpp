/*
 * Holds one constant ClipSetInfo row per set, whose function pointers let the filing and
 * viewer-save code act on a set without switching on it. The clipboard row has a single group and
 * a switch that does nothing, so group-only steps leave it alone. The hotkey and library rows keep
 * their current group in the state's viewer and options records respectively.
 */
#include "core/clip_set.h"

#include "core/clip_sets.h"
#include "core/settings_file.h"
#include "store/file_names.h"

namespace kip {

namespace names = store::names;

namespace {

const ClipSetInfo kClipboard{
    .set = ClipSet::Clipboard,
    .slots = kClipSlots,
    .grouped = false,
    .groups = 1,
    .textSave = EditedTextSave::ThroughClipboard,
    .titles = [](AppState& s) { return std::span<TitleRecord>(s.ClipTitles); },
    .currentGroup = [](const AppState&) { return 0; },
    .switchToGroup = [](AppState&, platform::FileSystem&, int) {},
    .saveTitles = [](AppState& s, platform::FileSystem& f) { SaveClipTitles(s, f); },
    .clipFile = [](int, int slot) { return names::ClipSlot(slot); },
};

const ClipSetInfo kHotkey{
    .set = ClipSet::Hotkey,
    .slots = kHotSlots,
    .grouped = true,
    .groups = kHotGroups,
    .textSave = EditedTextSave::TextOnlyFile,
    .titles = [](AppState& s) { return std::span<TitleRecord>(s.HotTitles); },
    .currentGroup = [](const AppState& s) { return static_cast<int>(s.viewer.HotPage); },
    .switchToGroup =
        [](AppState& s, platform::FileSystem& f, int group) {
          // The group is recorded and saved to the settings file first, because LoadHotGroup reads
          // HotPage to pick the title file and the file prefix.
          s.viewer.HotPage = static_cast<std::int16_t>(group);
          SaveSettings(s, f);
          LoadHotGroup(s, f);
        },
    .saveTitles = [](AppState& s, platform::FileSystem& f) { SaveHotTitles(s, f); },
    .clipFile = [](int group, int slot) { return names::HotClip(group, slot); },
};

const ClipSetInfo kLibrary{
    .set = ClipSet::Library,
    .slots = kLibSlots,
    .grouped = true,
    .groups = kLibGroups,
    .textSave = EditedTextSave::TextOnlyFile,
    .titles = [](AppState& s) { return std::span<TitleRecord>(s.LibTitles); },
    .currentGroup = [](const AppState& s) { return static_cast<int>(s.options.LibPage); },
    .switchToGroup =
        [](AppState& s, platform::FileSystem& f, int group) {
          // Same order as for hotkeys: LoadLibGroup takes the group from LibPage, and it also
          // renews LibIndexName.
          s.options.LibPage = static_cast<std::int16_t>(group);
          SaveSettings(s, f);
          LoadLibGroup(s, f);
        },
    .saveTitles = [](AppState& s, platform::FileSystem& f) { SaveLibTitles(s, f); },
    .clipFile = [](int group, int slot) { return names::LibClip(group, slot); },
};

}  // namespace

const ClipSetInfo& Describe(ClipSet set) {
  switch (set) {
    case ClipSet::Clipboard:
      return kClipboard;
    case ClipSet::Hotkey:
      return kHotkey;
    case ClipSet::Library:
      break;
  }
  return kLibrary;
}

// EditKind 1, 2 and 3 map straight onto the enumerators, whose values match; 0, 4 or a negative
// value gives nothing.
std::optional<ClipSet> ClipSetFromEditKind(std::int16_t editKind) {
  if (editKind < 1 || editKind > 3) return std::nullopt;
  return static_cast<ClipSet>(editKind);
}

// Valid slots run from 0 to one below the row's count, for example 0 to 22 for hotkeys and 0 to 11
// for the library.
bool IsSlotOf(ClipSet set, int slot) { return slot >= 0 && slot < Describe(set).slots; }

}  // namespace kip
