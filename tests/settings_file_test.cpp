// The settings file: exact bytes, defaults, the older release's shorter file, damage.
#include <gtest/gtest.h>

#include "core/settings_file.h"
#include "platform/sim/fault_file_system.h"
#include "store/file_names.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

using test::Bytes;

constexpr int kOuterWidth = 9645;
constexpr int kOuterHeight = 6825;

class SettingsFileTest : public ::testing::Test {
 protected:
  // Points the program's folder at the temp folder, so the settings file is read and written
  // there.
  SettingsFileTest() { state.AppPath = folder.path(); }
  // Returns true when a migration is needed, as on a first start or with a shorter file.
  bool Load() { return LoadSettings(state, files, kOuterWidth, kOuterHeight); }
  // As start-up does it: a first start or an older release's file migrates, then the whole
  // file is written.
  bool LoadAndMigrate() {
    // CompleteMigration runs only when Load asks for it, and it writes the full-size file.
    const bool migrate = Load();
    if (migrate) CompleteMigration(state, files);
    return migrate;
  }
  std::string OnDisk() const { return folder.read(store::names::kSettings); }

  test::TempFolder folder;
  // A file system that lets tests inject failing writes and renames.
  platform::sim::FaultFileSystem files;
  AppState state;
};

// The file a first start writes: three 4-byte colours, seven 2-byte options, four floats for the
// viewer and a 2-byte HotPage, which makes 12 + 14 + 16 + 2 = 44 bytes.
std::string DefaultFile() {
  return Bytes()
      .text(std::string("\xFF\xFF\x00\x00", 4))
      .text(std::string("\x00\xFF\xFF\x00", 4))
      .text(std::string("\x00\xFF\x00\x00", 4))
      .i16(0).i16(2).i16(1).i16(-1).i16(0).i16(0).i16(0)
      .f32(0).f32(4900).f32(kOuterHeight).f32(kOuterWidth - 4900)
      .i16(0);
}

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultsAtOnceAndAsksForMigration) {
  EXPECT_TRUE(LoadAndMigrate());
  EXPECT_EQ(OnDisk(), DefaultFile());
  EXPECT_EQ(state.options, OptionsRecord{});
}

TEST_F(SettingsFileTest, CompleteFileIsReadAsStoredAndLeftAlone) {
  const std::string stored = Bytes()
                                 .i32(0xFFFFFF).i32(0xFF00).i32(0xFFFF)
                                 .i16(14).i16(1).i16(0).i16(0).i16(1).i16(1).i16(1)
                                 .f32(120).f32(300).f32(5000).f32(7000)
                                 .i16(27);
  folder.write(store::names::kSettings, stored);
  EXPECT_FALSE(Load());
  EXPECT_EQ(state.options.ClipColour, 0xFFFFFFu);
  EXPECT_EQ(state.options.LibPage, 14);
  EXPECT_EQ(state.options.KeysOption, 1);
  EXPECT_EQ(state.options.ClearOption, 1);
  EXPECT_EQ(state.viewer, (ViewerRecord{120, 300, 5000, 7000, 27}));
  EXPECT_EQ(OnDisk(), stored);
  // And it encodes back to the same bytes.
  const auto encoded = EncodeSettings(state.options, state.viewer);
  EXPECT_EQ(std::string(encoded.begin(), encoded.end()), stored);
}

TEST_F(SettingsFileTest, OlderReleaseFileKeepsItsOptionsAndGetsViewerDefaults) {
  const std::string old = Bytes()
                              .i32(0xFF00).i32(0xFFFF).i32(0xFFFFFF)
                              .i16(3).i16(0).i16(0).i16(1).i16(1).i16(1).i16(1);
  // 26 bytes is the options record alone (12 + 14), as an older release wrote it.
  ASSERT_EQ(old.size(), 26u);
  folder.write(store::names::kSettings, old);
  EXPECT_TRUE(LoadAndMigrate());
  EXPECT_EQ(OnDisk().substr(0, 26), old);
  // The older bytes are kept, and the viewer defaults are appended after offset 26.
  EXPECT_EQ(OnDisk().substr(26), DefaultFile().substr(26));
  EXPECT_EQ(state.options.LibPage, 3);
}

