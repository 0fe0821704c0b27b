// The welcome window at first start, the multi-format warning over the viewer, and the
// about box.
#include <gtest/gtest.h>

#include "support/program_windows_fixture.h"

namespace kip {
namespace {

using platform::sim::SimWindow;

// Replaces the base fixture's SetUp without calling it, so nothing runs before the test body and
// each test starts the program through startWith.
class Dialogs : public test::ProgramWindowsTest {
 protected:
  void SetUp() override {}  // each test starts the program itself
  // Starts the program; `act` gets the welcome window if it is shown.
  int startWith(const std::function<void(platform::Form&)>& act) {
    // Counts only modal windows whose form is named "Welcome". Any other modal window shown during
    // the start passes through the hook untouched.
    int shown = 0;
    // The hook captures `shown` and `act` by reference, so it may only stay installed while this
    // call is running.
    onModal([&](SimWindow& w) {
      if (w.attachedForm()->name() != "Welcome") return;
      ++shown;
      // Recorded before `act` runs, so the callback can read the welcome window's position through
      // the fixture.
      welcome = &w;
      act(*w.attachedForm());
    });
    // Assigning a new Program destroys the previous instance first. A second call therefore starts
    // afresh over the same simulated platform and reads whatever the first run saved.
    program = std::make_unique<Program>(sim.platform);
    started = program->start();
    // Removes the hook before returning. Otherwise a later modal window would reach a lambda whose
    // captured locals no longer exist.
    onModal(nullptr);
    return shown;
  }
  // Null until a welcome window is shown. After that it keeps pointing at the last one, even once
  // that window is destroyed.
  SimWindow* welcome = nullptr;
};

// The tick is checked on disk while the dialog is still open. It must already be written before OK
// is clicked.
TEST_F(Dialogs, FirstStartShowsWelcomeAndItsTickIsSavedAtOnce) {
  EXPECT_EQ(startWith([&](platform::Form& f) {
              EXPECT_TRUE(f.control("OK").hasFocus());
              EXPECT_EQ(f.control("Check1").value(), 0);
              // Centred on the screen, before the main window is shown.
              EXPECT_EQ(welcome->leftTwips(),
                        (sim.desktop.widthTwips() - welcome->outerWidthTwips()) / 2);
              EXPECT_FALSE(window().visible());
              test::Tick(f.control("Check1"));
              // The two bytes at offset 20 of DivUrizs.ini change to 1 and 0 as soon as the box is
              // ticked.
              EXPECT_EQ(folder.read("DivUrizs.ini").substr(20, 2), std::string("\1\0", 2));
              test::Click(f.control("OK"));
              EXPECT_TRUE(welcome->destroyed());
            }),
            1);
  EXPECT_TRUE(window().visible());
  // The second start reads the saved tick and skips the welcome window, so the hook never fires
  // and the count is 0.
  EXPECT_EQ(startWith([](platform::Form&) {}), 0);
}

// Each tick rewrites the file. Two ticks leave the bytes back at 0 and 0, so the next start shows
// the welcome window once more.
TEST_F(Dialogs, ATickTakenBackBeforeOkShowsWelcomeAgain) {
  startWith([&](platform::Form& f) {
    test::Tick(f.control("Check1"));
    test::Tick(f.control("Check1"));
    EXPECT_EQ(folder.read("DivUrizs.ini").substr(20, 2), std::string("\0\0", 2));
    test::Click(f.control("OK"));
  });
  EXPECT_EQ(startWith([](platform::Form& f) { test::Click(f.control("OK")); }), 1);
}

TEST_F(Dialogs, TheWarningSitsOverTheViewerBeepsOnceAndClosesOnEnter) {
  startWith([](platform::Form& f) { test::Click(f.control("OK")); });
  state().HotTitles[0].setTitle("Rich");
  folder.write(hotFile(0), test::Bytes().i32(-1).i32(2).i32(8).i32(0).i32(3).text("dib")
                               .i32(1).i32(0).i32(3).text(std::string("Hi\0", 3)).str());
  // Tells the editor the hotkey group changed, so slot 0 picks up the title and file written just
  // above.
  edit().hotGroupChanged();
  test::RightClick(control("altclips", 0));
  // The viewer is opened by the right-click on slot 0. Its position and handle are the reference
  // for the warning's placement and owner.
  SimWindow& viewer = viewerWindow();
  int shown = 0;
  onModal([&](SimWindow& w) {
    ASSERT_EQ(w.attachedForm()->name(), "warn");
    ++shown;
    platform::Form& f = *w.attachedForm();
    // The warning sits at a fixed offset of 90 twips across and 550 twips down from the viewer's
    // corner.
    EXPECT_EQ(w.leftTwips(), viewer.leftTwips() + 90);
    EXPECT_EQ(w.topTwips(), viewer.topTwips() + 550);
    EXPECT_EQ(w.owner, viewer.handle());
    EXPECT_EQ(sim.desktop.madeTopmost().back(), w.handle());
    // Sampled after the warning was shown, so the check below counts only the beep from
    // reactivation.
    const int beeps = sim.desktop.beeps();
    // Esc does nothing: there is no cancel button.
    test::Key(f, 27);
    EXPECT_FALSE(w.destroyed());
    // Activated again, it comes to the top again with a beep.
    w.activate();  // the showing itself
    w.activate();
    EXPECT_EQ(sim.desktop.beeps(), beeps + 1);
    test::Click(f.control("Command1"));  // Enter on the button
    EXPECT_TRUE(w.destroyed());
  });
  // The warning is modal and appears while Text1 takes the focus, so the whole hook runs inside
  // setFocus.
  const int beeps = sim.desktop.beeps();
  view("Text1", 0).setFocus();
  EXPECT_EQ(shown, 1);
  // Two beeps: one when the warning is shown and one for the second activation inside the hook.
  EXPECT_EQ(sim.desktop.beeps(), beeps + 2);
  view("title").setFocus();
  view("Text1", 0).setFocus();
  // Moving the focus away and back does not show the warning a second time.
  EXPECT_EQ(shown, 1);
}

TEST_F(Dialogs, TheAboutBoxShowsTheVersionAndClosesOnEsc) {
  startWith([](platform::Form& f) { test::Click(f.control("OK")); });
  // Puts the main window at a known origin, so the centring can be checked. For example, left =
  // 1200 + (main width - box width) / 2.
  window().move(1200, 900);
  int shown = 0;
  onModal([&](SimWindow& w) {
    ++shown;
    platform::Form& f = *w.attachedForm();
    EXPECT_EQ(w.caption(), " About Kipstash");
    EXPECT_EQ(f.control("Label2").caption(), "Version 2.11");
    EXPECT_EQ(w.leftTwips(), 1200 + (window().outerWidthTwips() - w.outerWidthTwips()) / 2);
    EXPECT_EQ(w.topTwips(), 900 + (window().outerHeightTwips() - w.outerHeightTwips()) / 2);
    EXPECT_TRUE(f.control("OK").hasFocus());
    // keyPress returns 0 because the box consumes Esc and closes itself.
    EXPECT_EQ(f.keyPress(27), 0);
    EXPECT_TRUE(w.destroyed());
  });
  test::Click(control("aboutbtn"));
  EXPECT_EQ(shown, 1);
  // The main window is left with its next key-up marked to be skipped.
  EXPECT_EQ(state().SkipNextKeyUp, 1);
}

// As the viewer's size menu (viewer_test.cpp): 100 %, 175 % and 200 %.
TEST_F(Dialogs, TheAboutBoxIsCentredOnTheMainWindowAtEveryScaling) {
  startWith([](platform::Form& f) { test::Click(f.control("OK")); });
  window().move(1200, 720);
  for (const int dpi : {96, 168, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    // Each pass changes the screen's dots per inch, while the main window stays at the same twip
    // position.
    sim.desktop.setScreen(2560, 1440, dpi);
    int shown = 0;
    onModal([&](SimWindow& w) {
      ++shown;
      EXPECT_EQ(w.leftTwips(), 1200 + (window().outerWidthTwips() - w.outerWidthTwips()) / 2);
      EXPECT_EQ(w.topTwips(), 720 + (window().outerHeightTwips() - w.outerHeightTwips()) / 2);
      // Closing the box from inside the hook lets the click return, so the next scaling can be
      // tried.
      w.close();
    });
    test::Click(control("aboutbtn"));
    EXPECT_EQ(shown, 1);
  }
}

}  // namespace
}  // namespace kip
