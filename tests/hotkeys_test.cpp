// The system-wide hotkeys: which keys are watched, and what each watched key does when the
// user types it in another application (through the simulated hooks).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clipboard/paste_queue.h"
#include "clipboard/restore.h"
#include "core/app_state.h"
#include "core/context.h"
#include "hooks/keyboard_hotkeys.h"
#include "platform/sim/sim_platform.h"
#include "store/file_names.h"
#include "support/fake_main_window.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

namespace names = store::names;
using platform::HookKey;
using platform::kMaskAlt;
using platform::kMaskCtrl;
using platform::kMaskShift;
using platform::MakeHookKey;
using test::Bytes;

// Key codes for the number row, the keypad and the plus and minus keys that the tests press.
constexpr std::uint16_t kInsert = 0x2D, kNumpad0 = 0x60, kNumpadMinus = 0x6D, kMinus = 0xBD,
                        kPlus = 0xBB, kNumpadPlus = 0x6B;
constexpr HookKey kShiftInsert = MakeHookKey(kMaskShift, kInsert);
constexpr HookKey kCtrlV = MakeHookKey(kMaskCtrl, 'V');

// Every key the Ctrl clip bank watches: Ctrl with 0–9 on both the number row and the keypad, and
// Ctrl with either minus, 22 keys in all. Each group-load case expects this set plus its own
// extras.
std::set<HookKey> CtrlClipKeys() {
  std::set<HookKey> keys;
  for (std::uint16_t j = 0; j < 10; ++j) {
    keys.insert(MakeHookKey(kMaskCtrl, static_cast<std::uint16_t>('0' + j)));
    keys.insert(MakeHookKey(kMaskCtrl, static_cast<std::uint16_t>(kNumpad0 + j)));
  }
  keys.insert(MakeHookKey(kMaskCtrl, kMinus));
  keys.insert(MakeHookKey(kMaskCtrl, kNumpadMinus));
  return keys;
}

// A letter key's virtual code is its upper-case ASCII code, so 'C' gives Alt+C.
HookKey AltKey(char letter) { return MakeHookKey(kMaskAlt, static_cast<std::uint16_t>(letter)); }

class HotkeysTest : public ::testing::Test {
 protected:
  // The simulated program folder and AppPath both point at the temp folder, so the clip files
  // written below are the ones the hotkeys read. HotFilePrefix for group 0 matches
  // names::HotClip(0, i).
  HotkeysTest() {
    sim.desktop.setProgramFolder(folder.path());
    state.AppPath = folder.path();
    state.HotFilePrefix = names::HotFilePrefix(0);
    state.MarkerFormat = sim.clipboard.registerFormat(state.MarkerFormatName);
    // The simulated hooks call the program's own hook handlers with this fixture's context, so a
    // press runs through the same handlers as a real hook would.
    sim.hooks.KeyDownHook = [this](platform::KeyHookEvent& e) { KeyDownHook(context, e); };
    sim.hooks.KeyUpHook = [this](platform::KeyHookEvent& e) { KeyUpHook(context, e); };
    // Each paste is over as soon as its timer starts: the next one may begin.
    main.onPasteTimer = [this] { PasteDelivered(context); };
    // Every slot holds a text naming it, so that the clipboard tells which one was restored.
    state.ClipCount = kClipSlots;
    for (int i = 0; i < kClipSlots; ++i)
      writeTextClip(names::ClipSlot(i), "clip " + std::to_string(i));
    for (int i = 0; i < kHotSlots; ++i)
      writeTextClip(names::HotClip(0, i), "hot " + std::to_string(i));
  }

