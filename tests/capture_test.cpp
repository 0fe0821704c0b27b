// The clipboard monitor: what a tick captures, where it puts it, and what it leaves alone.
#include <gtest/gtest.h>

#include <functional>

#include "clipboard/capture.h"
#include "clipboard/format_selection.h"
#include "clipboard/restore.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using platform::sim::SimClipboard;
using test::Bytes;

// Copies the string's bytes, embedded zeros included, into the byte vector that simulated
// clipboard entries take.
std::vector<std::uint8_t> Data(const std::string& s) { return {s.begin(), s.end()}; }

// Each test starts the program on the simulated desktop; tick advances the simulated clock by
// 1000, the step these tests treat as one monitor tick.
class CaptureTest : public test::SimProgramTest {
 protected:
  void SetUp() override { startProgram(); }
  void copyText(const std::string& text) { sim.clipboard.otherProgramCopiesText(text); }
  void tick() { sim.desktop.advance(1000); }
  std::string title(int slot) { return state().ClipTitles[slot].Title; }
  std::string slotFile(int slot) { return folder.read(store::names::ClipSlot(slot)); }
  // The titles file begins with the clip count as a little-endian 16-bit value: bytes 9 and 0 read
  // as 9. The file needs at least two bytes.
  std::int16_t countOnDisk() {
    const std::string bytes = folder.read(store::names::kClipTitles);
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                     static_cast<std::uint8_t>(bytes[1]) << 8);
  }
};

TEST_F(CaptureTest, NewTextBecomesTheNextClipAndIsStampedSoLaterTicksAddNothing) {
  copyText("first copy");
  tick();
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(title(0), MakeTitle(std::string("first copy\0", 11)));
  // Slot file bytes: -1 marks the multi-format layout, then count 1, format 1, name length 0, size
  // 11, and the eleven text bytes with their terminating zero.
  EXPECT_EQ(slotFile(0), Bytes().i32(-1).i32(1).i32(1).i32(0).i32(11).text(std::string("first copy\0", 11)).str());
  // The stamp format placed on the clipboard is what lets the two later ticks see this content as
  // already captured, so the count stays at 1.
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  EXPECT_EQ(countOnDisk(), 1);
  // No working file is left once a capture completes.
  EXPECT_FALSE(folder.exists(store::names::kCaptureWork));

  tick();
  tick();
  EXPECT_EQ(state().ClipCount, 1);
}

// Formats are stored in the order the owner placed them, and a registered format keeps its name so
// it can be registered again when restored.
TEST_F(CaptureTest, EveryFormatTheOwnerPlacedIsKeptInOrderWithRegisteredNames) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  sim.clipboard.otherProgramCopies({{13, Data(std::string("h\0i\0\0\0", 6))},
                                    {rtf, Data("{\\rtf1 bold}")},
                                    {1, Data(std::string("hi\0", 3))},
                                    {16, Data(std::string("\x09\x04\0\0", 4))}});
  tick();
  // Slot 0's file is read back directly to list the format and name of each stored entry.
  auto in = sim.files.openRead(folder / "Kiptemp.0");
  store::ClipFileReader reader(in.get());
  std::vector<std::pair<std::uint32_t, std::string>> seen;
  store::ClipEntry entry;
  while (reader.next(entry)) seen.push_back({entry.format, entry.name});
  // CF_TEXT after the Unicode text is the system's conversion of it: made again on restore.
  EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, std::string>>{
                      {13, ""}, {rtf, "Rich Text Format"}, {16, ""}}));
  // The title still comes from the plain text "hi", even though that entry is not stored.
  EXPECT_EQ(title(0), MakeTitle(std::string("hi\0", 3)));
}

