// Saving a clip edited in the viewer: a new clipboard clip through the clipboard, or a
// rewritten hotkey or library clip.
#include <gtest/gtest.h>

#include <tuple>

#include "clipboard/save_viewed_clip.h"
#include "store/clip_file.h"
#include "store/title_record.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using test::Bytes;

std::string Str(const std::optional<std::vector<std::uint8_t>>& v) {
  return v ? std::string(v->begin(), v->end()) : "<none>";
}

// Starts the whole simulated program before every test, so each case edits against a running
// program and its shared state.
class SaveViewedClipTest : public test::SimProgramTest {
 protected:
  void SetUp() override { startProgram(); }
  Context& context() { return edit().context(); }
  // Sets the state as if the viewer were open on a clip. Kind picks the set (these tests use 1 for
  // clipboard, 2 for hotkey and 3 for library), index picks the slot and page picks the group.
  // Changed decides whether the text is rewritten or only the title.
  void editing(std::int16_t kind, std::int16_t index, std::int16_t page, const std::string& title,
            const std::string& text, bool changed) {
    state().EditKind = kind;
    state().EditIndex = index;
    state().EditPage = page;
    state().PresetTitle = store::FixedTitle(title);
    state().ClipText = text;
    state().EditTextChanged = changed ? 1 : 0;
  }
};

TEST_F(SaveViewedClipTest, ChangedClipboardClipComesBackAsANewClipWithTheEnteredTitle) {
  editing(1, 0, 0, "My title", "new text", true);
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Saved);
  // Placed for the main window: an ownerless clipboard would have refused the text.
  EXPECT_EQ(Str(sim.clipboard.bytesOf(platform::kFormatText)), std::string("new text\0", 9));
  // The entered title waits as pending until the monitor's next tick captures the placed text.
  // Advancing the clock by 1000 ms, the monitor's interval, runs that tick, which uses the title
  // and clears the flag.
  EXPECT_EQ(state().PresetTitlePending, 1);
  sim.desktop.advance(1000);
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(state().ClipTitles[0].Title, store::FixedTitle("My title"));
  EXPECT_EQ(state().PresetTitlePending, 0);
}

TEST_F(SaveViewedClipTest, ABusyClipboardKeepsTheEditAndArmsNoTitleForTheNextCopy) {
  // While another program holds the clipboard, the save reports busy instead of failing.
  sim.clipboard.holdOpenElsewhere();
  editing(1, 0, 0, "My title", "new text", true);
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::ClipboardBusy);
  EXPECT_EQ(state().PresetTitlePending, 0);
  sim.clipboard.releaseElsewhere();
  // The next, unrelated copy keeps its own title.
  sim.clipboard.otherProgramCopiesText("unrelated");
  sim.desktop.advance(1000);
  ASSERT_EQ(state().ClipCount, 1);
  EXPECT_EQ(state().ClipTitles[0].Title.substr(0, 9), "unrelated");
  // Saving again once the clipboard is free goes through.
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Saved);
  sim.desktop.advance(1000);
  // Index 1, because the unrelated copy already filled slot 0.
  EXPECT_EQ(state().ClipTitles[1].Title, store::FixedTitle("My title"));
}

TEST_F(SaveViewedClipTest, AClipboardThatRefusesTheTextIsReportedAndArmsNothing) {
  // Only the first allocation fails, so the text cannot be placed. One failure is reported, and
  // the clipboard is closed again.
  sim.clipboard.failAllocations(1);
  editing(1, 0, 0, "My title", "new text", true);
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Failed);
  EXPECT_EQ(state().PresetTitlePending, 0);
  EXPECT_EQ(sim.desktop.failures().size(), 1u);
  EXPECT_FALSE(sim.clipboard.isOpen());
}

TEST_F(SaveViewedClipTest, RetitledClipboardClipIsWrittenAtOnce) {
  sim.clipboard.otherProgramCopiesText("x");
  sim.desktop.advance(1000);
  // The text is unchanged and empty, so only the title is written, straight to the title file
  // without a clipboard round trip.
  editing(1, 0, 0, "Renamed", "", false);
  SaveViewedClip(context());
  EXPECT_EQ(state().ClipTitles[0].Title, store::FixedTitle("Renamed"));
  // Kiptemp.dat starts with a 2-byte count, followed by 64-byte records of 14 bytes and then a
  // 50-byte title. Slot 0's title therefore starts at 2 + 14 = 16.
  EXPECT_EQ(folder.read("Kiptemp.dat").substr(2 + 14, 50), store::FixedTitle("Renamed"));
}