  void writeTextClip(const std::string& name, const std::string& text) {
    const auto length = static_cast<std::int32_t>(text.size());
    // Each clip file is three 32-bit integers (-1, -1 and the text's length), followed by the
    // text's bytes.
    folder.write(name, Bytes().i32(-1).i32(-1).i32(length).text(text).str());
  }
  // Clears every connection, then connects one entry per letter, with 'A' as entry 0. So 'W' is
  // entry 22 and pastes "hot 22".
  void connect(const std::string& letters) {
    for (auto& title : state.HotTitles) title.Connected = 0;
    for (char letter : letters) state.HotTitles[letter - 'A'].Connected = 1;
  }
  // "<nothing>" stands for a clipboard without text, which is what the tests expect until a paste.
  std::string clipboardText() { return sim.clipboard.getText().value_or("<nothing>"); }

  test::TempFolder folder;
  platform::sim::SimPlatform sim;
  AppState state;
  test::FakeMainWindow main;
  // Declared after state, sim and main, so those members are already constructed when the context
  // takes its references.
  Context context{state, sim.platform, main};
};

// The activation keys for each option: 0 watches Shift+Ins, 1 watches Ctrl+V, 2 watches both, and
// an unknown value watches neither. Only connected letters keep their Alt key.
TEST_F(HotkeysTest, AGroupLoadWatchesTheClipKeysTheConnectedLettersAndTheChosenActivationKeys) {
  struct Case {
    const char* what;
    std::int16_t keysOption;
    std::string connected;
    std::set<HookKey> extra;  // beyond the Ctrl keys
  };
  const std::vector<Case> cases = {
      {"Shift+Ins", 0, "", {kShiftInsert}},
      {"Ctrl+V", 1, "C", {kCtrlV, AltKey('C')}},
      {"either", 2, "AW", {kShiftInsert, kCtrlV, AltKey('A'), AltKey('W')}},
      {"an unknown option", 7, "B", {AltKey('B')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the group left behind: its letters and both activation keys.
    for (char letter : std::string("ABCDVW")) sim.hooks.AddKey(AltKey(letter));
    sim.hooks.AddKey(kShiftInsert);
    sim.hooks.AddKey(kCtrlV);
    state.options.KeysOption = c.keysOption;
    connect(c.connected);

    // For the sets to be equal, RenewHotkeys must drop whatever the previous group left watched,
    // not only add keys.
    RenewHotkeys(context);

    std::set<HookKey> expected = CtrlClipKeys();
    expected.insert(c.extra.begin(), c.extra.end());
    EXPECT_EQ(sim.hooks.watched(), expected);
  }
}

// Ctrl with digit n pastes slot n-1 on either keyboard; for example, keypad 3 gives "clip 2". Each
// press starts the paste timer once and minimises the main window once.
TEST_F(HotkeysTest, CtrlDigitsOnEitherKeyboardPasteTheirClipboardSlot) {
  RenewHotkeys(context);
  struct Case {
    std::uint16_t key;
    const char* pasted;
  };
  const std::vector<Case> cases = {
      {'1', "clip 0"},          {'9', "clip 8"},          {kNumpad0 + 1, "clip 0"},
      {kNumpad0 + 3, "clip 2"}, {kNumpad0 + 9, "clip 8"},
  };
  int pastes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(sim.hooks.press(kMaskCtrl, c.key)) << "reached the application";
    EXPECT_EQ(clipboardText(), c.pasted);
    EXPECT_EQ(main.pasteTimerStarts, ++pastes);
    EXPECT_EQ(main.minimised, pastes);
  }
  // No part of any press, down or up, reached the application.
  EXPECT_TRUE(sim.hooks.received().empty());
}

// Only the key-up acts. The down alone leaves the clipboard and timer untouched, and the up, now
// with no mask, still pastes Ctrl+2's slot, "clip 1".
TEST_F(HotkeysTest, AHotkeyActsOnItsKeyUpWithItsDownsMaskAlsoWhenCtrlIsLetGoFirst) {
  RenewHotkeys(context);
  EXPECT_FALSE(sim.hooks.keyDown(kMaskCtrl, '2'));
  EXPECT_EQ(main.pasteTimerStarts, 0);
  EXPECT_EQ(clipboardText(), "<nothing>");
  // As xdotool types ctrl+2: Ctrl goes up before the 2.
  EXPECT_FALSE(sim.hooks.keyUp(0, '2'));
  EXPECT_EQ(clipboardText(), "clip 1");
  EXPECT_EQ(main.pasteTimerStarts, 1);
  EXPECT_TRUE(sim.hooks.received().empty());
}

TEST_F(HotkeysTest, CtrlZeroOnEitherKeyboardEmptiesTheClipboardClips) {
  RenewHotkeys(context);
  for (std::uint16_t key : {std::uint16_t{'0'}, kNumpad0}) {
    SCOPED_TRACE(key);
    // Restored each round, because the previous round emptied the count.
    state.ClipCount = 4;
    state.ClipTitles[0].setTitle("first");
    writeTextClip(names::ClipSlot(0), "clip 0");
    EXPECT_FALSE(sim.hooks.press(kMaskCtrl, key));
    EXPECT_EQ(state.ClipCount, 0);
    EXPECT_EQ(state.ClipTitles[0], state.BlankTitle);
    EXPECT_FALSE(folder.exists(names::ClipSlot(0)));
    // Emptying the clips rewrites the titles file rather than deleting it.
    EXPECT_TRUE(folder.exists(names::kClipTitles));
  }
  EXPECT_EQ(main.pasteTimerStarts, 0);
}

// Ctrl+minus leaves only the two activation keys watched, so Ctrl+1 and Alt+C then reach the
// application. received lists each event as direction, mask and key code, where 49 is '1' and 67
// is 'C'. The next group load watches the clip keys again.
TEST_F(HotkeysTest, CtrlMinusSwitchesTheClipKeysOffUntilTheNextGroupLoad) {
  for (std::uint16_t minus : {kMinus, kNumpadMinus}) {
    SCOPED_TRACE(minus);
    connect("C");
    RenewHotkeys(context);
    EXPECT_FALSE(sim.hooks.press(kMaskCtrl, minus));
    EXPECT_EQ(sim.hooks.watched(), (std::set<HookKey>{kShiftInsert, kCtrlV}));

    sim.hooks.clearReceived();
    EXPECT_TRUE(sim.hooks.press(kMaskCtrl, '1'));
    EXPECT_TRUE(sim.hooks.press(kMaskAlt, 'C'));
    EXPECT_EQ(sim.hooks.received(), (std::vector<std::string>{"down 2:49", "up 2:49", "down 4:67",
                                                               "up 4:67"}));
    EXPECT_EQ(main.pasteTimerStarts, 0);

    RenewHotkeys(context);
    EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '1'));
    EXPECT_EQ(clipboardText(), "clip 0");
    EXPECT_EQ(main.pasteTimerStarts, 1);
    // Reset so the round for the other minus key counts from zero.
    main.pasteTimerStarts = 0;
  }
}