// Each case gives formats in placement order and the subset kept. Among formats the system
// converts into each other (the three texts; DIB and DIBV5; the two metafile kinds) only the first
// placed survives, a bitmap is never kept when its DIB is there, the locale 16 always stays, and
// the owner-drawn and GDI-object values listed are dropped.
TEST(FormatSelectionTest, OnlyTheOriginalOfEachGroupTheSystemConvertsIsStored) {
  const std::string rtf = "0xC001", ole = "0xC002";
  struct Case {
    const char* what;
    std::vector<platform::ClipFormat> offered, stored;
  };
  const Case cases[] = {
      {"notepad under Wine: CF_TEXT placed", {1, 16, 7, 13}, {1, 16}},
      {"Unicode text placed", {13, 16, 1, 7}, {13, 16}},
      {"OEM text placed", {7, 16, 1, 13}, {7, 16}},
      {"wordpad", {13, 0xC001, 0xC002, 16, 1, 7}, {13, 0xC001, 0xC002, 16}},
      {"a bitmap: its DIB stands for it", {2, 8, 17}, {8}},
      {"a DIBV5 placed", {17, 2, 8}, {17}},
      {"a DIB placed", {8, 2, 17}, {8}},
      {"an enhanced metafile placed", {14, 3}, {14}},
      {"an old metafile placed", {3, 14}, {3}},
      {"a palette and private memory formats", {9, 0x200, 0xC005}, {9, 0x200, 0xC005}},
      {"owner-drawn and GDI object formats", {0x80, 0x82, 0x83, 0x8E, 0x300, 0x3FF, 1}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SelectFormats(c.offered), c.stored);
  }
  // An empty list or a locale alone counts as no content; a locale with Unicode text does count.
  EXPECT_FALSE(HoldsContent({}));
  EXPECT_FALSE(HoldsContent({16}));
  EXPECT_TRUE(HoldsContent({16, 13}));
}

TEST_F(CaptureTest, UnicodeOrOemTextAloneIsTitledFromItsOwnText) {
  const std::string unicode("\n\0 \0U\0n\0i\0\xAC\x20\0\0", 14);  // "\n Uni€"
  // No tick is needed: the copy notification itself triggers the capture, as the later monitor
  // test shows.
  sim.clipboard.otherProgramCopies({{13, Data(unicode)}});
  // Leading newline and space are skipped, and the euro sign, which plain text cannot hold,
  // becomes '?'.
  EXPECT_EQ(title(0), MakeTitle(std::string("Uni?\0", 5)));
  sim.clipboard.otherProgramCopies({{7, Data(std::string(" oem\0", 5))}});
  EXPECT_EQ(title(1), MakeTitle(std::string("oem\0", 4)));
}

// Each content-free clipboard is examined once when it changes and then left alone: the following
// tick opens the clipboard no more times, and the count stays at the one real clip.
TEST_F(CaptureTest, AClipboardWithoutContentIsNoClipAndIsExaminedOnce) {
  struct Case {
    const char* what;
    std::vector<SimClipboard::Entry> entries;
  };
  const Case cases[] = {
      {"emptied by a program", {}},
      {"only a locale: an owner that rendered nothing", {{16, Data(std::string("\x09\x04\0\0", 4))}}},
      {"only formats that cannot be read", {{13, {}}, {8, {}}}},
  };
  copyText("a real clip");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim.clipboard.otherProgramCopies(c.entries);
    EXPECT_EQ(state().ClipCount, 1);
    const int opens = sim.clipboard.openCount();
    tick();
    EXPECT_EQ(sim.clipboard.openCount(), opens);
    EXPECT_FALSE(folder.exists(store::names::kCaptureWork));
  }
  copyText("the next real clip");
  EXPECT_EQ(state().ClipCount, 2);
}

TEST_F(CaptureTest, ACopyLandingWhileTheClipboardIsReadIsReadAgainNotMixedIn) {
  // The hook makes another copy land while the first is being read; the capture starts over and
  // stores only the second copy's single text entry, with none of the first copy's Unicode text or
  // locale.
  sim.clipboard.duringNextRead([&] { copyText("second"); });
  sim.clipboard.otherProgramCopies({{13, Data(std::string("f\0i\0\0\0", 6))}, {16, Data("lcid")}});
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(title(0), MakeTitle(std::string("second\0", 7)));
  EXPECT_EQ(slotFile(0), Bytes().i32(-1).i32(1).i32(1).i32(0).i32(7).text(std::string("second\0", 7)).str());
}

// A hung owner's copy is deferred rather than dropped: the first tick after the owner answers
// stores it.
TEST_F(CaptureTest, AHungOwnersCopyIsLeftUntilItAnswersAndHoldsUpNothing) {
  sim.clipboard.setOwnerHung(true);
  copyText("from a hung program");
  tick();
  EXPECT_EQ(state().ClipCount, 0);
  EXPECT_EQ(sim.clipboard.openCount(), 1);  // the start-up's stamp only
  sim.clipboard.setOwnerHung(false);
  tick();
  EXPECT_EQ(state().ClipCount, 1);
}

TEST_F(CaptureTest, UnusableFormatsAreLeftOutAndTheCountMatches) {
  sim.clipboard.otherProgramCopies({{2, Data("bitmap handle")}, {8, Data("dib")}, {1, Data(std::string("t\0", 2))}});
  // Format 2 cannot be locked, so the slot file holds only the DIB and the text, and its count of
  // 2 matches the entries actually written.
  sim.clipboard.failLockOf(2);
  tick();
  EXPECT_EQ(slotFile(0), Bytes().i32(-1).i32(2).i32(8).i32(0).i32(3).text("dib").i32(1).i32(0).i32(2)
                             .text(std::string("t\0", 2)).str());
}

