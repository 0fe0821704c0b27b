// The older release's permanent clips become hotkey group 0 on the first start.
#include <gtest/gtest.h>

#include "platform/local_file_system.h"
#include "store/migration.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

class MigrationTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::unique_ptr<platform::FileSystem> files = platform::MakeLocalFileSystem();
};

TEST_F(MigrationTest, OldFilesTakeTheNamesOfHotkeyGroupZero) {
  // The older KipPerm.dat takes the name KipHot0.dat and replaces the group 0 titles written
  // below, as the check on its 1472 bytes shows.
  folder.write("KipPerm.dat", std::string(1472, 'T'));
  // Numbers 0 to 22 move to Kiphot0.0 through Kiphot0.22. Kipperm.23 also goes, yet no Kiphot0.23
  // appears, because the expected set stops at 22.
  for (int n = 0; n < 23; ++n) folder.write("Kipperm." + std::to_string(n), "clip " + std::to_string(n));
  folder.write("Kipperm.23", "stray");
  folder.write("KipHot0.dat", "older group 0 titles");
  store::MigrateOlderRelease(*files, folder.path());

  std::set<std::string> expected{"KipHot0.dat"};
  for (int n = 0; n < 23; ++n) expected.insert("Kiphot0." + std::to_string(n));
  // The comparison is on the exact set of files, so any Kipperm file left behind also fails the
  // test.
  EXPECT_EQ(folder.files(), expected);
  EXPECT_EQ(folder.read("KipHot0.dat"), std::string(1472, 'T'));
  EXPECT_EQ(folder.read("Kiphot0.22"), "clip 22");
}

TEST_F(MigrationTest, EmptyOldFilesAreRemovedAndLeaveTheirTargetsAlone) {
  // Zero-length old files are deleted. Moving them would have emptied the current Kiphot0.4.
  folder.write("KipPerm.dat", "");
  folder.write("Kipperm.4", "");
  folder.write("Kiphot0.4", "current clip");
  store::MigrateOlderRelease(*files, folder.path());
  EXPECT_EQ(folder.files(), (std::set<std::string>{"Kiphot0.4"}));
  EXPECT_EQ(folder.read("Kiphot0.4"), "current clip");
}

TEST_F(MigrationTest, NothingToMigrateLeavesNothingBehind) {
  // An empty folder stays empty: the migration creates no files of its own.
  store::MigrateOlderRelease(*files, folder.path());
  EXPECT_TRUE(folder.files().empty());
}

}  // namespace
}  // namespace kip
