// The main window: its fixed size, the command column and its refusal while the viewer is
// open, colours and tool tips, and what a click on each kind of clip button does.
#include <gtest/gtest.h>

#include "clipboard/paste_queue.h"
#include "support/main_window_fixture.h"

namespace kip {
namespace {

using platform::WindowState;
using test::Click;
using test::Key;
using test::RightClick;

class MainWindowCommands : public test::MainWindowTest {};

TEST_F(MainWindowCommands, AnyResizeInTheNormalStateSnapsBack) {
  const int width = window().outerWidthTwips(), height = window().outerHeightTwips();
  window().dragBorderTo(width + 900, height - 1200);
  EXPECT_EQ(window().outerWidthTwips(), width);
  EXPECT_EQ(window().outerHeightTwips(), height);
  // Minimised, the focus holder's painting marks the keyboard cursor instead.
  window().setState(WindowState::Minimized);
  EXPECT_EQ(control("ctrlclips", 0).backColour(), 0x0000FFu);
}

TEST_F(MainWindowCommands, WhileTheViewerIsOpenEveryCommandButtonBeepsAndRefuses) {
  state().PasteIntoViewer = 1;
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"Minimize", [&] { Click(control("Minimize")); }},
      {"Help", [&] { Click(control("Helpbutton")); }},
      {"About", [&] { Click(control("aboutbtn")); }},
      {"User Options", [&] { Click(control("Optionbutton")); }},
      {"close box", [&] { EXPECT_TRUE(window().clickCloseBox()); }},
  };
  int beeps = sim.desktop.beeps();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(sim.desktop.beeps(), ++beeps);
    EXPECT_EQ(windows.viewerSaveFocused, beeps);
    EXPECT_EQ(window().state(), WindowState::Normal);
  }
  EXPECT_EQ(windows.aboutShown + windows.optionsShown, 0);
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  // Unload is not guarded: it ends the program.
  Click(control("unload"));
  EXPECT_TRUE(sim.desktop.quitRequested());
}

TEST_F(MainWindowCommands, TheCommandButtonsOpenTheirWindowsAndGiveTheFocusBack) {
  Click(control("Helpbutton"));
  ASSERT_EQ(sim.desktop.sentKeys().size(), 1u);
  EXPECT_EQ(sim.desktop.sentKeys()[0].key, "F1");
  EXPECT_EQ(sim.desktop.sentKeys()[0].target, edit().handle());
  EXPECT_TRUE(control("holdfocus").hasFocus());

  // No hotkey acts while the options are edited; afterwards they do again.
  std::int16_t modeInside = -1;
  windows.whileOptions = [&] { modeInside = sim.hooks.hookMode(); };
  Click(control("Optionbutton"));
  EXPECT_EQ(modeInside, 0);
  EXPECT_EQ(sim.hooks.hookMode(), 2);

  // The Enter that closes the about box does not act on the main window when it goes up.
  copy("one");
  Click(control("aboutbtn"));
  EXPECT_EQ(windows.aboutShown, 1);
  Key(form(), '1');
  EXPECT_FALSE(edit().Hotkeytimer().enabled());
  Key(form(), '1');
  EXPECT_TRUE(edit().Hotkeytimer().enabled());

  Click(control("Minimize"));
  EXPECT_EQ(window().state(), WindowState::Minimized);
  window().setState(WindowState::Normal);
  EXPECT_TRUE(window().clickCloseBox());  // only minimises
  EXPECT_EQ(window().state(), WindowState::Minimized);
  EXPECT_FALSE(sim.desktop.quitRequested());
}

TEST_F(MainWindowCommands, ColoursAndBoldComeFromTheOptionsButTheLabelsStayBold) {
  auto& o = state().options;
  o.ClipColour = 0xFFFFFF;  // "White"
  o.LibColour = 0xFFFF00;   // "Blue" is aqua on the screen
  o.HotColour = 0x00FF00;
  o.BoldTitles = 0;
  edit().ApplyClipColours();
  EXPECT_EQ(control("ctrlclips", 4).backColour(), 0xFFFFFFu);
  EXPECT_EQ(control("Label1", 4).backColour(), 0xFFFFFFu);
  EXPECT_EQ(control("LibClips", 11).backColour(), 0xFFFF00u);
  EXPECT_EQ(control("altclips", 22).backColour(), 0x00FF00u);
  EXPECT_EQ(control("hotkey", 22).backColour(), 0x00FF00u);
  EXPECT_FALSE(control("ctrlclips", 0).bold());
  EXPECT_FALSE(control("LibClips", 0).bold());
  EXPECT_TRUE(control("Label1", 0).bold());
  EXPECT_TRUE(control("hotkey", 0).bold());
  o.BoldTitles = 1;
  edit().ApplyClipColours();
  EXPECT_TRUE(control("altclips", 3).bold());
}

