// The system-wide hooks: the real low-level hooks against input injected as a keyboard and
// a mouse would give it (untagged input stands for the user); the rules they apply are
// tested event by event in tests/hook_filter_test.cpp. An observing hook installed before ours sees what gets past them, which is
// what applications receive.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/hook_filter.h"
#include "platform/virtual_keys.h"
#include "windows/hook_observer.h"
#include "platform/win32/input_tag.h"
#include "platform/win32/modifier_release.h"
#include "platform/win32/win32_hooks.h"
#include "platform/win32/win32_keystrokes.h"
#include "platform/win32/win32_timers.h"
#include "platform/win32/win32_windows.h"
#include "support/windows/window_probe.h"
#include "pump.h"

namespace kip::platform::win32 {
namespace {

using namespace std::chrono_literals;

// F9 serves as the settle marker and no test watches it. F8 and C are the keys the tests watch.
constexpr std::uint16_t kF8 = 0x77, kF9 = 0x78, kC = 'C';
constexpr std::uint16_t kLShift = kVkLeftShift, kLCtrl = kVkLeftControl, kRCtrl = kVkRightControl,
                        kLAlt = kVkLeftMenu, kRAlt = kVkRightMenu;

// Maps a virtual key to the short name the expectations use. Any key not listed becomes its code
// as one character, which reads right for letters such as C (0x43).
std::string KeyName(std::uint16_t key) {
  switch (key) {
    case kLShift: return "LShift";
    case kVkShift: return "Shift";
    case kLCtrl: return "LCtrl";
    case kRCtrl: return "RCtrl";
    case kLAlt: return "LAlt";
    case kRAlt: return "RAlt";
    case kF8: return "F8";
    case kVkInsert: return "Insert";
    case kUnassignedKey: return "E8";
    default: return std::string(1, static_cast<char>(key));
  }
}

// Each case shows a rule. Shift bits alone give nothing to release. A Ctrl bit gives only that
// Ctrl's up. When Alt is released too, the Ctrl ups come first, then an E8 down and up, then the
// Alt ups, so the Alt release does not follow its down with nothing in between.
TEST(ModifierReleasesTest, ReleaseCtrlAndAltButNotShiftAndAltQuietly) {
  auto describe = [](const std::vector<KeyStroke>& keys) {
    std::vector<std::string> text;
    for (const KeyStroke& k : keys) text.push_back(KeyName(k.key) + (k.up ? " up" : " down"));
    return text;
  };
  EXPECT_EQ(describe(ModifierReleases(kHeldLeftShift | kHeldRightShift)),
            std::vector<std::string>{});
  EXPECT_EQ(describe(ModifierReleases(kHeldRightCtrl | kHeldLeftShift)),
            std::vector<std::string>{"RCtrl up"});
  EXPECT_EQ(describe(ModifierReleases(0x3F)),
            (std::vector<std::string>{"LCtrl up", "RCtrl up", "E8 down", "E8 up", "LAlt up",
                                      "RAlt up"}));
}

// ---- The real hooks ------------------------------------------------------------------

class Win32HooksTest : public ::testing::Test {
 protected:
  // Creating the control is what installs the hooks, since SetUp checks installed() with no other
  // call. Its failure callback collects messages, so SetUp can print the first one. Each hook
  // callback appends one line to events, so tests compare the reports and their order as text.
  Win32HooksTest() {
    hooks = std::make_unique<Win32HookControl>(
        [this](const std::string& what) { failures.push_back(what); });
    hooks->KeyDownHook = [this](KeyHookEvent& e) { events.push_back(Describe("down", e)); };
    hooks->KeyUpHook = [this](KeyHookEvent& e) { events.push_back(Describe("up", e)); };
    // A mouse report records the instance index and the point, which lets the edge test expect one
    // report per instance.
    hooks->MouseProc = [this](MouseHookEvent& e) {
      events.push_back("mouse " + std::to_string(e.Index) + " at " + std::to_string(e.x) + "," +
                       std::to_string(e.Y));
    };
  }
  // Both the observer and the control must be in place, or nothing the tests read through passed()
  // or takeEvents() would say anything about the hooks.
  void SetUp() override {
    ASSERT_TRUE(observer.installed());
    ASSERT_TRUE(hooks->installed()) << (failures.empty() ? "" : failures.front());
  }
  void TearDown() override {
    // Nothing may stay down for the next test: the program's own ups pass every hook.
    hooks.reset();
    // These ups cover every key a test presses except F9, which settle always releases itself.
    for (std::uint16_t key : {kLCtrl, kLAlt, kLShift, kF8, kC, kVkInsert})
      InjectKey(key, true, kInjectedInputTag);
  }

