// Pastes one after the other: hotkeys pressed while a paste is under way are queued, each
// restore completes with its keystroke before the next begins, and a paste whose moment has
// passed is dropped rather than delivered late.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clipboard/capture.h"
#include "clipboard/paste_queue.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using platform::kMaskAlt;
using platform::kMaskCtrl;

class PasteQueueTest : public test::SimProgramTest {
 protected:
  void SetUp() override {
    startProgram();
    for (const char* text : {"one", "two", "three"}) sim.clipboard.otherProgramCopiesText(text);
    ASSERT_EQ(state().ClipCount, 3);
    store::WriteTextOnlyClip(sim.files, folder / "Kiphot0.2", "hot C");
    state().HotTitles[2].Connected = 1;
    edit().renewHotkeys();
    notepad = sim.desktop.addForeignWindow("Untitled - Notepad");
    sim.desktop.setForeground(notepad);
    // What notepad pastes: the clipboard's text when the keystroke arrives.
    sim.desktop.onPasteKey = [this] { pasted.push_back(sim.clipboard.getText().value_or("")); };
  }

  platform::WindowHandle notepad = 0;
  std::vector<std::string> pasted;
};

TEST_F(PasteQueueTest, CtrlHeldWithOneTwoThreeTappedPastesThreeClipsInOrder) {
  // Ctrl stays down: each digit goes down and up with Ctrl, 12 ms apart, faster than a paste.
  for (std::uint16_t digit : {'1', '2', '3'}) {
    EXPECT_FALSE(sim.hooks.press(kMaskCtrl, digit)) << "a hotkey reached the application";
    sim.desktop.advance(12);
  }
  sim.desktop.advance(1000);
  EXPECT_EQ(pasted, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(std::all_of(sim.desktop.sentKeys().begin(), sim.desktop.sentKeys().end(),
                          [&](const auto& key) { return key.target == notepad; }));
}

TEST_F(PasteQueueTest, CtrlDigitAndAltLetterDuringAPasteAreBothHotkeys) {
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
  sim.desktop.advance(50);  // the first paste's keystroke is still to come
  EXPECT_FALSE(sim.hooks.press(kMaskAlt, 'C'));
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '2'));
  sim.desktop.advance(1000);
  EXPECT_EQ(pasted, (std::vector<std::string>{"one", "hot C", "two"}));
  EXPECT_TRUE(sim.hooks.received().size() == 2 * pasted.size());  // our Shift+Inserts only
}

TEST_F(PasteQueueTest, APasteWhoseMomentHasPassedIsDroppedNotDeliveredLate) {
  sim.clipboard.otherProgramCopiesText("the user's clipboard");
  sim.background.hold();  // the clipboard is held up: a restore cannot begin
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
  sim.desktop.advance(kPasteMomentMs + 1);
  sim.background.release();
  sim.desktop.advance(1000);
  EXPECT_TRUE(pasted.empty());
  EXPECT_EQ(sim.clipboard.getText(), "the user's clipboard");
  // The next hotkey pastes as usual.
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '2'));
  sim.desktop.advance(200);
  EXPECT_EQ(pasted, std::vector<std::string>{"two"});
}

TEST_F(PasteQueueTest, AHungCopyingProgramDoesNotDelayAPaste) {
  sim.clipboard.setOwnerHung(true);
  sim.clipboard.otherProgramCopiesText("from a hung program");
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
  sim.desktop.advance(100);
  EXPECT_EQ(pasted, std::vector<std::string>{"one"});
}

TEST_F(PasteQueueTest, CtrlDigitOnAnEmptySlotLeavesTheClipboardAndPastesNothing) {
  sim.clipboard.otherProgramCopiesText("copied before");
  const auto count = state().ClipCount;
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, static_cast<std::uint16_t>('1' + count)));
  sim.desktop.advance(1000);
  EXPECT_TRUE(pasted.empty());
  EXPECT_EQ(sim.clipboard.getText(), "copied before");
}

TEST_F(PasteQueueTest, OverAHungOwnersContentTheClipIsPlacedWithoutWaitingForItToLetGo) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  sim.clipboard.setOwnerHung(true);
  sim.clipboard.otherProgramCopies({{1, {'h', 'u', 'n', 'g', 0}}, {rtf, {'{', '}'}}});
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
  sim.desktop.advance(100);
  EXPECT_EQ(pasted, std::vector<std::string>{"one"});
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
}

TEST_F(PasteQueueTest, ACopyFollowedAtOnceByCtrlDigitIsCapturedAndPasted) {
  ClearClipboardClips(edit().context());
  sim.background.hold();  // the copy is still being read when the key comes
  sim.clipboard.otherProgramCopiesText("just copied");
  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
  sim.desktop.advance(50);
  sim.background.release();
  sim.desktop.advance(200);
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(pasted, std::vector<std::string>{"just copied"});
}

}  // namespace
}  // namespace kip
