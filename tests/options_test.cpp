// The options dialog: what it shows at opening, and each choice taking effect and being
// saved the moment it is clicked.
#include <gtest/gtest.h>

#include "core/settings_file.h"
#include "support/program_windows_fixture.h"

namespace kip {
namespace {

using platform::Control;
using platform::Form;

// A user clicks an option button: it becomes the selected one, then Click.
void Choose(Control& option) {
  // The value is set before Click, so the Click handler already sees this button selected.
  option.userSetValue(1);
  option.click();
}

class OptionsDialog : public test::ProgramWindowsTest {
 protected:
  // Opens the dialog from the main window; `act` runs while it is up.
  void withOptions(const std::function<void(Form&)>& act) {
    // Modal windows other than Options are ignored. dialog is set only while act runs.
    onModal([&](platform::sim::SimWindow& w) {
      if (w.attachedForm()->name() != "Options") return;
      dialog = &w;
      act(*w.attachedForm());
      dialog = nullptr;
    });
    // The click opens the dialog modally, and act runs inside it. The callback is then cleared so
    // later modal windows are left alone.
    test::Click(control("Optionbutton"));
    onModal(nullptr);
  }
  // Lists the checked option buttons and check boxes as "name(index) caption". As the expectations
  // show, a control outside an array reports index -1.
  std::vector<std::string> selected(Form& f) {
    std::vector<std::string> on;
    for (const auto& c : f.controls())
      if ((c->kind() == platform::ControlKind::OptionButton ||
           c->kind() == platform::ControlKind::CheckBox) &&
          c->value() == 1)
        on.push_back(c->name() + "(" + std::to_string(c->index()) + ") " + c->caption());
    return on;
  }
  // A slice of the saved settings file. substr throws if the offset lies past its end.
  std::string settingsBytes(std::size_t offset, std::size_t size) {
    return folder.read("DivUrizs.ini").substr(offset, size);
  }
  platform::sim::SimWindow* dialog = nullptr;
};

TEST_F(OptionsDialog, OpensOnTheDefaultsCentredOnTheMainWindow) {
  window().move(600, 300);
  withOptions([&](Form& f) {
    EXPECT_EQ(selected(f), (std::vector<std::string>{
                               "ShowIconcheck(-1) Show in taskbar when minimized",
                               "Clipboardcolor(3) Yellow",
                               "hotcolor(2) Blue",
                               "libcolor(1) Green",
                               "keysoption(2) Either Shift+Ins or Ctrl+V",
                               "HelpOption(1) On",
                               "Clearoption(0) Clears for each new batch of clips.",
                           }));
    EXPECT_TRUE(f.control("holdfocus").hasFocus());
    // The dialog sits 800 twips right of the main window's left edge. Its top centres it
    // vertically: 300 plus half the height difference.
    EXPECT_EQ(dialog->leftTwips(), 600 + 800);
    EXPECT_EQ(dialog->topTwips(),
              300 + (window().outerHeightTwips() - dialog->outerHeightTwips()) / 2);
    EXPECT_EQ(dialog->kind, platform::WindowKind::Dialog);
    // The dialog is owned by the edit window's handle, not by some other window.
    EXPECT_EQ(dialog->owner, edit().handle());
  });
}

TEST_F(OptionsDialog, StoredValuesNoOptionHasLeaveTheirRowEmpty) {
  // A colour and a keys value that match no button leave their rows empty, and the dialog leaves
  // both values untouched.
  state().options.HotColour = 0x123456;
  state().options.KeysOption = 7;  // only a damaged file holds this
  state().options.PopupHelp = 0;
  state().options.ClearOption = 1;
  state().options.BoldTitles = 1;
  state().options.ShowIcon = 0;
  withOptions([&](Form& f) {
    EXPECT_EQ(selected(f), (std::vector<std::string>{
                               "Clipboardcolor(3) Yellow",
                               "libcolor(1) Green",
                               "HelpOption(0) Off",
                               "Clearoption(1) Clears only on Ctrl + 0  (zero)",
                               "boldcheck(-1) Show clip names in bold.",
                           }));
  });
  EXPECT_EQ(state().options.HotColour, 0x123456u);
  EXPECT_EQ(state().options.KeysOption, 7);
}

TEST_F(OptionsDialog, AColourIsStoredSavedAndPaintedBeforeTheDialogCloses) {
  withOptions([&](Form& f) {
    // Choosing White stores 0xFFFFFF, writes it at offset 4 as the little-endian bytes FF FF FF 00
    // and repaints altclips, all before the dialog closes.
    Choose(f.control("hotcolor", 2));  // already Blue: stays so
    Choose(f.control("hotcolor", 0));  // White
    EXPECT_EQ(state().options.HotColour, 0xFFFFFFu);
    EXPECT_EQ(settingsBytes(4, 4), std::string("\xFF\xFF\xFF\0", 4));
    EXPECT_EQ(control("altclips", 0).backColour(), 0xFFFFFFu);
    Choose(f.control("hotcolor", 2));
    // Blue is saved as 00 FF FF 00, which is 0xFFFF00 read little-endian. Every altclips control
    // is repainted, up to index 22.
    EXPECT_EQ(settingsBytes(4, 4), std::string("\0\xFF\xFF\0", 4));
    EXPECT_EQ(control("altclips", 22).backColour(), 0xFFFF00u);
    // Selecting Blue deselects White in the same group.
    EXPECT_EQ(f.control("hotcolor", 0).value(), 0);
    Choose(f.control("libcolor", 3));
    Choose(f.control("Clipboardcolor", 1));
    // libcolor 3 paints LibClips 0xFFFF, and Clipboardcolor 1 paints ctrlclips 0xFF00.
    EXPECT_EQ(control("LibClips", 0).backColour(), 0xFFFFu);
    EXPECT_EQ(control("ctrlclips", 0).backColour(), 0xFF00u);
    EXPECT_TRUE(f.control("holdfocus").hasFocus());
  });
}

TEST_F(OptionsDialog, EachOtherChoiceTakesEffectAtOnce) {
  using platform::MakeHookKey;
  const auto shiftIns = MakeHookKey(platform::kMaskShift, 0x2D);
  const auto ctrlV = MakeHookKey(platform::kMaskCtrl, 'V');
  withOptions([&](Form& f) {
    // The keyboard hook stays suspended for as long as the dialog is open.
    EXPECT_EQ(sim.hooks.hookMode(), 0);
    // KeysOption 1 drops Shift+Ins from the watched keys but keeps Ctrl+V, and the hook stays
    // suspended.
    Choose(f.control("keysoption", 1));
    EXPECT_EQ(state().options.KeysOption, 1);
    EXPECT_FALSE(sim.hooks.isWatched(shiftIns));
    EXPECT_TRUE(sim.hooks.isWatched(ctrlV));
    EXPECT_EQ(sim.hooks.hookMode(), 0);

    Choose(f.control("HelpOption", 0));
    EXPECT_EQ(state().options.PopupHelp, 0);
    // Help off blanks the tooltips; turning it back on restores them and saves 1 as a 16-bit value
    // at offset 18.
    EXPECT_EQ(control("altclips", 3).toolTip(), "");
    Choose(f.control("HelpOption", 1));
    EXPECT_EQ(settingsBytes(18, 2), std::string("\1\0", 2));
    EXPECT_NE(control("altclips", 3).toolTip(), "");

    test::Tick(f.control("boldcheck"));
    EXPECT_EQ(state().options.BoldTitles, 1);
    EXPECT_TRUE(control("LibClips", 4).bold());
    test::Tick(f.control("ShowIconcheck"));
    EXPECT_EQ(state().options.ShowIcon, 0);
    Choose(f.control("Clearoption", 1));
    EXPECT_EQ(state().options.ClearOption, 1);
    // The whole stretch from offset 14 is compared, so a stray write to a neighbouring field also
    // fails the test.
    EXPECT_EQ(settingsBytes(14, 12), std::string("\1\0\0\0\1\0\0\0\1\0\1\0", 12));
  });
  EXPECT_EQ(sim.hooks.hookMode(), 2);
  // Shift+Insert now reaches the application; Ctrl+V brings up the main window.
  window().setState(platform::WindowState::Minimized);
  // press returns true when the key passes through to the application, so Shift+Insert leaves the
  // window minimised.
  EXPECT_TRUE(sim.hooks.press(platform::kMaskShift, 0x2D));
  EXPECT_EQ(window().state(), platform::WindowState::Minimized);
  EXPECT_FALSE(sim.hooks.press(platform::kMaskCtrl, 'V'));
  EXPECT_EQ(window().state(), platform::WindowState::Normal);
}

TEST_F(OptionsDialog, EscClosesOnItsReleaseAndEveryChoiceStays) {
  bool stillOpenAfterDown = false;
  withOptions([&](Form& f) {
    Choose(f.control("libcolor", 0));
    // Esc (27) going down and being pressed leaves the dialog open; only its release closes it.
    EXPECT_EQ(f.keyDown(27, 0), 0);
    EXPECT_EQ(f.keyPress(27), 0);
    stillOpenAfterDown = !dialog->destroyed();
    f.keyUp(27, 0);
    EXPECT_TRUE(dialog->destroyed());
  });
  EXPECT_TRUE(stillOpenAfterDown);
  EXPECT_EQ(state().options.LibColour, 0xFFFFFFu);
  // After closing, focus returns to holdfocus on the main window.
  EXPECT_TRUE(control("holdfocus").hasFocus());
  // And OK closes it too.
  withOptions([&](Form& f) {
    test::Click(f.control("OK"));
    EXPECT_TRUE(dialog->destroyed());
  });
}

TEST_F(OptionsDialog, AChoiceSurvivesARestart) {
  withOptions([&](Form& f) { Choose(f.control("Clipboardcolor", 0)); });
  // Starting again reads the saved settings, so the chosen colour is both stored and painted.
  startProgram();
  EXPECT_EQ(state().options.ClipColour, 0xFFFFFFu);
  EXPECT_EQ(control("ctrlclips", 0).backColour(), 0xFFFFFFu);
}

}  // namespace
}  // namespace kip
