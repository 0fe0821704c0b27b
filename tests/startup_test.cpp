// Start-up and shutdown of the whole program over the simulated system.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "clipboard/clipboard_reading.h"
#include "core/clip_filing.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "store/file_step.h"
#include "store/title_files.h"
#include "support/sim_fixture.h"

namespace kip {
namespace {

using platform::WindowState;
using test::Bytes;

// Tests call startProgram themselves; the fixture's started reports whether the start went ahead.
class StartUpTest : public test::SimProgramTest {};

// Blank title records of 64 bytes each: 14 zero bytes and then 50 spaces.
std::string BlankRecords(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += Bytes().zeros(14).text(std::string(50, ' ')).str();
  return bytes;
}

// Default group names "Untitled Group 1" onwards, each padded with spaces to 50 bytes.
std::string DefaultNames(int count) {
  std::string bytes;
  for (int g = 1; g <= count; ++g) {
    std::string name = "Untitled Group " + std::to_string(g);
    bytes += name + std::string(50 - name.size(), ' ');
  }
  return bytes;
}

TEST_F(StartUpTest, FirstStartInAnEmptyFolderCreatesExactlyTheDefaultFiles) {
  startProgram();
  ASSERT_TRUE(started);
  // Read from the window because the default viewer record depends on its size.
  const int width = window().outerWidthTwips(), height = window().outerHeightTwips();
  EXPECT_EQ(folder.files(),
            (std::set<std::string>{"DivUrizs.ini", "Kiptemp.dat", "KipHot0.dat", "Kiplib0.dat",
                                   "KipPages.dat", "HotPages.dat"}));
  EXPECT_EQ(folder.read("DivUrizs.ini"),
            Bytes()
                .i32(0xFFFF).i32(0xFFFF00).i32(0xFF00)
                .i16(0).i16(2).i16(1).i16(-1).i16(0).i16(0).i16(0)
                .f32(0).f32(4900).f32(static_cast<float>(height))
                .f32(static_cast<float>(width - 4900))
                .i16(0).str());
  // The clipboard title file is a zero count plus 9 records. There are 23 hotkey records and 12
  // library records, 15 library group names and 28 hotkey group names.
  EXPECT_EQ(folder.read("Kiptemp.dat"), Bytes().i16(0).str() + BlankRecords(9));
  EXPECT_EQ(folder.read("KipHot0.dat"), BlankRecords(23));
  EXPECT_EQ(folder.read("Kiplib0.dat"), BlankRecords(12));
  EXPECT_EQ(folder.read("KipPages.dat"), DefaultNames(15));
  EXPECT_EQ(folder.read("HotPages.dat"), DefaultNames(28));
  EXPECT_EQ(state().ClipCount, 0);
  EXPECT_EQ(state().HotGroupNames.size(), 28u);
}

TEST_F(StartUpTest, MainWindowIsShownAtTheTopLeftWithItsCaptionAndTheMonitorOn) {
  startProgram();
  EXPECT_EQ(window().caption(), " Kipstash");
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().leftTwips(), 0);
  EXPECT_EQ(window().topTwips(), 0);
  // The outer width is the client width plus the simulated frame.
  EXPECT_EQ(window().outerWidthTwips(), kMainClientWidthTwips + sim.desktop.kFrameWidthTwips);
  // The clipboard monitor ticks every 1000 ms from the start; the hotkey timer stays off.
  EXPECT_TRUE(edit().Timer1().enabled());
  EXPECT_EQ(edit().Timer1().intervalMs(), 1000);
  EXPECT_FALSE(edit().Hotkeytimer().enabled());
  EXPECT_EQ(sim.desktop.helpFile(), folder / "Divuriz.hlp");
  EXPECT_EQ(state().AppPath, folder.path());
}

TEST_F(StartUpTest, ContentOnTheClipboardBeforeTheStartIsMarkedAndKept) {
  sim.clipboard.otherProgramCopiesText("copied before");
  startProgram();
  EXPECT_EQ(sim.clipboard.getText(), "copied before");
  // Content present before the start gets the marker format holding "ok" beside the text, which is
  // left untouched.
  const auto marker = sim.clipboard.bytesOf("DivUrizsxx");
  ASSERT_TRUE(marker.has_value());
  EXPECT_EQ(std::string(marker->begin(), marker->end()), "ok");
  EXPECT_NE(state().MarkerFormat, 0u);
  EXPECT_FALSE(sim.clipboard.isOpen());
}

TEST_F(StartUpTest, ClipboardHeldElsewhereLeavesNoMarkerButTheFormatIsKnown) {
  sim.clipboard.otherProgramCopiesText("held");
  sim.clipboard.holdOpenElsewhere();
  startProgram();
  EXPECT_TRUE(started);
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  // Even without a marker, the format is registered, so the monitor can check for it later.
  EXPECT_EQ(state().MarkerFormat, sim.clipboard.registerFormat("DivUrizsxx"));
  EXPECT_TRUE(edit().Timer1().enabled());
}

TEST_F(StartUpTest, FailedMarkerAllocationStillClosesTheClipboard) {
  sim.clipboard.otherProgramCopiesText("x");
  sim.clipboard.failAllocations(1);
  startProgram();
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  // The clipboard is closed again after the failed allocation.
  EXPECT_FALSE(sim.clipboard.isOpen());
}

TEST_F(StartUpTest, SecondCopyBringsTheFirstToTheFrontAndTouchesNothing) {
  startProgram();
  // Moving the first program out of the fixture keeps it running while a second one is built
  // directly.
  auto first = std::move(program);
  auto& firstWindow = static_cast<platform::sim::SimWindow&>(*first->mainWindow().window());
  // Minimised, hidden and behind another window, the first copy must be restored and brought to
  // the front by the second start.
  firstWindow.setState(WindowState::Minimized);
  firstWindow.hide();
  sim.desktop.setForeground(sim.desktop.addForeignWindow("Notepad"));
  // Changed contents prove the second start reads and writes no file.
  folder.write("DivUrizs.ini", "changed by the first copy");
  const auto before = folder.files();

  Program second(sim.platform);
  EXPECT_FALSE(second.start());
  EXPECT_EQ(firstWindow.state(), WindowState::Normal);
  EXPECT_TRUE(firstWindow.visible());
  EXPECT_EQ(sim.desktop.foreground(), firstWindow.handle());
  EXPECT_EQ(folder.files(), before);
  EXPECT_EQ(folder.read("DivUrizs.ini"), "changed by the first copy");
  EXPECT_EQ(second.mainWindow().window(), nullptr);
}

TEST_F(StartUpTest, CopyStartedWhileAnotherIsStillStartingEndsWithoutTouchingAFile) {
  // The other copy holds the folder but has no window yet (it is loading its files).
  auto other = sim.desktop.claimProgramFolder(folder.path());
  startProgram();
  EXPECT_FALSE(started);
  EXPECT_TRUE(folder.files().empty());
  EXPECT_EQ(edit().window(), nullptr);
  // Once that claim is released, a start goes ahead.
  other.reset();
  startProgram();
  EXPECT_TRUE(started);
}

TEST_F(StartUpTest, WhatAKilledRunLeftIsRepairedAndReportedOnce) {
  // A capture killed while it wrote its working file, a title file rewrite killed before
  // its rename, and a decided drop that a kill cut short.
  folder.write(store::names::kCaptureWork, "half a clip");
  folder.write("Kiptemp.dat.new", "half a title file");
  folder.write("Kiplib0.3.new", "copied clip");
  const auto step = store::EncodeStep(
      {{store::StepOperation::Kind::Move, "Kiplib0.3.new", "Kiplib0.3"}});
  folder.write(store::names::kStepJournal, step);
  folder.write("notes.new", "the user's own file");
  sim.clipboard.otherProgramCopiesText("the copy being captured");

  startProgram();
  EXPECT_EQ(folder.read("Kiplib0.3"), "copied clip");
  for (const std::string& name : {store::names::kCaptureWork, std::string("Kiptemp.dat.new"),
                                 std::string("Kiplib0.3.new"), store::names::kStepJournal})
    EXPECT_FALSE(folder.exists(name)) << name;
  EXPECT_TRUE(folder.exists("notes.new"));
  ASSERT_EQ(sim.desktop.failures().size(), 1u);
  // All the repairs are reported together, once.
  EXPECT_NE(sim.desktop.failures()[0].find("interrupted"), std::string::npos);
  // The copy whose capture was cut short is not stamped: the monitor captures it now.
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  sim.desktop.advance(1000);
  EXPECT_EQ(state().ClipCount, 1);
}

TEST_F(StartUpTest, AStagedCopyOfAnyDataFileThatAKillLeftIsRemoved) {
  namespace names = store::names;
  const std::string targets[] = {
      names::kSettings,     names::kClipTitles,     names::HotTitles(0),
      names::LibTitles(0),  names::kLibGroupNames,  names::kHotGroupNames,
      names::kStepJournal,  names::ClipSlot(3),     names::HotClip(0, 1),
      names::LibClip(0, 2)};
  startProgram();  // the data files are there: the next start rewrites none of them
  program.reset();
  for (const std::string& target : targets)
    folder.write(target + platform::kReplacementSuffix, "half written");
  startProgram();
  for (const std::string& target : targets)
    EXPECT_FALSE(folder.exists(target + platform::kReplacementSuffix)) << target;
}

// A step a killed run decided, which this start cannot finish either (a file in use): the
// first tick finishes it before anything else is stored and reads the clips again after it,
// and the copy whose capture it stored is not stamped meanwhile, so it is not lost.
struct StepLeftOver {
  // Printed in traces and by PrintTo.
  const char* name;
  int clips;  // clipboard clips before the step
  store::StepOperation::Kind placing;  // how the working file joins them
};

// With 3 clips the capture moves into free slot 3. With 9 clips every slot is full, so the slots
// rotate and the capture takes the last one.
const StepLeftOver kStepsLeftOver[] = {
    {"a capture into a free slot", 3, store::StepOperation::Kind::Move},
    {"a tenth capture, which rotates the slots", 9, store::StepOperation::Kind::Rotate},
};

// Makes gtest print a case by its name.
void PrintTo(const StepLeftOver& c, std::ostream* out) { *out << c.name; }

class StepLeftOverTest : public test::SimProgramTest,
                         public ::testing::WithParamInterface<StepLeftOver> {};

// Names each instantiation by its index.
INSTANTIATE_TEST_SUITE_P(Steps, StepLeftOverTest, ::testing::ValuesIn(kStepsLeftOver),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(StepLeftOverTest, AStepStartUpCannotFinishIsFinishedByTheFirstTickAndNothingIsLost) {
  namespace names = store::names;
  const StepLeftOver& c = GetParam();
  SCOPED_TRACE(c.name);
  OptionsRecord options;
  // ClearOption 1 keeps the clips on disk, so the start reads them instead of clearing them.
  options.ClearOption = 1;  // the clips are kept across a restart
  options.NoWelcome = 1;
  const auto settings = EncodeSettings(options, ViewerRecord{});
  folder.write(names::kSettings, std::string(settings.begin(), settings.end()));
  const std::string copy = "the interrupted copy";
  // Titles before and after the step, which the journal must bring from one to the other.
  std::array<TitleRecord, kClipSlots> before{}, after{};
  for (int i = 0; i < c.clips; ++i) {
    const std::string text = "clip " + std::to_string(i);
    store::WriteTextOnlyClip(sim.files, folder / names::ClipSlot(i), text);
    before[static_cast<std::size_t>(i)].setTitle(text);
  }
  // The capture working file holds the interrupted copy.
  store::WriteTextOnlyClip(sim.files, folder / names::kCaptureWork, copy);
  const auto beforeTitles = store::EncodeClipTitleFile(static_cast<std::int16_t>(c.clips), before);
  folder.write(names::kClipTitles, std::string(beforeTitles.begin(), beforeTitles.end()));
  int count = c.clips;
  store::StepOperation placing{c.placing, names::kCaptureWork, ""};
  after = before;
  // Rotate shifts every title down one, which drops slot 0's title. Move places the capture in
  // slot count and raises count, so with 3 clips the copy goes to slot 3 and count becomes 4.
  if (c.placing == store::StepOperation::Kind::Rotate) {
    std::copy(after.begin() + 1, after.end(), after.begin());
  } else {
    placing.second = names::ClipSlot(count++);
  }
  // The copy's title is last: slot 8 after a rotate, slot 3 after a move into a free slot.
  after[static_cast<std::size_t>(count - 1)].setTitle(copy);
  const auto afterTitles = store::EncodeClipTitleFile(static_cast<std::int16_t>(count), after);
  // The journal first places the working file and then rewrites the title file.
  const auto journal = store::EncodeStep(
      {placing,
       {store::StepOperation::Kind::Write, names::kClipTitles,
        std::string(afterTitles.begin(), afterTitles.end())}});
  folder.write(names::kStepJournal, std::string(journal.begin(), journal.end()));
  // The interrupted copy is still on the clipboard, unmarked.
  sim.clipboard.otherProgramCopiesText(copy);
  // One failing rename keeps start-up from finishing the step.
  sim.files.failRenames(1);

  startProgram();
  ASSERT_TRUE(started);
  EXPECT_EQ(sim.desktop.failures().size(), 1u);
  EXPECT_FALSE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  // Nothing else is filed over clips read before the step.
  EXPECT_ANY_THROW(
      DropClip(state(), sim.files, {ClipSet::Clipboard, 0}, {ClipSet::Hotkey, 0}, true));
  EXPECT_FALSE(folder.exists(names::HotClip(0, 0)));

  // The first tick finishes the step and removes the journal and the working file.
  sim.desktop.advance(1000);
  EXPECT_FALSE(folder.exists(names::kStepJournal));
  EXPECT_FALSE(folder.exists(names::kCaptureWork));
  std::int16_t onDisk = -1;
  std::array<TitleRecord, kClipSlots> titles{};
  // The title file's count must match the state, and each title must match both the state and the
  // title built from its slot's text.
  ASSERT_TRUE(store::ReadClipTitleFile(sim.files, folder / names::kClipTitles, onDisk, titles));
  EXPECT_EQ(onDisk, state().ClipCount);
  bool copyListed = false;
  for (int i = 0; i < onDisk; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const std::string& title = titles[static_cast<std::size_t>(i)].Title;
    EXPECT_EQ(title, state().ClipTitles[static_cast<std::size_t>(i)].Title);
    EXPECT_EQ(title, MakeTitle(store::ReadClipText(sim.files, folder / names::ClipSlot(i)).text));
    copyListed = copyListed || title.starts_with(copy);
  }
  EXPECT_TRUE(copyListed);
  // Stamped once stored again.
  EXPECT_TRUE(sim.clipboard.bytesOf("DivUrizsxx").has_value());
  // After the tick, filing works again and copies the title across.
  DropClip(state(), sim.files, {ClipSet::Clipboard, 0}, {ClipSet::Hotkey, 0}, true);
  EXPECT_EQ(state().HotTitles[0].Title, state().ClipTitles[0].Title);
}

TEST_F(StartUpTest, UnwritableFolderIsReportedAndTheProgramStillStarts) {
  // Creating any file whose name starts with "Kip" fails.
  sim.files.failCreatesOf("Kip");
  startProgram();
  EXPECT_TRUE(started);
  EXPECT_TRUE(window().visible());
  EXPECT_FALSE(sim.desktop.failures().empty());
  EXPECT_TRUE(edit().Timer1().enabled());
}

TEST_F(StartUpTest, SettingsOfAPreviousRunAreUsedButTheWindowStartsAtTheCorner) {
  OptionsRecord options;
  options.LibPage = 2;
  ViewerRecord viewer;
  viewer.HotPage = 4;
  // A settings file from a previous run with library group 2 and hotkey group 4.
  folder.write("DivUrizs.ini", EncodeSettings(options, viewer));
  startProgram();
  EXPECT_EQ(state().viewer.HotPage, 4);
  EXPECT_EQ(state().HotFilePrefix, "Kiphot4.");
  EXPECT_EQ(state().LibIndexName, "Kiplib2.dat");
  // Only the current group's title file is created.
  EXPECT_TRUE(folder.exists("KipHot4.dat"));
  EXPECT_FALSE(folder.exists("KipHot0.dat"));
  // The saved viewer values do not place the main window.
  EXPECT_EQ(window().leftTwips(), 0);
  EXPECT_EQ(window().topTwips(), 0);
}

class ShutdownTest : public test::SimProgramTest {};

TEST_F(ShutdownTest, CloseBoxMinimisesAndTheProgramKeepsRunning) {
  startProgram();
  // The close box minimises the window and requests no quit.
  EXPECT_TRUE(window().clickCloseBox());
  EXPECT_EQ(window().state(), WindowState::Minimized);
  EXPECT_FALSE(sim.desktop.quitRequested());
  EXPECT_TRUE(edit().Timer1().enabled());
}

TEST_F(ShutdownTest, CloseBoxWhileTheViewerEditsBeepsAndStays) {
  startProgram();
  // While the viewer is pasting, both the close box and Minimize beep and leave the window as it
  // is.
  state().PasteIntoViewer = 1;
  EXPECT_TRUE(window().clickCloseBox());
  EXPECT_EQ(window().state(), WindowState::Normal);
  EXPECT_EQ(sim.desktop.beeps(), 1);
  edit().Minimize_Click();
  EXPECT_EQ(window().state(), WindowState::Normal);
  EXPECT_EQ(sim.desktop.beeps(), 2);
}

TEST_F(ShutdownTest, OtherClosesAndUnloadEndTheProgramWithoutWriting) {
  startProgram();
  const auto before = folder.read("DivUrizs.ini");
  // A close from elsewhere is not refused and ends the program.
  EXPECT_FALSE(window().closeFromElsewhere());
  EXPECT_TRUE(sim.desktop.quitRequested());

  startProgram();
  edit().unload_Click();
  EXPECT_TRUE(sim.desktop.quitRequested());
  // Neither way out rewrites the settings file.
  EXPECT_EQ(folder.read("DivUrizs.ini"), before);
}

}  // namespace
}  // namespace kip