TEST_F(CaptureTest, ClipWithoutTextIsTitledNonTextClip) {
  sim.clipboard.otherProgramCopies({{8, Data("dib")}});
  tick();
  // "Non Text Clip." is 14 characters, padded with 36 spaces to the 50-character title width.
  EXPECT_EQ(title(0), "Non Text Clip." + std::string(36, ' '));
}

// Titles are always 50 characters: leading spaces, tabs, line breaks and zeros are skipped, longer
// text is cut, shorter text is padded with spaces. A tab or a zero after the first visible
// character is kept, and bytes above 127 pass through unchanged.
TEST_F(CaptureTest, TitlesSkipLeadingBlanksAndKeepFiftyCharacters) {
  struct Case {
    std::string text;
    std::string title;
  };
  const Case cases[] = {
      {"", std::string(50, ' ')},
      {std::string(" \t\r\n\0\0", 6), std::string(50, ' ')},
      {"\r\n  hello\tworld", "hello\tworld" + std::string(39, ' ')},
      {std::string(70, 'x'), std::string(50, 'x')},
      {std::string("ab\0", 3), std::string("ab\0", 3) + std::string(47, ' ')},
      {"\xE9t\xE9", "\xE9t\xE9" + std::string(47, ' ')},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeTitle(c.text), c.title) << c.text;
}

// No comparison by content: each new copy becomes its own clip.
TEST_F(CaptureTest, SameTextCopiedTwiceMakesTwoClips) {
  copyText("again");
  tick();
  copyText("again");
  tick();
  EXPECT_EQ(state().ClipCount, 2);
}

// With nine slots, the tenth copy drops copy 1 and shifts every clip down, so slot 0 holds copy 2
// and slot 8 holds copy 10, and no file for a tenth slot is made.
TEST_F(CaptureTest, TenthCopyDropsTheOldestAndShiftsTheRest) {
  for (int i = 1; i <= 10; ++i) {
    copyText("copy " + std::to_string(i));
    tick();
  }
  EXPECT_EQ(state().ClipCount, 9);
  EXPECT_EQ(countOnDisk(), 9);
  for (int slot = 0; slot < 9; ++slot) {
    const std::string text = "copy " + std::to_string(slot + 2);
    EXPECT_EQ(title(slot), MakeTitle(text + '\0'));
    EXPECT_NE(slotFile(slot).find(text + '\0'), std::string::npos) << slot;
  }
  EXPECT_FALSE(folder.exists("Kiptemp.9"));
}

// While another program holds the clipboard, the copy retries kOpenRetries times with background
// pauses and then waits; ticks during the hold capture nothing, and the first tick after the
// release does.
TEST_F(CaptureTest, ClipboardHeldElsewhereDelaysTheCaptureToTheFirstTickAfterRelease) {
  sim.clipboard.holdOpenElsewhere();
  copyText("held");
  EXPECT_EQ(sim.background.pauses(), kOpenRetries);  // tried again a few times at once
  tick();
  tick();
  EXPECT_EQ(state().ClipCount, 0);
  sim.clipboard.releaseElsewhere();
  tick();
  EXPECT_EQ(state().ClipCount, 1);
}

TEST_F(CaptureTest, ClipIsStoredBeforeItIsStampedAndAFailedMarkerIsPlacedByTheNextTick) {
  // One failed allocation makes only the stamp fail: the clip is already stored on disk and the
  // clipboard is closed again, and the next tick places the stamp without storing the clip a
  // second time.
  sim.clipboard.failAllocations(1);
  copyText("retry me");
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(countOnDisk(), 1);
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  EXPECT_FALSE(sim.clipboard.isOpen());
  tick();
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  tick();
  EXPECT_EQ(state().ClipCount, 1);  // stamped, not stored a second time
  EXPECT_EQ(title(0), MakeTitle(std::string("retry me\0", 9)));
}

TEST_F(CaptureTest, ClipboardHeldWhenTheClipIsStoredIsStampedLaterAndNotStoredAgain) {
  // The clipboard is taken by another program right after the read, so stamping waits until it is
  // released, and the clip is still counted once.
  sim.clipboard.holdOpenElsewhereAfterNextClose();
  copyText("held after reading");
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  sim.clipboard.releaseElsewhere();
  tick();
  tick();
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
}

