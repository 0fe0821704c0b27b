// Restore and paste: what a stored clip puts back on the clipboard, and how the paste
// reaches the foreground application.
#include <gtest/gtest.h>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/settings_file.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using test::Bytes;

std::vector<std::uint8_t> Data(const std::string& s) { return {s.begin(), s.end()}; }
std::string Str(const std::optional<std::vector<std::uint8_t>>& v) {
  return v ? std::string(v->begin(), v->end()) : "<none>";
}

class RestoreTest : public test::SimProgramTest {
 protected:
  // Each test runs the program and adds a foreign window that a paste can target.
  void SetUp() override {
    startProgram();
    notepad = sim.desktop.addForeignWindow("Untitled - Notepad");
  }
  Context& context() { return edit().context(); }
  // Lists the formats in the order the clipboard holds them.
  std::vector<platform::ClipFormat> formatsOnClipboard() {
    std::vector<platform::ClipFormat> formats;
    for (const auto& entry : sim.clipboard.entries()) formats.push_back(entry.format);
    return formats;
  }
  platform::WindowHandle notepad = 0;
};

TEST_F(RestoreTest, CapturedRichTextComesBackUnderTheFormatIdOfTheNewSystemRun) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  // Rich text goes with format 1 text carrying its terminating zero.
  sim.clipboard.otherProgramCopies({{rtf, Data("{\\rtf1 \\b bold}")}, {1, Data(std::string("bold\0", 5))}});
  sim.desktop.advance(1000);
  ASSERT_EQ(state().ClipCount, 1);

  // A restart of the system: the program starts again (keeping its list) and the formats
  // get new numbers.
  state().options.ClearOption = 1;
  // ClearOption 1 is saved before the restart, so the restarted program reads it.
  SaveSettings(state(), sim.files);
  sim.clipboard.restartSystem();
  // Registering another name first gives Rich Text Format a new number, so the restore has to find
  // it by name rather than by its stored number.
  sim.clipboard.registerFormat("Something registered first");
  program.reset();
  startProgram();
  RestoreClip(context(), kKindClip, 0);
  const auto newRtf = sim.clipboard.registerFormat("Rich Text Format");
  EXPECT_NE(newRtf, rtf);
  EXPECT_EQ(Str(sim.clipboard.bytesOf(newRtf)), "{\\rtf1 \\b bold}");
  EXPECT_EQ(sim.clipboard.getText(), "bold");
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  // Rich text is placed first, the marker is present and the clipboard is closed again.
  EXPECT_EQ(formatsOnClipboard().front(), newRtf);
  EXPECT_FALSE(sim.clipboard.isOpen());
}

