// The main window's own keys: the keyboard cursor over the 44 clip buttons, Enter, digits,
// letters and Esc.
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "support/main_window_fixture.h"

namespace kip {
namespace {

using test::Key;

using platform::kVkDown;
using platform::kVkEscape;
using platform::kVkLeft;
using platform::kVkReturn;
using platform::kVkRight;
using platform::kVkUp;

class WindowKeys : public test::MainWindowTest {};

TEST_F(WindowKeys, ArrowsMoveTheRedCursorRoundAllFortyFourButtons) {
  struct Step {
    int key;
    int cursor;
    const char* button;
    int index;
  } steps[] = {
      {kVkUp, 43, "altclips", 22},   // up from the first clipboard clip: the last hotkey clip
      {kVkDown, 0, "ctrlclips", 0},  // down from 43 wraps to 0
      {kVkDown, 1, "ctrlclips", 1},
      {kVkRight, 21, "altclips", 0},  // right: always the hotkey clip of letter A
      {kVkUp, 20, "LibClips", 11},    // the library comes between clipboard and hotkeys
      {kVkLeft, 0, "ctrlclips", 0},
  };
  int previous = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.cursor);
    Key(form(), s.key);
    EXPECT_EQ(edit().CursorIndex, s.cursor);
    EXPECT_EQ(edit().PrevCursorIndex, previous);
    EXPECT_EQ(control(s.button, s.index).backColour(), 0x0000FFu);
    previous = s.cursor;
  }
  // The buttons left behind have their set's colour again.
  EXPECT_EQ(control("altclips", 22).backColour(), state().options.HotColour);
  EXPECT_EQ(control("LibClips", 11).backColour(), state().options.LibColour);
  EXPECT_EQ(control("ctrlclips", 1).backColour(), state().options.ClipColour);
}

TEST_F(WindowKeys, EnterDigitsAndLettersPasteAndEscMinimises) {
  copy("one");
  copy("two");
  putHotClip(2, "letter C");
  Key(form(), '2');
  EXPECT_EQ(sim.clipboard.getText(), "two");
  sim.desktop.advance(100);
  window().setState(platform::WindowState::Normal);

  Key(form(), 'C');
  EXPECT_TRUE(edit().Hotkeytimer().enabled());
  sim.desktop.advance(100);

  // Enter pastes the clip under the cursor: here the hotkey clip of letter C.
  Key(form(), kVkRight);
  Key(form(), kVkDown);
  Key(form(), kVkDown);
  Key(form(), kVkReturn);
  EXPECT_TRUE(edit().Hotkeytimer().enabled());
  sim.desktop.advance(100);

  window().setState(platform::WindowState::Normal);
  Key(form(), kVkEscape);
  EXPECT_EQ(window().state(), platform::WindowState::Minimized);
}

TEST_F(WindowKeys, EnterAndEscNeverReachAControlAndArrowsLeaveAnOpenListAlone) {
  EXPECT_EQ(form().keyDown(kVkReturn, 0), 0);
  EXPECT_EQ(form().keyPress(kVkEscape), 0);
  test::Click(control("Pagebutton"));
  Key(form(), kVkDown);
  EXPECT_EQ(edit().CursorIndex, 0);
}

}  // namespace
}  // namespace kip