TEST_F(CaptureTest, ContentReplacedWhileTheClipIsStoredIsNotStampedButCapturedNext) {
  // Content replaced after the read is not stamped, so the next tick treats it as new: two clips,
  // in copy order.
  sim.clipboard.copyByOtherProgramAfterNextClose("second");
  copyText("first");
  tick();
  EXPECT_EQ(state().ClipCount, 2);
  EXPECT_EQ(title(0), MakeTitle(std::string("first\0", 6)));
  EXPECT_EQ(title(1), MakeTitle(std::string("second\0", 7)));
}

// Five failing ticks give a single report; success clears LastFailure, so the next failure is
// reported again, which makes two reports in total.
TEST_F(CaptureTest, RepeatedFailureIsReportedOnceUntilItChanges) {
  sim.files.failWritesAfter(0);
  copyText("does not fit");
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(sim.desktop.failures().size(), 1u);
  EXPECT_FALSE(state().LastFailure.empty());
  sim.files.heal();
  tick();
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_TRUE(state().LastFailure.empty());
  sim.files.failWritesAfter(0);
  copyText("again too big");
  tick();
  EXPECT_EQ(sim.desktop.failures().size(), 2u);
}

TEST_F(CaptureTest, DiskFullIsReportedLeavesTheListIntactAndMonitoringGoesOn) {
  copyText("kept");
  tick();
  const std::string before = folder.read(store::names::kClipTitles);
  // Writes fail after 10 bytes: the titles file stays byte for byte as before, the clipboard is
  // closed and the timer stays enabled, so after healing the next tick stores the clip as the
  // second.
  sim.files.failWritesAfter(10);
  copyText("does not fit");
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_EQ(folder.read(store::names::kClipTitles), before);
  EXPECT_FALSE(sim.desktop.failures().empty());
  EXPECT_FALSE(sim.clipboard.isOpen());
  EXPECT_TRUE(edit().Timer1().enabled());
  sim.files.heal();
  tick();
  EXPECT_EQ(state().ClipCount, 2);
}

