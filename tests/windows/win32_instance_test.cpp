// One running copy per program folder: the named mutex the Windows process claims.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/win32_process.h"
#include "support/temp_folder.h"

namespace kip::platform::win32 {
namespace {

// A successful claim is a non-null handle. The same folder is refused while the handle lives, even
// in other letter case, while another folder can still be claimed. Releasing the handle frees the
// folder.
TEST(Win32InstanceClaim, OneClaimPerFolderWhateverTheLetterCaseUntilItIsReleased) {
  Win32Process process;
  const std::string folder = "C:\\Kipstash claim test\\";
  auto first = process.claimProgramFolder(folder);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(process.claimProgramFolder(folder), nullptr);
  EXPECT_EQ(process.claimProgramFolder("c:\\KIPSTASH CLAIM TEST\\"), nullptr);
  auto other = process.claimProgramFolder("C:\\another folder\\");
  EXPECT_NE(other, nullptr);
  first.reset();
  EXPECT_NE(process.claimProgramFolder(folder), nullptr);
}

// A folder's long and short paths count as one claim, whichever is claimed first. Each block's
// handle is released at its closing brace, so the second block starts with the folder free.
TEST(Win32InstanceClaim, AFolderReachedByItsShortPathIsTheSameFolder) {
  test::TempFolder temp;  // its name is longer than 8.3, so it has a short form
  const std::string folder = temp.path();
  char shortName[MAX_PATH];
  const DWORD length = GetShortPathNameA(folder.c_str(), shortName, MAX_PATH);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
  const std::string shortFolder(shortName, length);
  // The test fails rather than passing vacuously when the file system gives the folder no short
  // name.
  ASSERT_NE(shortFolder, folder) << "no short name to test with";

  Win32Process process;
  {
    auto byLongPath = process.claimProgramFolder(folder);
    ASSERT_NE(byLongPath, nullptr);
    EXPECT_EQ(process.claimProgramFolder(shortFolder), nullptr);
  }
  {
    auto byShortPath = process.claimProgramFolder(shortFolder);
    ASSERT_NE(byShortPath, nullptr);
    EXPECT_EQ(process.claimProgramFolder(folder), nullptr);
  }
}

}  // namespace
}  // namespace kip::platform::win32
