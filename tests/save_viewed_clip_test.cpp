// Saving a clip edited in the viewer: a new clipboard clip through the clipboard, or a
// rewritten hotkey or library clip.
#include <gtest/gtest.h>

#include "clipboard/save_viewed_clip.h"
#include "store/clip_file.h"
#include "store/title_record.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using test::Bytes;

class SaveViewedClipTest : public test::SimProgramTest {
 protected:
  void SetUp() override { startProgram(); }
  Context& context() { return edit().context(); }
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
  SaveViewedClip(context());
  sim.desktop.advance(1000);
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(state().ClipTitles[0].Title, store::FixedTitle("My title"));
  EXPECT_EQ(state().PresetTitlePending, 0);
}

TEST_F(SaveViewedClipTest, RetitledClipboardClipIsWrittenAtOnce) {
  sim.clipboard.otherProgramCopiesText("x");
  sim.desktop.advance(1000);
  editing(1, 0, 0, "Renamed", "", false);
  SaveViewedClip(context());
  EXPECT_EQ(state().ClipTitles[0].Title, store::FixedTitle("Renamed"));
  EXPECT_EQ(folder.read("Kiptemp.dat").substr(2 + 14, 50), store::FixedTitle("Renamed"));
}

TEST_F(SaveViewedClipTest, EditedHotkeyClipBecomesTextOnlyInTheGroupItCameFrom) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  folder.write("Kiphot3.5", Bytes().i32(-1).i32(1).i32(rtf).i32(16).text("Rich Text Format").i32(2).text("{}"));
  state().viewer.HotPage = 7;  // the user went to another group while the viewer was open
  editing(2, 5, 3, "Greeting", "Hello", true);
  SaveViewedClip(context());
  EXPECT_EQ(state().viewer.HotPage, 3);
  EXPECT_EQ(state().HotFilePrefix, "Kiphot3.");
  EXPECT_EQ(folder.read("Kiphot3.5"), Bytes().i32(-1).i32(-1).i32(5).text("Hello").str());
  EXPECT_EQ(folder.read("KipHot3.dat").substr(5 * 64 + 14, 50), store::FixedTitle("Greeting"));
  EXPECT_EQ(folder.read("DivUrizs.ini").substr(42), Bytes().i16(3).str());
}

TEST_F(SaveViewedClipTest, RetitledLibraryClipKeepsItsFormats) {
  const std::string clip = Bytes().i32(-1).i32(1).i32(8).i32(0).i32(3).text("dib");
  folder.write("Kiplib0.2", clip);
  editing(3, 2, 0, "Picture", "", false);
  SaveViewedClip(context());
  EXPECT_EQ(folder.read("Kiplib0.2"), clip);
  EXPECT_EQ(state().LibTitles[2].Title, store::FixedTitle("Picture"));
  EXPECT_EQ(folder.read("Kiplib0.dat").substr(2 * 64 + 14, 50), store::FixedTitle("Picture"));
}

}  // namespace
}  // namespace kip