// Ctrl+plus is never watched, on either keyboard, whether the clip keys are on or off.
TEST_F(HotkeysTest, CtrlPlusStaysWithTheApplications) {
  RenewHotkeys(context);
  UnwatchClipKeys(context);
  for (std::uint16_t plus : {kPlus, kNumpadPlus}) EXPECT_TRUE(sim.hooks.press(kMaskCtrl, plus));
  EXPECT_EQ(sim.hooks.watched(), (std::set<HookKey>{kShiftInsert, kCtrlV}));
}

// 'B' and 'X' are not connected. Both reach the application, and the clipboard keeps the other
// program's text.
TEST_F(HotkeysTest, AltLetterPastesItsHotkeyClipOnlyWhileConnected) {
  connect("ACW");
  RenewHotkeys(context);
  struct Case {
    char letter;
    const char* pasted;  // nullptr: the application gets the key
  };
  const std::vector<Case> cases = {
      {'A', "hot 0"}, {'C', "hot 2"}, {'W', "hot 22"}, {'B', nullptr}, {'X', nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    sim.clipboard.otherProgramCopiesText("before");
    const int pastes = main.pasteTimerStarts;
    const bool reached = sim.hooks.press(kMaskAlt, static_cast<std::uint16_t>(c.letter));
    EXPECT_EQ(reached, c.pasted == nullptr);
    EXPECT_EQ(clipboardText(), c.pasted ? c.pasted : "before");
    EXPECT_EQ(main.pasteTimerStarts, pastes + (c.pasted ? 1 : 0));
  }
}

// An activation key is withheld only when the option watches it. While the viewer is open, it is
// still withheld but does not bring the main window up. No case pastes or touches the clipboard.
TEST_F(HotkeysTest, ActivationKeysBringUpTheMainWindowUnlessTheViewerIsOpen) {
  struct Case {
    const char* what;
    std::int16_t keysOption;
    std::uint16_t mask, key;
    std::int16_t viewerOpen;
    bool withheld;
    int broughtUp;
  };
  const std::vector<Case> cases = {
      {"Ctrl+V watched", 1, kMaskCtrl, 'V', 0, true, 1},
      {"Shift+Ins not watched", 1, kMaskShift, kInsert, 0, false, 0},
      {"Shift+Ins watched", 0, kMaskShift, kInsert, 0, true, 1},
      {"Ctrl+V not watched", 0, kMaskCtrl, 'V', 0, false, 0},
      {"either: Ctrl+V", 2, kMaskCtrl, 'V', 0, true, 1},
      {"viewer open: Ctrl+V", 2, kMaskCtrl, 'V', 1, true, 0},
      {"viewer open: Shift+Ins", 2, kMaskShift, kInsert, 1, true, 0},
  };
  sim.clipboard.otherProgramCopiesText("untouched");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    main.broughtUp = 0;
    state.options.KeysOption = c.keysOption;
    state.PasteIntoViewer = c.viewerOpen;
    RenewHotkeys(context);
    EXPECT_EQ(sim.hooks.press(c.mask, c.key), !c.withheld);
    EXPECT_EQ(main.broughtUp, c.broughtUp);
  }
  EXPECT_EQ(main.pasteTimerStarts, 0);
  EXPECT_EQ(clipboardText(), "untouched");
}