  // Formats a report as its direction, the shift state and the key code in decimal. Ctrl+F8 going
  // down reads "down 2:119", since F8 is 0x77.
  static std::string Describe(const char* what, const KeyHookEvent& e) {
    return std::string(what) + " " + std::to_string(e.shiftstate) + ":" + std::to_string(e.KeyCode);
  }

  // Waits, without running this thread's messages, until a key nobody watches has got past
  // every hook: all input sent before it has been decided and reported by then. Then runs the
  // messages, which raises the reports.
  void settle(bool raise = true) {
    // The marker is sent untagged, so it takes the same path through the hooks as the user's keys.
    InjectKey(kF9, false);
    InjectKey(kF9, true);
    // After five seconds the wait fails instead of hanging when the hooks never let the marker
    // through. The ASSERT returns from settle only, so the calling test goes on to its own
    // expectations.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!markerPassed()) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the input never got past the hooks";
      std::this_thread::sleep_for(2ms);
    }
    // With raise false the decided reports stay queued as messages. A test can then change the
    // mode or switch hooks off before they are raised.
    if (raise) timers.processPendingMessages();
  }
  // Only the marker's up counts, because it is the last thing settle injects.
  bool markerPassed() const {
    for (const auto& seen : observer.seen())
      if (!seen.button && seen.key == kF9 && seen.up) return true;
    return false;
  }
  // Keys as the user types them (or, with `ours`, as the program injects them).
  void type(const std::vector<KeyStroke>& keys, bool ours = false) {
    // Tag 0 is how user input is sent. kInjectedInputTag marks a key as the program's own, and the
    // expectations show such keys pass unreported with " (ours)".
    for (const KeyStroke& k : keys) InjectKey(k.key, k.up, ours ? kInjectedInputTag : 0);
    settle();
  }
  void click(int x, int y, bool raise = true) {
    // The down and the up go to the same point, so an edge click is an edge click for both of
    // them.
    InjectButton(x, y, kLeftButton, false);
    InjectButton(x, y, kLeftButton, true);
    settle(raise);
  }
  // What got past the hooks since the last call, the marker left out.
  std::vector<std::string> passed() {
    std::vector<std::string> text;
    for (const auto& seen : observer.seen()) {
      // Only marker keys are dropped. Buttons are checked first, so a button can never be mistaken
      // for F9.
      if (!seen.button && seen.key == kF9) continue;
      text.push_back((seen.button ? "button" : KeyName(seen.key)) + (seen.up ? " up" : " down") +
                     (seen.ours ? " (ours)" : ""));
    }
    // Clearing makes each call return only what passed since the previous one. That is why tests
    // call passed() just to throw away earlier input.
    observer.clear();
    return text;
  }
  std::vector<std::string> takeEvents() {
    // A moved-from vector is valid but unspecified, so it is cleared before the hooks append to it
    // again.
    auto taken = std::move(events);
    events.clear();
    return taken;
  }