namespace kip {
namespace {

class ClipsAcrossARestartTest : public test::SimProgramTest {};

// The default settings clear the clips at start, so none of the previous run's slot files remain.
TEST_F(ClipsAcrossARestartTest, InTheDefaultModeThePreviousRunsClipsAreGoneAndCtrl2PastesNothing) {
  startProgram();
  for (const char* text : {"first", "second"}) sim.clipboard.otherProgramCopiesText(text);
  ASSERT_EQ(state().ClipCount, 2);
  sim.clipboard.otherProgramCopiesText("the user's text");
  program.reset();
  sim.clipboard.otherProgramCopiesText("copied while the program was away");
  startProgram();
  EXPECT_EQ(state().ClipCount, 0);
  for (int slot = 0; slot < kClipSlots; ++slot) EXPECT_FALSE(folder.exists(store::names::ClipSlot(slot)));
  const auto notepad = sim.desktop.addForeignWindow("Untitled - Notepad");
  sim.desktop.setForeground(notepad);
  // Ctrl+2 is not consumed, nothing is pasted into the foreground window, and the clipboard keeps
  // what was copied while the program was away.
  EXPECT_FALSE(sim.hooks.press(platform::kMaskCtrl, '2'));
  sim.desktop.advance(1000);
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  EXPECT_EQ(sim.clipboard.getText(), "copied while the program was away");
}

}  // namespace
}  // namespace kip
