// One running copy per program folder: the named mutex the Windows process claims.
#include <gtest/gtest.h>

#include "platform/win32/win32_process.h"

namespace kip::platform::win32 {
namespace {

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

}  // namespace
}  // namespace kip::platform::win32
