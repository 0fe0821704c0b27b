// Group-name files: defaults, full-width names, trailing spaces, damage.
#include <gtest/gtest.h>

#include "platform/local_file_system.h"
#include "store/group_names.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

// Uses the real local file system over a temporary folder, so the bytes written to disk can be
// read back.
class GroupNamesTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::unique_ptr<platform::FileSystem> files = platform::MakeLocalFileSystem();
};

// Pads a name with spaces to a 50-byte field, the width of each record in a group-name file.
std::string Field(const std::string& name) { return name + std::string(50 - name.size(), ' '); }

TEST_F(GroupNamesTest, MissingFileYieldsDefaultNamesWrittenAtOnce) {
  const auto names = store::LoadGroupNames(*files, folder / "KipPages.dat", 15);
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names.front(), "Untitled Group 1");
  EXPECT_EQ(names.back(), "Untitled Group 15");
  std::string expected;
  for (int g = 1; g <= 15; ++g) expected += Field("Untitled Group " + std::to_string(g));
  // Fifteen 50-byte fields, 750 bytes in all, are written as soon as the missing file is loaded.
  EXPECT_EQ(folder.read("KipPages.dat"), expected);
}

TEST_F(GroupNamesTest, NamesLoseTrailingSpacesAndFullWidthNamesSurvive) {
  std::vector<std::string> names(28);
  for (int g = 0; g < 28; ++g) names[g] = store::DefaultGroupName(g);
  names[0] = std::string(50, 'N');
  names[1] = "  spaced name   ";
  store::SaveGroupNames(*files, folder / "HotPages.dat", names);
  // 28 fields of 50 bytes make 1400 bytes. The 50-character name fills its field with no padding.
  EXPECT_EQ(folder.read("HotPages.dat").size(), 1400u);
  const auto loaded = store::LoadGroupNames(*files, folder / "HotPages.dat", 28);
  EXPECT_EQ(loaded[0], std::string(50, 'N'));
  // Only trailing spaces are removed on load; the leading spaces are kept.
  EXPECT_EQ(loaded[1], "  spaced name");
  EXPECT_EQ(loaded[27], "Untitled Group 28");
}

TEST_F(GroupNamesTest, ShortFileKeepsWholeNamesAndIsCompletedWithDefaults) {
  folder.write("KipPages.dat", Field("Work") + Field("Home").substr(0, 20));
  const auto names = store::LoadGroupNames(*files, folder / "KipPages.dat", 15);
  EXPECT_EQ(names[0], "Work");
  EXPECT_EQ(names[1], "Untitled Group 2");
  // The partial second field is dropped, and the file is rewritten as 15 whole fields (750 bytes)
  // with "Work" kept first.
  EXPECT_EQ(folder.read("KipPages.dat").size(), 750u);
  EXPECT_EQ(folder.read("KipPages.dat").substr(0, 50), Field("Work"));
}

}  // namespace
}  // namespace kip