// Option 0 watches Shift+Ins, which is the same key the paste sends to the foreground window. The
// sent key must pass without counting as an activation.
TEST_F(HotkeysTest, ThePastesOwnShiftInsertReachesTheApplicationUnreported) {
  state.options.KeysOption = 0;
  RenewHotkeys(context);
  const auto notepad = sim.desktop.addForeignWindow("Untitled - Notepad");
  sim.desktop.setForeground(notepad);

  EXPECT_FALSE(sim.hooks.press(kMaskCtrl, '2'));
  PasteClip(context);

  ASSERT_FALSE(sim.desktop.sentKeys().empty());
  EXPECT_EQ(sim.desktop.sentKeys().back().key, "Shift+Insert");
  EXPECT_EQ(sim.desktop.sentKeys().back().target, notepad);
  EXPECT_EQ(main.broughtUp, 0);
  // The user's own Shift+Insert is an activation key again afterwards.
  EXPECT_FALSE(sim.hooks.press(kMaskShift, kInsert));
  EXPECT_EQ(main.broughtUp, 1);
}

// Making the titles file impossible to create makes Ctrl+0 fail. The handler must still mark the
// event discarded and report the failure once, instead of letting an exception out of the hook.
TEST_F(HotkeysTest, AFailingHotkeyIsReportedAndLeavesNoExceptionInTheHook) {
  RenewHotkeys(context);
  state.ClipCount = 2;
  sim.files.failCreatesOf(names::kClipTitles);
  platform::KeyHookEvent ctrl0{'0', kMaskCtrl, false};
  EXPECT_NO_THROW(KeyUpHook(context, ctrl0));
  EXPECT_TRUE(ctrl0.discard);
  EXPECT_EQ(sim.desktop.failures().size(), 1u);
}

}  // namespace
}  // namespace kip
