#include "core/settings_file.h"

#include "store/binary_io.h"
#include "store/file_names.h"
#include "store/migration.h"

namespace kip {

std::vector<std::uint8_t> EncodeSettings(const OptionsRecord& o, const ViewerRecord& v) {
  store::ByteWriter out;
  out.i32(static_cast<std::int32_t>(o.ClipColour));
  out.i32(static_cast<std::int32_t>(o.HotColour));
  out.i32(static_cast<std::int32_t>(o.LibColour));
  out.i16(o.LibPage);
  out.i16(o.KeysOption);
  out.i16(o.ShowIcon);
  out.i16(o.PopupHelp);
  out.i16(o.NoWelcome);
  out.i16(o.ClearOption);
  out.i16(o.BoldTitles);
  out.f32(v.ViewTop);
  out.f32(v.ViewLeft);
  out.f32(v.ViewHeight);
  out.f32(v.ViewWidth);
  out.i16(v.HotPage);
  return out.data();
}

SettingsRead DecodeSettings(const std::string& bytes, OptionsRecord& o, ViewerRecord& v) {
  SettingsRead result;
  store::ByteReader in(bytes);
  auto colour = [&](std::uint32_t& field) {
    std::int32_t raw;
    if (!in.i32(raw)) return false;
    field = static_cast<std::uint32_t>(raw);
    return true;
  };
  // Each step reads one whole field; the chain stops at the first field the file lacks.
  (void)(colour(o.ClipColour) && colour(o.HotColour) && colour(o.LibColour) &&
         in.i16(o.LibPage) && in.i16(o.KeysOption) && in.i16(o.ShowIcon) &&
         in.i16(o.PopupHelp) && in.i16(o.NoWelcome) && in.i16(o.ClearOption) &&
         in.i16(o.BoldTitles));
  result.viewerRecordPresent = bytes.size() > kOptionsRecordSize;
  if (result.viewerRecordPresent) {
    (void)(in.f32(v.ViewTop) && in.f32(v.ViewLeft) && in.f32(v.ViewHeight) &&
           in.f32(v.ViewWidth) && in.i16(v.HotPage));
  }
  result.complete = bytes.size() >= kSettingsFileSize;
  return result;
}

void SaveSettings(AppState& state, platform::FileSystem& files) {
  auto bytes = EncodeSettings(state.options, state.viewer);
  // While the older release's files are not all migrated, the file keeps the older layout
  // (the options record alone), so that the next start resumes the migration.
  if (state.MigrationPending) bytes.resize(kOptionsRecordSize);
  files.replaceAtomically(state.file(store::names::kSettings), bytes);
}

bool LoadSettings(AppState& state, platform::FileSystem& files, int mainOuterWidthTwips,
                  int mainOuterHeightTwips) {
  state.options = OptionsRecord{};
  state.viewer = ViewerRecord{};
  state.viewer.ViewHeight = static_cast<float>(mainOuterHeightTwips);
  state.viewer.ViewWidth = static_cast<float>(mainOuterWidthTwips - 4900);
  const std::string bytes = files.readAll(state.file(store::names::kSettings));
  const SettingsRead read = DecodeSettings(bytes, state.options, state.viewer);
  // A group number outside its range would name files of no group and select no list
  // entry: such a file is damaged, and the first group is taken instead.
  if (state.options.LibPage < 0 || state.options.LibPage >= kLibGroups) state.options.LibPage = 0;
  if (state.viewer.HotPage < 0 || state.viewer.HotPage >= kHotGroups) state.viewer.HotPage = 0;
  // A damaged file is written whole now. A first start or an older release's file is
  // written whole only once the migration has run (CompleteMigration), so that one a kill or
  // a failure interrupts is resumed by the next start.
  state.MigrationPending = !read.viewerRecordPresent;
  if (!read.complete && read.viewerRecordPresent) SaveSettings(state, files);
  return state.MigrationPending;
}

void CompleteMigration(AppState& state, platform::FileSystem& files) {
  store::MigrateOlderRelease(files, state.AppPath);
  state.MigrationPending = false;
  SaveSettings(state, files);
}

}  // namespace kip
