// The journal of a step that changes several files: its bytes, what a reader refuses, and a
// step finished by the next start after it was decided.
#include <gtest/gtest.h>

#include "platform/sim/fault_file_system.h"
#include "store/file_names.h"
#include "store/file_step.h"
#include "support/temp_folder.h"

namespace kip::store {
namespace {

using Kind = StepOperation::Kind;
using test::Bytes;

// Views the string's bytes without copying them. The span is valid only as long as `s`, so a
// temporary argument must be used within the same expression.
std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(FileStepJournal, EncodesFieldByFieldAndDecodesBack) {
  const std::vector<StepOperation> ops{{Kind::Move, "Kiptemp.tmp", "Kiptemp.3"},
                                       {Kind::Write, "Kiptemp.dat", std::string("\x01\x00", 2)},
                                       {Kind::Delete, "Kiptemp.4", ""},
                                       {Kind::Rotate, "Kiptemp.tmp", ""}};
  // The expected layout is the "KJ01" tag and an i32 count of operations. Each operation follows
  // as an i16 kind (Move 1, Delete 2, Write 3, Rotate 4) and two i32-length-prefixed fields. The
  // second field is the target for Move, the data for Write, and empty for Delete and Rotate.
  const auto bytes = EncodeStep(ops);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            Bytes().text("KJ01").i32(4)
                .i16(1).i32(11).text("Kiptemp.tmp").i32(9).text("Kiptemp.3")
                .i16(3).i32(11).text("Kiptemp.dat").i32(2).text(std::string("\x01\x00", 2))
                .i16(2).i32(9).text("Kiptemp.4").i32(0)
                .i16(4).i32(11).text("Kiptemp.tmp").i32(0).str());
  EXPECT_EQ(DecodeStep(bytes), ops);
}

TEST(FileStepJournal, AnythingButAWholeWellFormedJournalIsRefused) {
  const std::string good = Bytes().text("KJ01").i32(1).i16(2).i32(9).text("Kiptemp.4").i32(0);
  // Refused inputs: empty, one byte short, one byte extra, and the wrong tag. Also a negative
  // count, a count larger than the operations present, and kind 5. Then a negative or oversized
  // name length, names with ".." and a backslash, a drive prefix, or a slash, and a Delete
  // carrying a second field.
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 1),
      good + "x",
      Bytes().text("KJ02").i32(0),
      Bytes().text("KJ01").i32(-1),
      Bytes().text("KJ01").i32(2).i16(2).i32(9).text("Kiptemp.4").i32(0),
      Bytes().text("KJ01").i32(1).i16(5).i32(1).text("a").i32(0),
      Bytes().text("KJ01").i32(1).i16(2).i32(-4).i32(0),
      Bytes().text("KJ01").i32(1).i16(2).i32(0x7FFFFFFF).i32(0),
      Bytes().text("KJ01").i32(1).i16(2).i32(11).text("..\\Kiptemp").i32(0),
      Bytes().text("KJ01").i32(1).i16(2).i32(10).text("C:Kiptemp4").i32(0),
      Bytes().text("KJ01").i32(1).i16(1).i32(1).text("a").i32(4).text("b/cd"),
      Bytes().text("KJ01").i32(1).i16(2).i32(1).text("a").i32(1).text("b"),
  };
  for (const std::string& bytes : cases)
    EXPECT_FALSE(DecodeStep(AsBytes(bytes)).has_value()) << testing::PrintToString(bytes);
  // The well-formed journal does decode, so each refusal above comes from its own change.
  EXPECT_TRUE(DecodeStep(AsBytes(good)).has_value());
}

// FaultFileSystem can be told to fail chosen renames or creates until heal is called, over a
// temporary folder.
class FileStepTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  platform::sim::FaultFileSystem files;
};

TEST_F(FileStepTest, ADecidedStepThatFailsPartWayIsFinishedByTheNextStart) {
  folder.write("Kiphot0.1", "moved clip");
  folder.write("Kiphot0.2", "copied clip");
  FileStep step(files, folder.path());
  step.moveFile("Kiphot0.1", "Kiplib0.4");
  step.copyFile("Kiphot0.2", "Kiplib0.5");
  step.writeFile("Kiplib0.dat", AsBytes("titles"));
  step.deleteFile("Kiphot0.9");
  // Deciding writes the journal, so the step can be replayed after this point even if carrying it
  // out fails.
  step.decide();
  files.failRenames(1);
  EXPECT_THROW(step.carryOut(), platform::FileError);
  files.heal();
  // The failed carryOut leaves the journal behind for the next start.
  EXPECT_TRUE(folder.exists(names::kStepJournal));

  EXPECT_NE(FinishPendingStep(files, folder.path()), "");
  // Exactly four files remain. The moved source is gone, the copied source is kept, and deleting
  // the absent Kiphot0.9 causes no error. The journal itself has been removed.
  EXPECT_EQ(folder.files(), (std::set<std::string>{"Kiphot0.2", "Kiplib0.4", "Kiplib0.5",
                                                   "Kiplib0.dat"}));
  EXPECT_EQ(folder.read("Kiplib0.4"), "moved clip");
  EXPECT_EQ(folder.read("Kiplib0.5"), "copied clip");
  EXPECT_EQ(folder.read("Kiplib0.dat"), "titles");
  // Finished once: nothing more to do.
  EXPECT_EQ(FinishPendingStep(files, folder.path()), "");
}

// The failure is arranged after the operations are queued, so only the journal's creation fails.
TEST_F(FileStepTest, AStepThatFailsBeforeItIsDecidedChangesNothing) {
  folder.write("Kiphot0.2", "clip");
  {
    FileStep step(files, folder.path());
    step.copyFile("Kiphot0.2", "Kiplib0.5");
    step.writeFile("Kiplib0.dat", AsBytes("titles"));
    files.failCreatesOf(names::kStepJournal);
    // The inner scope makes the step's destructor run before the folder is checked.
    EXPECT_THROW(step.decide(), platform::FileError);
  }
  // Only the original file remains: no copy, no titles file, no journal.
  EXPECT_EQ(folder.files(), (std::set<std::string>{"Kiphot0.2"}));
}

TEST_F(FileStepTest, RotationGoesOnFromWhereAKillLeftIt) {
  // Killed after the renames of slots 1 and 2: slot 2 is the one without a file.
  const std::vector<std::string> before{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"};
  folder.write("Kiptemp.0", "c1");
  folder.write("Kiptemp.1", "c2");
  // Slot n gets before[n - 1], so slots 3 to 8 hold c3 to c8 and slot 2 is empty.
  for (int n = 3; n <= 8; ++n) folder.write(names::ClipSlot(n), before[n - 1]);
  folder.write(names::kCaptureWork, "new");
  ApplyStep(files, folder.path(), {{Kind::Rotate, names::kCaptureWork, ""}});
  // Slots above the gap each moved down one place (slot 2 now holds c3, slot 7 holds c8), and the
  // capture file went into slot 8.
  for (int n = 0; n < 8; ++n) EXPECT_EQ(folder.read(names::ClipSlot(n)), before[n]) << n;
  EXPECT_EQ(folder.read("Kiptemp.8"), "new");
  // Run again (a kill before the journal was deleted): nothing moves.
  ApplyStep(files, folder.path(), {{Kind::Rotate, names::kCaptureWork, ""}});
  EXPECT_EQ(folder.read("Kiptemp.0"), "c1");
  EXPECT_EQ(folder.read("Kiptemp.8"), "new");
}

}  // namespace
}  // namespace kip::store