// Each registered marker keeps the copy out of the list and unstamped; the history format with a
// nonzero value allows it, and a zero value excludes it.
TEST_F(CaptureTest, PrivateContentIsNeitherStoredNorStamped) {
  struct Case {
    const char* what;
    std::string format;
    std::string data;
    bool isPrivate;
  };
  const Case cases[] = {
      {"viewer ignore", "Clipboard Viewer Ignore", "x", true},
      {"excluded from monitors", "ExcludeClipboardContentFromMonitorProcessing", "x", true},
      {"kept out of history", "CanIncludeInClipboardHistory", std::string(4, '\0'), true},
      {"allowed in history", "CanIncludeInClipboardHistory", std::string("\x01\0\0\0", 4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int16_t before = state().ClipCount;
    sim.clipboard.otherProgramCopies(
        {{1, Data(std::string("secret\0", 7))}, {sim.clipboard.registerFormat(c.format), Data(c.data)}});
    tick();
    EXPECT_EQ(state().ClipCount, before + (c.isPrivate ? 0 : 1));
    EXPECT_EQ(sim.clipboard.bytesOf("DivUrizsxx").has_value(), !c.isPrivate);
    EXPECT_FALSE(folder.exists(store::names::kCaptureWork));
  }
}

// Private content that stays on the clipboard is not opened again by later ticks, and the next
// public copy is captured normally.
TEST_F(CaptureTest, PrivateContentIsExaminedOnceWhileItStays) {
  sim.clipboard.otherProgramCopies({{1, Data(std::string("secret\0", 7))},
                                    {sim.clipboard.registerFormat("Clipboard Viewer Ignore"), Data("x")}});
  tick();
  const int opens = sim.clipboard.openCount();
  tick();
  tick();
  EXPECT_EQ(sim.clipboard.openCount(), opens);
  copyText("public again");
  tick();
  EXPECT_EQ(state().ClipCount, 1);
}

TEST_F(CaptureTest, ClearingEmptiesTheListOnDiskAndInMemory) {
  for (int i = 0; i < 3; ++i) {
    copyText("c" + std::to_string(i));
    tick();
  }
  // Clearing sets the count to 0 on disk and in memory, blanks all nine titles and removes the
  // slot files.
  ClearClipboardClips(edit().context());
  EXPECT_EQ(state().ClipCount, 0);
  EXPECT_EQ(countOnDisk(), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(state().ClipTitles[i], state().BlankTitle);
  EXPECT_FALSE(folder.exists("Kiptemp.0"));
  copyText("after");
  tick();
  // The titles file is a 2-byte count followed by 64-byte records; after one new clip, record 1
  // equals record 2, so both are still blank.
  EXPECT_EQ(folder.read(store::names::kClipTitles).substr(2 + 64, 64),
            folder.read(store::names::kClipTitles).substr(2 + 64 * 2, 64));
}

class MonitorTickTest : public test::SimProgramTest {
 protected:
  void SetUp() override { startProgram(); }
};

TEST_F(MonitorTickTest, WindowSnapsToTheTopAndLeftEdges) {
  struct Case {
    int left, top, wantLeft, wantTop;
  };
  // Left snaps to 0 at 250 and -200 but not at 300 or -400; top snaps at 200 and at -800 but not
  // at 300, 1000 or 5000.
  const Case cases[] = {{1000, 200, 1000, 0},  {-200, 1000, 0, 1000}, {250, 5000, 0, 5000},
                        {-400, 300, -400, 300}, {300, -800, 300, 0}};
  for (const Case& c : cases) {
    window().move(c.left, c.top);
    sim.desktop.advance(1000);
    EXPECT_EQ(window().leftTwips(), c.wantLeft) << c.left << "," << c.top;
    EXPECT_EQ(window().topTwips(), c.wantTop) << c.left << "," << c.top;
  }
}

TEST_F(MonitorTickTest, MinimisedWindowWithoutTaskbarIconIsHidden) {
  // A minimised window stays visible while ShowIcon is set; once it is 0, the next tick hides it.
  window().setState(platform::WindowState::Minimized);
  sim.desktop.advance(1000);
  EXPECT_TRUE(window().visible());
  state().options.ShowIcon = 0;
  sim.desktop.advance(1000);
  EXPECT_FALSE(window().visible());
}

TEST_F(MonitorTickTest, EveryTickRearmsBothMouseHooks) {
  // Hooks switched off from outside are active again after a single tick.
  sim.hooks.setHookActive(0, false);
  sim.hooks.setHookActive(1, false);
  sim.desktop.advance(1000);
  EXPECT_TRUE(sim.hooks.hookActive(0));
  EXPECT_TRUE(sim.hooks.hookActive(1));
}

// The capture happens on the copy notification itself, and a simulated minute with no change adds
// no clipboard opens.
TEST_F(MonitorTickTest, ACopyIsCapturedAtOnceAndAnIdleMonitorNeverOpensTheClipboard) {
  sim.clipboard.otherProgramCopiesText("at once");
  EXPECT_EQ(state().ClipCount, 1);
  const int opens = sim.clipboard.openCount();
  sim.desktop.advance(60 * 1000);
  EXPECT_EQ(sim.clipboard.openCount(), opens);
  EXPECT_EQ(state().ClipCount, 1);
}

// The system tells of the program's own changes too: the start-up stamp's and a restore's.
// Each is known by then, so the monitor neither opens the clipboard for it nor makes a
// working file (and a paste queued behind it does not wait for such a capture).
TEST_F(MonitorTickTest, TheProgramsOwnChangesAreNeverExaminedAgain) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> change;
    int opens;  // the clipboard opens the change itself makes
  };
  const Case cases[] = {
      {"the start-up stamp",
       [this] {
         // The program restarts with a foreign copy already on the clipboard; start-up stamps it,
         // so the change step has nothing to do.
         program.reset();
         sim.clipboard.otherProgramCopiesText("copied before the start");
         startProgram();
       },
       [] {}, 0},
      {"a restore", [] {}, [this] { RestoreClip(edit().context(), kKindClip, 0); }, 1},
      {"a paste by Ctrl+1 behind an owner that takes its time",
       [this] {
         // A foreign foreground window and held background work make the paste wait behind the
         // owner until release.
         sim.desktop.setForeground(sim.desktop.addForeignWindow("Untitled - Notepad"));
         sim.background.hold();
       },
       [this] {
         sim.hooks.press(platform::kMaskCtrl, '1');
         sim.background.release();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two copies come first so that slots exist for the restore and paste cases.
    for (const char* text : {"one", "two"}) sim.clipboard.otherProgramCopiesText(text);
    c.prepare();
    const int count = state().ClipCount;
    const int opens = sim.clipboard.openCount();
    const auto changes = sim.files.changes();
    c.change();
    sim.desktop.advance(1000);
    EXPECT_EQ(sim.clipboard.openCount(), opens + c.opens);
    // No file changes at all: neither a working file nor a rewritten slot or titles file.
    EXPECT_EQ(sim.files.changes(), changes);
    EXPECT_EQ(state().ClipCount, count);
  }
}

}  // namespace
}  // namespace kip
