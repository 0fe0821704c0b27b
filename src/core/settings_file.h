#pragma once
// The settings file "DivUrizs.ini": two fixed records, 44 bytes, little-endian, no padding.
//   OptionsRecord, offset 0, 26 bytes:
//     0 ClipColour u32 | 4 HotColour u32 | 8 LibColour u32 | 12 LibPage i16
//     14 KeysOption i16 | 16 ShowIcon i16 | 18 PopupHelp i16 | 20 NoWelcome i16
//     22 ClearOption i16 | 24 BoldTitles i16
//   ViewerRecord, offset 26, 18 bytes:
//     26 ViewTop f32 | 30 ViewLeft f32 | 34 ViewHeight f32 | 38 ViewWidth f32 | 42 HotPage i16
// A file of the older release ends after the first record.
#include <cstdint>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/file_system.h"

namespace kip {

inline constexpr std::size_t kOptionsRecordSize = 26;
inline constexpr std::size_t kSettingsFileSize = 44;

std::vector<std::uint8_t> EncodeSettings(const OptionsRecord& options, const ViewerRecord& viewer);

// What a read of the settings found.
struct SettingsRead {
  bool viewerRecordPresent = false;  // false: first start of this release
  bool complete = false;             // all 44 bytes were there
};

// Decodes whole fields only: the fields a short file lacks keep the values they had.
SettingsRead DecodeSettings(const std::string& bytes, OptionsRecord& options,
                            ViewerRecord& viewer);

// Rewrites the settings file from the state (only the options record while the migration
// of the older release's files is pending).
void SaveSettings(AppState& state, platform::FileSystem& files);

// Reads the settings into the state (the first step of loading). The main window's outer
// size gives the viewer's default size. Returns true when the older release's files must be
// migrated (the viewer record was missing): the file is then written whole by
// CompleteMigration, after the migration.
bool LoadSettings(AppState& state, platform::FileSystem& files, int mainOuterWidthTwips,
                  int mainOuterHeightTwips);

// Moves the older release's files to their new names, then writes the settings file whole,
// which marks the migration as done. Interrupted, it is resumed at the next start.
void CompleteMigration(AppState& state, platform::FileSystem& files);

}  // namespace kip