  InputObserver observer;  // installed first, so it is called after our hooks
  // The timers object runs this thread's pending messages. That is where withheld reports are
  // raised, through settle or directly in the tests.
  Win32Timers timers{[this](const std::string& what) { failures.push_back(what); }};
  // The control is held through a pointer so that TearDown and the last test can destroy it while
  // the observer stays installed.
  std::unique_ptr<Win32HookControl> hooks;
  std::vector<std::string> events;
  std::vector<std::string> failures;
};

// Ctrl is let go before F8, yet the up is still reported with shift state 2, the mask F8 went down
// with. The repeated F8 down gives no second report. Neither F8 reaches applications, while Ctrl
// passes untouched.
TEST_F(Win32HooksTest, AWatchedKeyIsWithheldAndReportedWithTheMaskItWentDownWith) {
  hooks->AddKey(MakeHookKey(kMaskCtrl, kF8));
  // As xdotool types ctrl+F8: Ctrl is let go before F8; and the key repeats.
  type({{kLCtrl, false}, {kF8, false}, {kF8, false}, {kLCtrl, true}, {kF8, true}});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 2:119", "up 2:119"}));
  EXPECT_EQ(passed(), (std::vector<std::string>{"LCtrl down", "LCtrl up"}));
  // The system never saw F8 go down, so it does not count the key as held.
  EXPECT_FALSE(KeyIsDown(kF8));
}

// In mode 2, F8 is watched only with exactly Ctrl held. Plain F8, Shift+F8 and Ctrl+Shift+F8 all
// pass and give no report. In mode 0 even Ctrl+F8 passes unreported.
TEST_F(Win32HooksTest, KeysPassUnreportedUnlessWatchedWithTheirModifiersInMode2) {
  hooks->AddKey(MakeHookKey(kMaskCtrl, kF8));
  struct Case {
    const char* what;
    std::int16_t mode;
    std::vector<KeyStroke> keys;
    std::vector<std::string> passed;
  };
  const std::vector<Case> cases = {
      {"no modifier", 2, {{kF8, false}, {kF8, true}}, {"F8 down", "F8 up"}},
      {"another modifier", 2,
       {{kLShift, false}, {kF8, false}, {kF8, true}, {kLShift, true}},
       {"LShift down", "F8 down", "F8 up", "LShift up"}},
      {"an extra modifier", 2,
       {{kLCtrl, false}, {kLShift, false}, {kF8, false}, {kF8, true}, {kLShift, true},
        {kLCtrl, true}},
       {"LCtrl down", "LShift down", "F8 down", "F8 up", "LShift up", "LCtrl up"}},
      {"mode 0", 0,
       {{kLCtrl, false}, {kF8, false}, {kF8, true}, {kLCtrl, true}},
       {"LCtrl down", "F8 down", "F8 up", "LCtrl up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case leaves mode 0, which is why mode 2 is set again after the loop before checking
    // that Ctrl+F8 is still reported.
    hooks->setHookMode(c.mode);
    type(c.keys);
    EXPECT_EQ(passed(), c.passed);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  }
  hooks->setHookMode(2);
  type({{kLCtrl, false}, {kF8, false}, {kF8, true}, {kLCtrl, true}});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 2:119", "up 2:119"}));
}

// The program's tagged Shift+Insert passes unreported even though Shift+Insert is watched, and its
// Shift is not counted in heldModifiers. So the user's F8, typed while our Shift is still down,
// reports shift state 0 and matches the plain-F8 key.
TEST_F(Win32HooksTest, TheProgramsOwnKeysPassUnreportedAndAreNotTheUsersModifiers) {
  hooks->AddKey(MakeHookKey(kMaskShift, kVkInsert));
  hooks->AddKey(MakeHookKey(0, kF8));
  // The synthesised paste, with the hook's mode left at 2.
  type({{kLShift, false}, {kVkInsert, false}, {kVkInsert, true}}, true);
  EXPECT_EQ(passed(), (std::vector<std::string>{"LShift down (ours)", "Insert down (ours)",
                                                "Insert up (ours)"}));
  EXPECT_EQ(hooks->heldModifiers(), 0);
  // The system holds our Shift down; the user's F8 is still a plain F8 to the hook.
  type({{kF8, false}, {kF8, true}});
  // Our Shift is released tagged, so it too passes without a report.
  type({{kLShift, true}}, true);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 0:119", "up 0:119"}));
}

TEST_F(Win32HooksTest, HeldModifiersAreReleasedForThePasteWithoutForgettingTheUserHoldsThem) {
  type({{kLCtrl, false}, {kLAlt, false}});
  ASSERT_EQ(hooks->heldModifiers(), kHeldLeftCtrl | kHeldLeftAlt);
  // Throws away the user's Ctrl and Alt downs so that only the releases are compared.
  passed();

  std::vector<KeyStroke> keys = ModifierReleases(hooks->heldModifiers());
  // SendTaggedKeys returns how many keys it sent. All of them must go, or the expectations below
  // test a partial release.
  ASSERT_EQ(SendTaggedKeys(keys), keys.size());
  settle();
  EXPECT_EQ(passed(), (std::vector<std::string>{"LCtrl up (ours)", "E8 down (ours)",
                                                "E8 up (ours)", "LAlt up (ours)"}));
  EXPECT_FALSE(KeyIsDown(kLCtrl));
  EXPECT_FALSE(KeyIsDown(kLAlt));
  // The system now sees both keys up, but the hooks still report what the user physically holds.
  // Only the user's own untagged ups clear it.
  EXPECT_EQ(hooks->heldModifiers(), kHeldLeftCtrl | kHeldLeftAlt);

  type({{kLAlt, true}, {kLCtrl, true}});
  EXPECT_EQ(hooks->heldModifiers(), 0);
}

// The callback is the only source of held modifiers for Win32Keystrokes. Here its first answer is
// always Ctrl held, and every later answer is the case's heldAfter. The expectations show the
// release before Shift+Insert follows Ctrl being held, while pressing Ctrl again afterwards
// follows heldAfter.
TEST_F(Win32HooksTest, ThePastePressesAgainWhatTheUserStillHoldsAndNotWhatWasLetGo) {
  struct Case {
    const char* what;
    std::uint8_t heldAfter;  // what the user holds once the keystroke is delivered
    std::vector<std::string> passed;
  };
  const std::vector<Case> cases = {
      {"Ctrl still held", kHeldLeftCtrl,
       {"LCtrl up (ours)", "Shift down (ours)", "Insert down (ours)", "Insert up (ours)",
        "Shift up (ours)", "LCtrl down (ours)"}},
      {"Ctrl let go meanwhile", 0,
       {"LCtrl up (ours)", "Shift down (ours)", "Insert down (ours)", "Insert up (ours)",
        "Shift up (ours)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int asked = 0;
    // asked counts the calls, so only the first call answers with Ctrl held.
    Win32Keystrokes keys([&] { return asked++ == 0 ? std::uint8_t{kHeldLeftCtrl} : c.heldAfter; });
    type({{kLCtrl, false}});
    passed();
    keys.sendShiftInsert();
    settle();
    EXPECT_EQ(passed(), c.passed);
    // Ctrl is down again only in the case where the paste pressed it again.
    EXPECT_EQ(KeyIsDown(kLCtrl), c.heldAfter != 0);
    type({{kLCtrl, true}});
    EXPECT_FALSE(KeyIsDown(kLCtrl));
  }
}

// C is withheld and reported with shift state 4. Alt's down had already passed, so the hooks end
// it themselves with a tagged E8 tap and Alt up, and the user's own Alt up never appears. Both the
// left Alt and the generic Alt key end up released.
TEST_F(Win32HooksTest, AltLetterLeavesTheApplicationNoTapOfAltToOpenItsMenu) {
  hooks->AddKey(MakeHookKey(kMaskAlt, kC));
  type({{kLAlt, false}, {kC, false}, {kC, true}, {kLAlt, true}});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 4:67", "up 4:67"}));
  EXPECT_EQ(passed(), (std::vector<std::string>{"LAlt down", "E8 down (ours)", "E8 up (ours)",
                                                "LAlt up (ours)"}));
  EXPECT_FALSE(KeyIsDown(kLAlt));
  EXPECT_FALSE(KeyIsDown(kVkMenu));
}

TEST_F(Win32HooksTest, AReportDecidedBeforeHookModeZeroIsRaisedOnlyWhenTheModeIsBack) {
  hooks->AddKey(MakeHookKey(0, kF8));
  InjectKey(kF8, false);
  InjectKey(kF8, true);
  // The F8 reports are decided here but not yet raised.
  settle(false);
  hooks->setHookMode(0);
  // In mode 0 the queued reports stay unraised even though messages are processed.
  timers.processPendingMessages();
  EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  hooks->setHookMode(2);
  // Pumps for up to five seconds until both held-back reports are raised.
  EXPECT_TRUE(test::PumpUntil(timers, [&] { return events.size() >= 2; }, 5s));
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 0:119", "up 0:119"}));
}

// With both instances active, a click on the left, right or bottom edge is withheld and reported
// once to each instance, in index order. A click one pixel inside the right edge reaches the
// window with no report.
TEST_F(Win32HooksTest, AnEdgeClickIsWithheldAndReportedOnceByEachInstance) {
  Win32Screen screen;
  // Width in twips over twips per pixel gives the pixel width, less one for the last column. For
  // example, 28800 twips at 15 per pixel is 1920 pixels, so right is 1919.
  const int right = screen.widthTwips() / screen.twipsPerPixelX() - 1;
  const int bottom = screen.heightTwips() / screen.twipsPerPixelY() - 1;
  hooks->setHookActive(0, true);
  hooks->setHookActive(1, true);
  struct Case {
    const char* what;
    int x, y;
    bool atEdge;
  };
  const std::vector<Case> cases = {
      {"left edge", 0, 300, true},
      {"right edge", right, 40, true},
      {"bottom edge", 200, bottom, true},
      {"one pixel inside the right edge", right - 1, 300, false},
      {"away from the edges", 500, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    click(c.x, c.y);
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    const std::vector<std::string> reported = {"mouse 0 at " + at, "mouse 1 at " + at};
    const std::vector<std::string> reachedTheWindow = {"button down", "button up"};
    EXPECT_EQ(takeEvents(), c.atEdge ? reported : std::vector<std::string>{});
    EXPECT_EQ(passed(), c.atEdge ? std::vector<std::string>{} : reachedTheWindow);
  }

  // Switched off after the reports were decided but before they were raised: dropped.
  click(0, 300, false);
  hooks->setHookActive(0, false);
  hooks->setHookActive(1, false);
  timers.processPendingMessages();
  EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  // Clears the observer so the next check sees only the following click.
  passed();
  // With both instances inactive, an edge click passes to the window and nothing is reported.
  click(0, 300);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  EXPECT_EQ(passed(), (std::vector<std::string>{"button down", "button up"}));
}

// Destroying the control takes its hooks away, so a watched F8 reaches applications and no report
// is made.
TEST_F(Win32HooksTest, OnceTheControlIsGoneEveryKeyPasses) {
  hooks->AddKey(MakeHookKey(0, kF8));
  hooks.reset();
  type({{kF8, false}, {kF8, true}});
  EXPECT_EQ(passed(), (std::vector<std::string>{"F8 down", "F8 up"}));
}

}  // namespace
}  // namespace kip::platform::win32