TEST_F(SettingsFileTest, DamagedShortFileKeepsItsWholeFieldsAndDefaultsTheRest) {
  struct Case {
    std::size_t length;
    std::uint32_t clipColour;
    std::int16_t keysOption;
  };
  // The stored file would have ClipColour white and KeysOption 0.
  const std::string stored =
      Bytes().i32(0xFFFFFF).i32(0).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
  // KeysOption fills bytes 14 and 15. Length 15 holds only half of it, so it falls back to the
  // default 2, while length 16 keeps the stored 0. Lengths under 4 likewise lose ClipColour to
  // 0xFFFF.
  const Case cases[] = {{1, 0xFFFF, 2}, {3, 0xFFFF, 2}, {4, 0xFFFFFF, 2},
                        {15, 0xFFFFFF, 2}, {16, 0xFFFFFF, 0}, {25, 0xFFFFFF, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    folder.write(store::names::kSettings, stored.substr(0, c.length));
    EXPECT_TRUE(LoadAndMigrate());
    EXPECT_EQ(state.options.ClipColour, c.clipColour);
    EXPECT_EQ(state.options.KeysOption, c.keysOption);
    // After migration the damaged file is rewritten at full size.
    EXPECT_EQ(OnDisk().size(), kSettingsFileSize);
  }
}

TEST_F(SettingsFileTest, PartialViewerRecordIsCompletedWithoutMigration) {
  // The 26 option bytes plus one float, ViewTop 77, make a complete options record, so no
  // migration is needed. ViewLeft falls back to 4900, and the file is completed at full size.
  folder.write(store::names::kSettings, DefaultFile().substr(0, 26) + Bytes().f32(77).str());
  EXPECT_FALSE(Load());
  EXPECT_EQ(state.viewer.ViewTop, 77.0f);
  EXPECT_EQ(state.viewer.ViewLeft, 4900.0f);
  EXPECT_EQ(OnDisk().size(), kSettingsFileSize);
}

TEST_F(SettingsFileTest, GroupOutsideItsRangeIsReadAsTheFirstGroup) {
  std::string bytes = DefaultFile();
  bytes[12] = 15;  // LibPage 15: there are groups 0 to 14
  bytes[42] = static_cast<char>(0xFF);
  bytes[43] = static_cast<char>(0xFF);  // HotPage -1
  folder.write(store::names::kSettings, bytes);
  // The return value is not needed; only the range checks are tested here.
  Load();
  EXPECT_EQ(state.options.LibPage, 0);
  EXPECT_EQ(state.viewer.HotPage, 0);
}

TEST_F(SettingsFileTest, FailedWriteLeavesThePreviousFileIntact) {
  LoadAndMigrate();
  const std::string before = OnDisk();
  state.viewer.HotPage = 5;
  // The first save fails partway through writing, and the second fails at the rename that would
  // replace the old file.
  files.failWritesAfter(10);
  EXPECT_THROW(SaveSettings(state, files), platform::FileError);
  files.heal();
  files.failRenames(1);
  EXPECT_THROW(SaveSettings(state, files), platform::FileError);
  EXPECT_EQ(OnDisk(), before);
  // Neither failure leaves a staged replacement behind.
  EXPECT_EQ(folder.files(), (std::set<std::string>{store::names::kSettings}));
  files.heal();
  SaveSettings(state, files);
  // HotPage 5 lands at offset 42.
  EXPECT_EQ(OnDisk().substr(42), Bytes().i16(5).str());
}

TEST_F(SettingsFileTest, MigrationThatFailsIsResumedAndTheFileKeepsTheOlderLayoutMeanwhile) {
  // A file holding only the options record asks for migration; the old hotkey titles and clip 4
  // must then move to group 0's names.
  const std::string old = DefaultFile().substr(0, kOptionsRecordSize);
  folder.write(store::names::kSettings, old);
  folder.write(store::names::kOldPermTitles, "titles");
  folder.write(store::names::OldPermClip(4), "clip four");
  // A failing rename stops CompleteMigration partway.
  files.failRenames(1);
  EXPECT_TRUE(Load());
  EXPECT_THROW(CompleteMigration(state, files), platform::FileError);
  files.heal();
  // An option saved meanwhile must not mark the migration as done.
  state.options.BoldTitles = 1;
  SaveSettings(state, files);
  // The save keeps the shorter layout, so the next start still knows the migration is unfinished.
  EXPECT_EQ(OnDisk().size(), kOptionsRecordSize);

  AppState next;
  next.AppPath = folder.path();
  // A fresh state stands in for a restart: it asks for migration again and keeps the option saved
  // meanwhile.
  EXPECT_TRUE(LoadSettings(next, files, kOuterWidth, kOuterHeight));
  EXPECT_EQ(next.options.BoldTitles, 1);
  CompleteMigration(next, files);
  EXPECT_EQ(folder.read(store::names::HotTitles(0)), "titles");
  EXPECT_EQ(folder.read(store::names::HotClip(0, 4)), "clip four");
  EXPECT_FALSE(folder.exists(store::names::kOldPermTitles));
  EXPECT_EQ(OnDisk().size(), kSettingsFileSize);
}

}  // namespace
}  // namespace kip