TEST_F(RestoreTest, EachLayoutRestoresItsContentStampedWithTheMarker) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<platform::ClipFormat> formats;  // without the marker
  };
  // Each case expects the file's formats in order with the marker appended last. An empty file
  // places the marker alone.
  const Case cases[] = {
      {"legacy, two formats in file order",
       Bytes().i32(2).i32(16).i32(4).zeros(4).i32(1).i32(3).text(std::string("lg\0", 3)), {16, 1}},
      {"text only", Bytes().i32(-1).i32(-1).i32(6).text("edited"), {1}},
      {"empty file", "", {}},
      {"damaged: entries before the damage", Bytes().i32(-1).i32(5).i32(1).i32(0).i32(2).text(std::string("a\0", 2)).i32(7), {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim.clipboard.otherProgramCopiesText("previous content");
    // The same library slot is rewritten for each case, replacing the previous content.
    folder.write("Kiplib0.4", c.file);
    RestoreClip(context(), kKindLib, 4);
    auto formats = formatsOnClipboard();
    ASSERT_FALSE(formats.empty());
    EXPECT_EQ(formats.back(), state().MarkerFormat);
    formats.pop_back();
    EXPECT_EQ(formats, c.formats);
  }
  // The last, damaged case leaves the text "a", so the entries before the damage were placed.
  EXPECT_EQ(sim.clipboard.getText(), "a");
}

TEST_F(RestoreTest, TextOnlyClipGetsItsTerminatingZeroOnTheClipboard) {
  store::WriteTextOnlyClip(sim.files, folder / "Kiphot0.2", "typed");
  RestoreClip(context(), kKindHot, 2);
  // The file holds "typed" without a zero. The restore adds one, so five bytes become six on the
  // clipboard.
  EXPECT_EQ(Str(sim.clipboard.bytesOf(1)), std::string("typed\0", 6));
}

TEST_F(RestoreTest, AnEmptySlotLeavesTheClipboardAndTheWindowAsTheyAre) {
  struct Case {
    const char* what;
    std::string_view kind;
    int index;
    std::int16_t count;
    bool fileThere;
  };
  // Slot 5 is within the count 9 but has no file. Slot 2 has a Kiptemp.2 file, yet a count of 2
  // covers only 0 and 1.
  const Case cases[] = {
      {"clipboard slot without a file", kKindClip, 5, 9, false},
      // An earlier run's file beyond the count: a clip the user believes gone.
      {"clipboard slot beyond the count", kKindClip, 2, 2, true},
      {"hotkey slot without a file", kKindHot, 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim.clipboard.otherProgramCopiesText("before");
    state().ClipCount = c.count;
    if (c.fileThere) store::WriteTextOnlyClip(sim.files, folder / "Kiptemp.2", "old run");
    window().setState(platform::WindowState::Normal);
    std::optional<bool> restored;
    // The callback reports false, and neither the clipboard nor the window changes; in particular
    // the window is not minimised.
    RestoreClip(context(), c.kind, c.index, [&](bool r) { restored = r; });
    EXPECT_EQ(restored, false);
    EXPECT_EQ(sim.clipboard.getText(), "before");
    EXPECT_EQ(window().state(), platform::WindowState::Normal);
  }
}

TEST_F(RestoreTest, AFormatTheSystemRefusesIsLeftOutAndReportedOnceTheRestAndTheMarkerArePlaced) {
  state().ClipCount = 1;
  folder.write("Kiptemp.0", Bytes().i32(-1).i32(3).i32(8).i32(0).i32(3).text("dib")
                                .i32(1).i32(0).i32(2).text(std::string("a\0", 2))
                                .i32(16).i32(0).i32(4).zeros(4).str());
  // The first allocation fails, so format 8 is left out while 1, 16 and the marker are placed, and
  // a single failure names 8.
  sim.clipboard.failAllocations(1);
  RestoreClip(context(), kKindClip, 0);
  EXPECT_EQ(formatsOnClipboard(), (std::vector<platform::ClipFormat>{1, 16, state().MarkerFormat}));
  ASSERT_EQ(sim.desktop.failures().size(), 1u);
  EXPECT_NE(sim.desktop.failures()[0].find("refused format(s) 8"), std::string::npos);
  // Marked: the next tick takes nothing of it for a new copy.
  const auto count = state().ClipCount;
  // Because of the marker, the next tick does not capture the restored content as a new clip.
  sim.desktop.advance(1000);
  EXPECT_EQ(state().ClipCount, count);
}

TEST_F(RestoreTest, AFormatNameAsLongAsTheSystemAllowsComesBackWhole) {
  const std::string longName(255, 'N');
  sim.clipboard.otherProgramCopies({{sim.clipboard.registerFormat(longName), Data("private")},
                                    {1, Data(std::string("t\0", 2))}});
  ASSERT_EQ(state().ClipCount, 1);
  state().options.ClearOption = 1;
  SaveSettings(state(), sim.files);
  sim.clipboard.restartSystem();
  // A name one character shorter is registered first, so only a match on the whole 255-character
  // name finds the right format.
  sim.clipboard.registerFormat(std::string(254, 'N'));  // a near namesake takes the old number
  program.reset();
  startProgram();
  RestoreClip(context(), kKindClip, 0);
  EXPECT_EQ(Str(sim.clipboard.bytesOf(longName)), "private");
}

TEST_F(RestoreTest, ClipboardHeldElsewhereRestoresNothingButStillMinimises) {
  folder.write("Kiptemp.0", Bytes().i32(-1).i32(-1).i32(1).text("x"));
  sim.clipboard.otherProgramCopiesText("theirs");
  // While another program holds the clipboard open, their content stays, yet the window is still
  // minimised.
  sim.clipboard.holdOpenElsewhere();
  RestoreClip(context(), kKindClip, 0);
  sim.clipboard.releaseElsewhere();
  EXPECT_EQ(sim.clipboard.getText(), "theirs");
  EXPECT_EQ(window().state(), platform::WindowState::Minimized);
}

TEST_F(RestoreTest, PasteDeliversShiftInsertToTheForegroundAppUnreportedWithTheHookOn) {
  // Shift+Ins is watched and KeyDownHook counts events. The paste's own Shift+Insert must not
  // reach the hook.
  sim.hooks.AddKey(platform::MakeHookKey(platform::kMaskShift, 0x2D));  // an activation key
  int hookEvents = 0;
  sim.hooks.KeyDownHook = [&](platform::KeyHookEvent&) { ++hookEvents; };
  sim.desktop.setForeground(notepad);
  state().ClipCount = 1;
  store::WriteTextOnlyClip(sim.files, folder / "Kiptemp.0", "x");
  RestoreClip(context(), kKindClip, 0);
  EXPECT_EQ(window().state(), platform::WindowState::Minimized);
  // The restore alone sends no key. The keystroke comes from Hotkeytimer once it runs, and the
  // timer then switches itself off.
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  edit().Hotkeytimer().setEnabled(true);
  sim.desktop.advance(100);
  ASSERT_EQ(sim.desktop.sentKeys().size(), 1u);
  EXPECT_EQ(sim.desktop.sentKeys()[0].key, "Shift+Insert");
  EXPECT_EQ(sim.desktop.sentKeys()[0].target, notepad);
  EXPECT_EQ(hookEvents, 0);
  EXPECT_EQ(sim.hooks.hookMode(), 2);
  EXPECT_FALSE(edit().Hotkeytimer().enabled());
}

TEST_F(RestoreTest, PasteStartsANewBatchOnlyInTheClearingMode) {
  // In mode 0 the paste starts a new batch, so C alone remains: count 1. In mode 1, A, B and C
  // accumulate: count 3.
  for (std::int16_t mode : {0, 1}) {
    state().options.ClearOption = mode;
    ClearClipboardClips(context());
    for (const char* text : {"A", "B"}) {
      sim.clipboard.otherProgramCopiesText(text);
      sim.desktop.advance(1000);
    }
    RestoreClip(context(), kKindClip, 0);
    PasteClip(context());
    sim.clipboard.otherProgramCopiesText("C");
    sim.desktop.advance(1000);
    EXPECT_EQ(state().ClipCount, mode == 0 ? 1 : 3) << "mode " << mode;
  }
}

TEST_F(RestoreTest, PasteIntoTheViewerSendsNoKeystrokeAndLeavesTheBatch) {
  // Pasting into the viewer sends no keystroke, leaves ClearOnNextCapture at 0 and keeps the
  // window Normal.
  state().PasteIntoViewer = 1;
  state().ClipCount = 2;
  store::WriteTextOnlyClip(sim.files, folder / "Kiptemp.1", "into viewer");
  RestoreClip(context(), kKindClip, 1);
  PasteClip(context());
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  EXPECT_EQ(state().ClearOnNextCapture, 0);
  EXPECT_EQ(window().state(), platform::WindowState::Normal);
}

}  // namespace
}  // namespace kip
