// The Win32 file system backend on a real folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/local_file_system.h"
#include "support/temp_folder.h"

namespace kip::platform {
namespace {

using test::TempFolder;

// A view of the string's bytes, not a copy: it is valid only while text lives, so AsBytes("new")
// on a temporary works only within the same full expression.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class Win32FileSystemTest : public ::testing::Test {
 protected:
  // Each test gets a fresh file system object and a fresh TempFolder.
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  TempFolder folder;
};

TEST_F(Win32FileSystemTest, ReplacingAFileSwapsItWholeAndLeavesNoTemporary) {
  folder.write("Kiptemp.dat", "old contents, longer than the new");
  // The old contents are longer than "new", so a leftover tail would show if the file were
  // overwritten in place.
  files->replaceAtomically(folder / "Kiptemp.dat", AsBytes("new"));
  EXPECT_EQ(folder.read("Kiptemp.dat"), "new");
  // Exactly one file listed shows that no temporary was left beside it.
  EXPECT_EQ(folder.files(), std::set<std::string>{"Kiptemp.dat"});
}

TEST_F(Win32FileSystemTest, AFailedReplacementLeavesTheOldFile) {
  folder.write("Kiptemp.dat", "old");
  // The producer writes part of the file and then throws; the exception propagates out of
  // replaceAtomically.
  EXPECT_THROW(files->replaceAtomically(folder / "Kiptemp.dat",
                                        [](OutputFile& out) {
                                          out.write(AsBytes("half"));
                                          throw std::runtime_error("the producer failed");
                                        }),
               std::runtime_error);
  EXPECT_EQ(folder.read("Kiptemp.dat"), "old");
  EXPECT_EQ(folder.files(), std::set<std::string>{"Kiptemp.dat"});
}

TEST_F(Win32FileSystemTest, MissingFilesAreNoErrorWhereTheyAreExpected) {
  const std::string missing = folder / "KipHot3.dat";
  EXPECT_FALSE(files->exists(missing));
  // A missing file has size 0, opens as nullptr, removes without throwing and reads as empty.
  EXPECT_EQ(files->fileSize(missing), 0u);
  EXPECT_EQ(files->openRead(missing), nullptr);
  EXPECT_NO_THROW(files->remove(missing));
  EXPECT_EQ(files->readAll(missing), "");
}

TEST_F(Win32FileSystemTest, RemoveDeletesAFileEvenWhileItIsBeingRead) {
  folder.write("Kiplib0.dat", "library");
  auto reading = files->openRead(folder / "Kiplib0.dat");
  ASSERT_NE(reading, nullptr);
  // The file is removed while a read handle is still open; its absence is checked only after that
  // handle is released.
  files->remove(folder / "Kiplib0.dat");
  reading.reset();
  EXPECT_FALSE(folder.exists("Kiplib0.dat"));
}

TEST_F(Win32FileSystemTest, RenameReplacesAnExistingTarget) {
  folder.write("from.dat", "fresh");
  folder.write("to.dat", "stale and longer");
  // The target's stale contents are longer, so any tail left over would show in the read below.
  files->rename(folder / "from.dat", folder / "to.dat");
  EXPECT_EQ(folder.files(), std::set<std::string>{"to.dat"});
  EXPECT_EQ(folder.read("to.dat"), "fresh");
}

TEST_F(Win32FileSystemTest, AnOutputNotCommittedIsDeleted) {
  {
    // The output is destroyed here without commit, which must delete the file.
    auto out = files->create(folder / "Kiptemp.3");
    out->write(AsBytes("abandoned"));
  }
  EXPECT_FALSE(folder.exists("Kiptemp.3"));
}

TEST_F(Win32FileSystemTest, WritesPatchesAndBigBlocksLandInOrder) {
  const std::string big(200000, 'B');
  {
    auto out = files->create(folder / "clip.dat");
    out->write(AsBytes(std::string("\0\0head", 6)));
    out->write(AsBytes(big));
    out->write(AsBytes("mid"));
    // writeAt patches offset 0 after 200009 bytes have been written; the following write still
    // continues at the end, so "tail" follows "mid" and the file is 6 + 200000 + 3 + 4 = 200013
    // bytes.
    out->writeAt(0, AsBytes(std::string("\x05\x00", 2)));  // a count known only at the end
    out->write(AsBytes("tail"));
    out->commit();
  }
  const std::string expected = std::string("\x05\0head", 6) + big + "midtail";
  EXPECT_EQ(files->fileSize(folder / "clip.dat"), expected.size());
  EXPECT_EQ(files->readAll(folder / "clip.dat"), expected);
}

TEST_F(Win32FileSystemTest, ReadingSeeksWithinTheFileAndStopsAtItsEnd) {
  folder.write("DivUrizs.ini", "0123456789");
  auto in = files->openRead(folder / "DivUrizs.ini");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->size(), 10u);
  std::uint8_t buffer[4];
  // Seeking to 7 in a 10-byte file leaves 3 bytes, so a 4-byte read returns 3.
  in->seek(7);
  EXPECT_EQ(in->read(buffer), 3u);
  EXPECT_EQ(std::string(buffer, buffer + 3), "789");
  EXPECT_EQ(in->position(), 10u);
  // A seek beyond the end stops at the end: position stays 10 and a read gives 0 bytes.
  in->seek(1000);
  EXPECT_EQ(in->position(), 10u);
  EXPECT_EQ(in->read(buffer), 0u);
}

TEST_F(Win32FileSystemTest, CopyGivesTheTargetTheSourceBytes) {
  // Zero and 0xFF bytes at the start, so the copy has to be byte-exact.
  const std::string bytes = std::string("\0\x01\xff", 3) + std::string(100000, 'c');
  folder.write("KipHot0.dat", bytes);
  folder.write("KipHot1.dat", "old");
  files->copy(folder / "KipHot0.dat", folder / "KipHot1.dat");
  EXPECT_EQ(folder.read("KipHot1.dat"), bytes);
  EXPECT_EQ(folder.read("KipHot0.dat"), bytes);
}

TEST_F(Win32FileSystemTest, FailuresNameTheFileAndTheSystemsReason) {
  // The folder does not exist, so every action below must throw FileError.
  const std::string inMissingFolder = folder / "no such folder\\Kiptemp.dat";
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"create", [&] { files->create(inMissingFolder); }},
      {"rename", [&] { files->rename(folder / "absent.dat", folder / "other.dat"); }},
      {"copy", [&] { files->copy(folder / "absent.dat", folder / "other.dat"); }},
  };
  for (const auto& [what, action] : cases) {
    SCOPED_TRACE(what);
    try {
      action();
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& failure) {
      // The message must contain the path, and the path must be the full one inside the temporary
      // folder.
      EXPECT_NE(std::string(failure.what()).find(failure.path()), std::string::npos);
      EXPECT_NE(failure.path().find(folder.path()), std::string::npos);
    }
  }
  try {
    // Repeats the create case to check that the message carries the system's error number.
    files->create(inMissingFolder);
  } catch (const FileError& failure) {
    // The system's words and its error number, not just "failed".
    EXPECT_NE(std::string(failure.what()).find("error 3"), std::string::npos) << failure.what();
  }
}

TEST_F(Win32FileSystemTest, ListingNamesTheFilesOfTheFolderOnly) {
  folder.write("Kiptemp.dat", "titles");
  folder.write("Kiptemp.0.new", "staged");
  // The subfolder must not appear in the listing.
  std::filesystem::create_directory(folder / "inner");
  auto names = files->listFolder(folder.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Kiptemp.0.new", "Kiptemp.dat"}));
}

}  // namespace
}  // namespace kip::platform
