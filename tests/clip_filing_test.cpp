// Drops and erases of clips between slots: which records and files change, in one step.
#include <gtest/gtest.h>

#include "core/clip_filing.h"
#include "store/file_names.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

namespace names = store::names;

class ClipFilingTest : public test::SimProgramTest {
 protected:
  // Every test starts with hotkey slot 2 holding a connected record and library slot 4 an
  // unconnected one, each with a clip file under its slot's name.
  void SetUp() override {
    startProgram();
    hot(2) = record("hot two", 1);
    lib(4) = record("lib four", 0);
    folder.write(names::HotClip(0, 2), "hot clip");
    folder.write(names::LibClip(0, 4), "lib clip");
  }
  // Tests compare whole records, so Connected must match as well as the title.
  static TitleRecord record(const std::string& title, std::int16_t connected) {
    TitleRecord r;
    r.setTitle(title);
    r.Connected = connected;
    return r;
  }
  TitleRecord& hot(int i) { return state().HotTitles[i]; }
  TitleRecord& lib(int i) { return state().LibTitles[i]; }
  void drop(SlotRef from, SlotRef to, bool copy) { DropClip(state(), sim.files, from, to, copy); }
  std::string hotTitlesOnDisk() { return folder.read(names::HotTitles(0)); }
};

TEST_F(ClipFilingTest, MovingAHotkeyClipTakesRecordAndFileAndEmptiesTheSource) {
  drop({ClipSet::Hotkey, 2}, {ClipSet::Hotkey, 5}, false);
  EXPECT_EQ(hot(5), record("hot two", 1));
  EXPECT_EQ(hot(2), state().BlankTitle);
  EXPECT_EQ(folder.read(names::HotClip(0, 5)), "hot clip");
  EXPECT_FALSE(folder.exists(names::HotClip(0, 2)));
  // Titles are expected in 64-byte records with the title at byte 14, so slot 5's title starts at
  // 5 * 64 + 14 = 334. A blank record is expected as 14 zero bytes followed by 50 spaces.
  EXPECT_EQ(hotTitlesOnDisk().substr(5 * 64 + 14, 7), "hot two");
  EXPECT_EQ(hotTitlesOnDisk().substr(2 * 64, 64), std::string(14, '\0') + std::string(50, ' '));
}

TEST_F(ClipFilingTest, CopyingKeepsTheSourceAndTheConnectedFlagTravelsWithTheRecord) {
  drop({ClipSet::Hotkey, 2}, {ClipSet::Library, 7}, true);
  EXPECT_EQ(lib(7), record("hot two", 1));
  EXPECT_EQ(hot(2), record("hot two", 1));
  EXPECT_EQ(folder.read(names::LibClip(0, 7)), "hot clip");
  EXPECT_EQ(folder.read(names::HotClip(0, 2)), "hot clip");
  // Moving the copy back out of the library checks that Connected = 1 survives a second transfer,
  // and that a move empties a library slot and deletes its file.
  drop({ClipSet::Library, 7}, {ClipSet::Hotkey, 9}, false);
  EXPECT_EQ(hot(9).Connected, 1);
  EXPECT_EQ(lib(7), state().BlankTitle);
  EXPECT_FALSE(folder.exists(names::LibClip(0, 7)));
}

TEST_F(ClipFilingTest, ClipboardClipIsAlwaysCopiedAndAMissingFileGivesAnEmptyClip) {
  state().ClipTitles[1] = record("clip one", 0);
  hot(6) = record("replaced", 1);
  folder.write(names::HotClip(0, 6), "old");
  // copy is false, yet the clipboard record stays, because clipboard slots are only copied. No
  // clipboard slot file was written, so slot 6's old clip becomes an empty file.
  drop({ClipSet::Clipboard, 1}, {ClipSet::Hotkey, 6}, false);
  EXPECT_EQ(hot(6), record("clip one", 0));
  EXPECT_EQ(state().ClipTitles[1], record("clip one", 0));
  EXPECT_TRUE(folder.exists(names::HotClip(0, 6)));
  EXPECT_EQ(folder.read(names::HotClip(0, 6)), "");
}

TEST_F(ClipFilingTest, ErasingEmptiesTheSlotAndDroppingOnItselfTouchesNothing) {
  const auto before = folder.files();
  // A drop onto its own slot must leave folder.files() unchanged.
  drop({ClipSet::Library, 4}, {ClipSet::Library, 4}, false);
  EXPECT_EQ(folder.files(), before);
  EraseClip(state(), sim.files, {ClipSet::Library, 4});
  EXPECT_EQ(lib(4), state().BlankTitle);
  EXPECT_FALSE(folder.exists(names::LibClip(0, 4)));
  // The clipboard set can be neither erased nor dropped onto, and a hotkey index of 23 must be
  // rejected as out of range.
  EXPECT_THROW(EraseClip(state(), sim.files, {ClipSet::Clipboard, 0}), std::invalid_argument);
  EXPECT_THROW(drop({ClipSet::Hotkey, 2}, {ClipSet::Clipboard, 0}, true), std::invalid_argument);
  EXPECT_THROW(drop({ClipSet::Hotkey, 23}, {ClipSet::Hotkey, 0}, true), std::out_of_range);
}

TEST_F(ClipFilingTest, AFailedDropChangesNeitherTheFilesNorTheState) {
  const auto before = folder.files();
  const auto hotBefore = state().HotTitles;
  // Making the step journal's creation fail must stop the drop before any file or record changes.
  // The checks below confirm this for the folder, the hotkey titles and the target library slot.
  sim.files.failCreatesOf(names::kStepJournal);
  EXPECT_THROW(drop({ClipSet::Hotkey, 2}, {ClipSet::Library, 1}, false), platform::FileError);
  EXPECT_EQ(folder.files(), before);
  EXPECT_EQ(state().HotTitles, hotBefore);
  EXPECT_EQ(lib(1), state().BlankTitle);
}

}  // namespace
}  // namespace kip