TEST_F(SaveViewedClipTest, EditedHotkeyClipBecomesTextOnlyInTheGroupItCameFrom) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  folder.write("Kiphot3.5", Bytes().i32(-1).i32(1).i32(rtf).i32(16).text("Rich Text Format").i32(2).text("{}"));
  state().viewer.HotPage = 7;  // the user went to another group while the viewer was open
  editing(2, 5, 3, "Greeting", "Hello", true);
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Saved);
  // Saving switches back to the clip's own group 3, which changes the file prefix as well.
  EXPECT_EQ(state().viewer.HotPage, 3);
  EXPECT_EQ(state().HotFilePrefix, "Kiphot3.");
  EXPECT_EQ(folder.read("Kiphot3.5"), Bytes().i32(-1).i32(-1).i32(5).text("Hello").str());
  // Hotkey title records are 64 bytes with the title after 14 bytes, so slot 5's title is at 5 *
  // 64 + 14 = 334.
  EXPECT_EQ(folder.read("KipHot3.dat").substr(5 * 64 + 14, 50), store::FixedTitle("Greeting"));
  // Offset 42 in the settings file holds HotPage (12 bytes of colours, 14 of options, 16 of viewer
  // floats), so the group change is stored there too.
  EXPECT_EQ(folder.read("DivUrizs.ini").substr(42), Bytes().i16(3).str());
}

TEST_F(SaveViewedClipTest, RetitledLibraryClipKeepsItsFormats) {
  const std::string clip = Bytes().i32(-1).i32(1).i32(8).i32(0).i32(3).text("dib");
  folder.write("Kiplib0.2", clip);
  editing(3, 2, 0, "Picture", "", false);
  SaveViewedClip(context());
  // The text is unchanged, so the clip file keeps every format byte for byte; only the title at 2
  // * 64 + 14 = 142 changes.
  EXPECT_EQ(folder.read("Kiplib0.2"), clip);
  EXPECT_EQ(state().LibTitles[2].Title, store::FixedTitle("Picture"));
  EXPECT_EQ(folder.read("Kiplib0.dat").substr(2 * 64 + 14, 50), store::FixedTitle("Picture"));
}

TEST_F(SaveViewedClipTest, AFailedClipWriteLeavesTitleAndFileAsTheyWere) {
  const std::string clip = Bytes().i32(-1).i32(-1).i32(3).text("old").str();
  folder.write("Kiplib0.4", clip);
  state().LibTitles[4].setTitle("Old title");
  sim.files.failRenames(1);  // the replacement cannot take the old file's place
  editing(3, 4, 0, "New title", "new text", true);
  // The failed replacement leaves both the old file and the old title in place, and one failure is
  // reported.
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Failed);
  EXPECT_EQ(folder.read("Kiplib0.4"), clip);
  EXPECT_EQ(state().LibTitles[4].Title, store::FixedTitle("Old title"));
  EXPECT_EQ(sim.desktop.failures().size(), 1u);
  sim.files.heal();
  EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Saved);
  // Once files work again, the same edit is saved as a text-only clip.
  EXPECT_EQ(folder.read("Kiplib0.4"), Bytes().i32(-1).i32(-1).i32(8).text("new text").str());
}

TEST_F(SaveViewedClipTest, ASlotOrGroupNoSetHasSavesNothing) {
  // Each tuple lies outside a range: kinds 0 and 4 name no set; clipboard slot 9 and hotkey slot
  // 23 exceed the 9 and 23 slots; library slot -1 is negative; hotkey group 28 exceeds the 28
  // groups; library group -1 is negative.
  for (const auto& [kind, index, page] : {std::tuple{0, 0, 0}, {4, 0, 0}, {1, 9, 0}, {2, 23, 0},
                                          {3, -1, 0}, {2, 0, 28}, {3, 0, -1}}) {
    editing(static_cast<std::int16_t>(kind), static_cast<std::int16_t>(index),
            static_cast<std::int16_t>(page), "T", "text", true);
    EXPECT_EQ(SaveViewedClip(context()), SaveOutcome::Failed) << kind << " " << index << " " << page;
  }
  // A refused save switches no group.
  EXPECT_EQ(state().viewer.HotPage, 0);
  EXPECT_EQ(state().options.LibPage, 0);
}

}  // namespace
}  // namespace kip