TEST_F(MainWindowCommands, PopupHelpSetsExactlyTheTipsAndClearsThemAll) {
  // Start-up set them (PopupHelp is -1 by default).
  const std::pair<std::pair<const char*, int>, const char*> tips[] = {
      {{"Label1", 0}, " Hotkey = Ctrl+1 "},
      {{"Label1", 8}, " Hotkey = Ctrl+9 "},
      {{"ctrlclips", 3}, " Click to Paste - Drag to save "},
      {{"HotCheck", 2}, " Connect to HotKeys Alt+C "},
      {{"hotkey", 9}, " Type this letter to paste "},
      {{"altclips", 22}, " Click to Paste - Drag to move - Right click Edit/change title "},
      {{"LibClips", 0}, " Click to Paste - Drag to move - Right click Edit/Change title "},
  };
  for (const auto& [c, tip] : tips) EXPECT_EQ(control(c.first, c.second).toolTip(), tip);
  edit().ApplyPopupHelp(0);
  for (const auto& c : form().controls()) EXPECT_EQ(c->toolTip(), "") << c->name();
  edit().ApplyPopupHelp(-1);
  for (const auto& [c, tip] : tips) EXPECT_EQ(control(c.first, c.second).toolTip(), tip);
}

class ClipButtonClicks : public test::MainWindowTest {};

TEST_F(ClipButtonClicks, OnlyFilledClipboardSlotsReactToEitherButton) {
  copy("one");
  copy("two");
  copy("three");
  Click(control("ctrlclips", 5));
  RightClick(control("ctrlclips", 5));
  EXPECT_FALSE(edit().Hotkeytimer().enabled());
  EXPECT_EQ(windows.viewersShown, 0);

  Click(control("ctrlclips", 1));
  EXPECT_EQ(sim.clipboard.getText(), "two");
  EXPECT_TRUE(edit().Hotkeytimer().enabled());
  EXPECT_EQ(form().mousePointer(), platform::MousePointer::Hourglass);
  sim.desktop.advance(100);  // the paste
  EXPECT_EQ(form().mousePointer(), platform::MousePointer::Default);
  EXPECT_EQ(sim.desktop.sentKeys().back().key, "Shift+Insert");
}

TEST_F(ClipButtonClicks, AClickWhosePasteIsDroppedWhileWaitingForACaptureLeavesNoHourglass) {
  copy("one");
  sim.background.hold();  // the next copy's capture is held up by its owner
  sim.clipboard.otherProgramCopiesText("two");
  Click(control("ctrlclips", 0));
  EXPECT_EQ(form().mousePointer(), platform::MousePointer::Hourglass);
  sim.desktop.advance(kPasteMomentMs + 1);
  sim.background.release();  // the capture ends; the waiting paste's moment has passed
  sim.desktop.advance(200);
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  EXPECT_EQ(form().mousePointer(), platform::MousePointer::Default);
}

TEST_F(ClipButtonClicks, ARightClickOpensTheViewerForTheSlotEvenAnEmptyOne) {
  putLibClip(4, "library four");
  state().options.LibPage = 0;
  control("Hotpagename").setText("My keys");
  windows.viewerHandle = 0x5151;

  struct Case {
    const char* button;
    int index;
    std::int16_t kind;
  } cases[] = {{"altclips", 6, 2}, {"LibClips", 4, 3}, {"LibClips", 7, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + std::to_string(c.index));
    state().PasteIntoViewer = 0;
    RightClick(control(c.button, c.index));
    EXPECT_EQ(state().EditKind, c.kind);
    EXPECT_EQ(state().EditIndex, c.index);
    EXPECT_EQ(state().PasteIntoViewer, 1);
    EXPECT_EQ(state().SkipNextKeyUp, 1);
    EXPECT_EQ(edit().LastButton, 1);
  }
  EXPECT_EQ(windows.viewersShown, 3);
  state().PasteIntoViewer = 0;
  RightClick(control("altclips", 6));
  EXPECT_EQ(state().EditPage, state().viewer.HotPage);
  EXPECT_EQ(state().EditGroupName, store::FixedTitle("My keys"));
  // A left click on an empty slot does nothing.
  Click(control("altclips", 0));
  EXPECT_FALSE(edit().Hotkeytimer().enabled());
}

TEST_F(ClipButtonClicks, WhileTheViewerIsOpenARightClickDoesNothingAndALeftClickStillPastes) {
  copy("one");
  putHotClip(2, "hot C");
  RightClick(control("altclips", 2));
  ASSERT_EQ(windows.viewersShown, 1);
  RightClick(control("altclips", 5));
  RightClick(control("ctrlclips", 0));
  EXPECT_EQ(windows.viewersShown, 1);
  Click(control("ctrlclips", 0));
  EXPECT_TRUE(edit().Hotkeytimer().enabled());
  sim.desktop.advance(100);
  ASSERT_EQ(windows.viewerInserts.size(), 1u);  // the paste goes into the viewer
}

}  // namespace
}  // namespace kip

namespace kip {
namespace {

// New copies that cannot be stored are shown in the window until storing works again.
class FailureNotice : public test::MainWindowTest {};

TEST_F(FailureNotice, ADiskThatCannotTakeACopyIsShownUntilACopyIsStoredAgain) {
  auto& notice = control("FailureNotice");
  EXPECT_FALSE(notice.visible());
  sim.files.failWritesAfter(0);
  copy("lost for now");
  EXPECT_TRUE(notice.visible());
  EXPECT_NE(notice.toolTip().find("capturing the clipboard"), std::string::npos);
  sim.files.heal();
  copy("stored");
  EXPECT_FALSE(notice.visible());
  EXPECT_EQ(notice.toolTip(), "");
}

}  // namespace
}  // namespace kip
