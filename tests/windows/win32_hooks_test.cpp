// The system-wide hooks: the withholding rules event by event, then the real low-level hooks
// against input injected as a keyboard and a mouse would give it (untagged input stands for
// the user). An observing hook installed before ours sees what gets past them, which is
// what applications receive.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/hook_filter.h"
#include "platform/win32/hook_observer.h"
#include "platform/win32/input_tag.h"
#include "platform/win32/modifier_release.h"
#include "platform/win32/win32_hooks.h"
#include "platform/win32/win32_keystrokes.h"
#include "platform/win32/win32_timers.h"
#include "platform/win32/win32_windows.h"
#include "platform/win32/window_probe.h"
#include "pump.h"

namespace kip::platform::win32 {
namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kF8 = 0x77, kF9 = 0x78, kInsert = 0x2D, kC = 'C';
constexpr std::uint16_t kLShift = kVkLeftShift, kLCtrl = kVkLeftControl, kRCtrl = kVkRightControl,
                        kLAlt = kVkLeftMenu, kRAlt = kVkRightMenu;

std::string KeyName(std::uint16_t key) {
  switch (key) {
    case kLShift: return "LShift";
    case kVkShift: return "Shift";
    case kLCtrl: return "LCtrl";
    case kRCtrl: return "RCtrl";
    case kLAlt: return "LAlt";
    case kRAlt: return "RAlt";
    case kF8: return "F8";
    case kInsert: return "Insert";
    case kUnassignedKey: return "E8";
    default: return std::string(1, static_cast<char>(key));
  }
}

// ---- The rules, event by event -------------------------------------------------------

struct Step {
  enum Kind { Key, Watch, Unwatch, Mode } kind = Key;
  std::uint16_t key = 0;
  bool up = false;
  bool extended = false;
  bool ours = false;
  HookKey hookKey = 0;
  std::int16_t mode = 2;
};
Step Down(std::uint16_t key, bool extended = false) { return {Step::Key, key, false, extended}; }
Step Up(std::uint16_t key, bool extended = false) { return {Step::Key, key, true, extended}; }
Step OursDown(std::uint16_t key) { return {Step::Key, key, false, false, true}; }
Step OursUp(std::uint16_t key) { return {Step::Key, key, true, false, true}; }
Step Watch(HookKey key) { return {Step::Watch, 0, false, false, false, key}; }
Step Unwatch(HookKey key) { return {Step::Unwatch, 0, false, false, false, key}; }
Step SetMode(std::int16_t mode) { return {Step::Mode, 0, false, false, false, 0, mode}; }

std::string Describe(const KeyVerdict& verdict) {
  if (verdict.releaseAltQuietly) return "quiet Alt release";
  std::string text = verdict.withhold ? "withhold" : "pass";
  if (verdict.report != KeyVerdict::Report::None)
    text += std::string(verdict.report == KeyVerdict::Report::Down ? " down " : " up ") +
            std::to_string(verdict.mask);
  return text;
}

// Runs the steps through a fresh filter; one verdict per key event.
std::vector<std::string> RunSteps(const std::vector<Step>& steps, HookSettings& settings) {
  KeyFilter filter(settings);
  std::vector<std::string> verdicts;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Watch: settings.watched.add(step.hookKey); break;
      case Step::Unwatch: settings.watched.remove(step.hookKey); break;
      case Step::Mode: settings.mode = step.mode; break;
      case Step::Key:
        verdicts.push_back(Describe(filter.onKey({step.key, step.up, step.extended, step.ours})));
        break;
    }
  }
  return verdicts;
}

TEST(KeyFilterTest, WithholdsWatchedKeysByTheRules) {
  const HookKey ctrlF8 = MakeHookKey(kMaskCtrl, kF8), plainF8 = MakeHookKey(0, kF8),
                altC = MakeHookKey(kMaskAlt, kC);
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> verdicts;
  };
  const std::vector<Case> cases = {
      {"repeats are withheld; down and up reported once",
       {Watch(ctrlF8), Down(kLCtrl), Down(kF8), Down(kF8), Down(kF8), Up(kF8), Up(kLCtrl)},
       {"pass", "withhold down 2", "withhold", "withhold", "withhold up 2", "pass"}},
      {"the up keeps the down's mask when Ctrl goes first",
       {Watch(ctrlF8), Down(kLCtrl), Down(kF8), Up(kLCtrl), Up(kF8)},
       {"pass", "withhold down 2", "pass", "withhold up 2"}},
      {"right Ctrl, also by the neutral code with the extended flag",
       {Watch(ctrlF8), Down(kRCtrl), Down(kF8), Up(kF8), Up(kRCtrl), Down(kVkControl, true),
        Down(kF8), Up(kF8), Up(kVkControl, true), Down(kF8), Up(kF8)},
       {"pass", "withhold down 2", "withhold up 2", "pass", "pass", "withhold down 2",
        "withhold up 2", "pass", "pass", "pass"}},
      {"exactly the watched modifiers",
       {Watch(ctrlF8), Down(kLShift), Down(kF8), Up(kF8), Down(kLCtrl), Down(kF8), Up(kF8)},
       {"pass", "pass", "pass", "pass", "pass", "pass"}},
      {"a key that reached the application keeps going there until its up",
       {Down(kLCtrl), Down(kF8), Watch(ctrlF8), Down(kF8), Up(kF8)},
       {"pass", "pass", "pass", "pass"}},
      {"a withheld key's up stays withheld once unwatched",
       {Watch(ctrlF8), Down(kLCtrl), Down(kF8), Unwatch(ctrlF8), Up(kF8), Down(kF8)},
       {"pass", "withhold down 2", "withhold up 2", "pass"}},
      {"mode 0 lets watched keys through; an up owed from mode 2 is withheld unreported",
       {Watch(plainF8), SetMode(0), Down(kF8), Up(kF8), SetMode(2), Down(kF8), SetMode(0), Up(kF8)},
       {"pass", "pass", "withhold down 0", "withhold"}},
      {"the program's own keys pass, untracked, and leave a withheld key alone",
       {Watch(plainF8), OursDown(kLCtrl), Down(kF8), OursDown(kF8), OursUp(kF8), Up(kF8),
        OursUp(kLCtrl)},
       {"pass", "withhold down 0", "pass", "pass", "withhold up 0", "pass"}},
      {"Alt+letter: Alt's release goes out quietly, once",
       {Watch(altC), Down(kLAlt), Down(kC), Up(kC), Up(kLAlt), Down(kLAlt), Up(kLAlt)},
       {"pass", "withhold down 4", "withhold up 4", "quiet Alt release", "pass", "pass"}},
      {"Alt let go before the letter",
       {Watch(altC), Down(kLAlt), Down(kC), Up(kLAlt), Up(kC)},
       {"pass", "withhold down 4", "quiet Alt release", "withhold up 4"}},
      {"both Alt keys held: each release is quiet",
       {Watch(altC), Down(kLAlt), Down(kRAlt), Down(kC), Up(kC), Up(kRAlt), Up(kLAlt)},
       {"pass", "pass", "withhold down 4", "withhold up 4", "quiet Alt release",
        "quiet Alt release"}},
      {"Alt+letter in mode 0: nothing quiet needed",
       {Watch(altC), SetMode(0), Down(kLAlt), Down(kC), Up(kC), Up(kLAlt)},
       {"pass", "pass", "pass", "pass"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HookSettings settings;
    EXPECT_EQ(RunSteps(c.steps, settings), c.verdicts);
  }
}

TEST(KeyFilterTest, TracksTheUsersModifiersLeftAndRightApart) {
  HookSettings settings;
  KeyFilter filter(settings);
  filter.onKey({kLCtrl, false});
  filter.onKey({kVkMenu, false, true});  // right Alt by its neutral code
  filter.onKey({kLShift, false, false, true});  // ours: not the user's
  EXPECT_EQ(settings.held.load(), kHeldLeftCtrl | kHeldRightAlt);
  EXPECT_EQ(MaskOf(settings.held.load()), kMaskCtrl | kMaskAlt);
  filter.onKey({kRAlt, true});
  filter.onKey({kLCtrl, true});
  EXPECT_EQ(settings.held.load(), 0);
}

TEST(WatchedKeysTest, KeepsOnlyKeysThatCanMatch) {
  WatchedKeys keys;
  keys.add(MakeHookKey(kMaskCtrl, 'V'));
  keys.add(MakeHookKey(8, 'W'));        // no such modifier
  keys.add(MakeHookKey(0, 0x1FF));      // no such key
  EXPECT_TRUE(keys.contains(kMaskCtrl, 'V'));
  EXPECT_FALSE(keys.contains(kMaskCtrl | kMaskShift, 'V'));
  EXPECT_FALSE(keys.contains(0, 'W'));
  EXPECT_FALSE(keys.contains(0, 0xFF));
  keys.remove(MakeHookKey(kMaskCtrl, 'V'));
  keys.remove(MakeHookKey(kMaskAlt, 'V'));  // not watched: harmless
  EXPECT_FALSE(keys.contains(kMaskCtrl, 'V'));
}

TEST(MouseFilterTest, WithholdsEdgeClicksAndTheirUpsOnly) {
  struct Click {
    bool up;
    int x, y;
    bool ours = false;
  };
  struct Case {
    const char* what;
    bool active0, active1;
    std::vector<Click> clicks;
    std::vector<std::string> verdicts;
  };
  const EdgeMetrics screen{1024 * 15, 768 * 15, 15, 15};
  const std::vector<Case> cases = {
      {"at the edge", true, true, {{false, 0, 300}, {true, 0, 300}},
       {"withhold 0", "withhold 1"}},
      {"bottom right corner", true, true, {{false, 1023, 767}, {true, 1023, 767}},
       {"withhold 0", "withhold 1"}},
      {"one pixel inside", true, true, {{false, 1022, 300}, {true, 1022, 300}}, {"pass", "pass"}},
      {"pressed at the edge, let go inside", true, true, {{false, 0, 300}, {true, 5, 300}},
       {"withhold 0", "withhold"}},
      {"pressed inside, let go at the edge", true, true, {{false, 5, 300}, {true, 0, 300}},
       {"pass", "pass"}},
      {"instance 0 off", false, true, {{false, 0, 300}, {true, 0, 300}}, {"pass", "pass"}},
      {"instance 1 off", true, false, {{false, 0, 300}, {true, 0, 300}},
       {"withhold 0", "withhold"}},
      {"the program's own click", true, true, {{false, 0, 300, true}, {true, 0, 300, true}},
       {"pass", "pass"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HookSettings settings;
    settings.mouseActive[0] = c.active0;
    settings.mouseActive[1] = c.active1;
    MouseFilter filter(settings);
    std::vector<std::string> verdicts;
    for (const Click& click : c.clicks) {
      const MouseVerdict v = filter.onLeftButton(click.up, click.x, click.y, click.ours, screen);
      verdicts.push_back(std::string(v.withhold ? "withhold" : "pass") +
                         (v.report >= 0 ? " " + std::to_string(v.report) : ""));
    }
    EXPECT_EQ(verdicts, c.verdicts);
  }
}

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
  Win32HooksTest() {
    hooks = std::make_unique<Win32HookControl>(
        [this](const std::string& what) { failures.push_back(what); });
    hooks->KeyDownHook = [this](KeyHookEvent& e) { events.push_back(Describe("down", e)); };
    hooks->KeyUpHook = [this](KeyHookEvent& e) { events.push_back(Describe("up", e)); };
    hooks->MouseProc = [this](MouseHookEvent& e) {
      events.push_back("mouse " + std::to_string(e.Index) + " at " + std::to_string(e.x) + "," +
                       std::to_string(e.Y));
    };
  }
  void SetUp() override {
    ASSERT_TRUE(observer.installed());
    ASSERT_TRUE(hooks->installed()) << (failures.empty() ? "" : failures.front());
  }
  void TearDown() override {
    // Nothing may stay down for the next test: the program's own ups pass every hook.
    hooks.reset();
    for (std::uint16_t key : {kLCtrl, kLAlt, kLShift, kF8, kC, kInsert})
      InjectKey(key, true, kInjectedInputTag);
  }

  static std::string Describe(const char* what, const KeyHookEvent& e) {
    return std::string(what) + " " + std::to_string(e.shiftstate) + ":" + std::to_string(e.KeyCode);
  }

  // Waits, without running this thread's messages, until a key nobody watches has got past
  // every hook: all input sent before it has been decided and reported by then. Then runs the
  // messages, which raises the reports.
  void settle(bool raise = true) {
    InjectKey(kF9, false);
    InjectKey(kF9, true);
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!markerPassed()) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the input never got past the hooks";
      std::this_thread::sleep_for(2ms);
    }
    if (raise) timers.processPendingMessages();
  }
  bool markerPassed() const {
    for (const auto& seen : observer.seen())
      if (!seen.button && seen.key == kF9 && seen.up) return true;
    return false;
  }
  // Keys as the user types them (or, with `ours`, as the program injects them).
  void type(const std::vector<KeyStroke>& keys, bool ours = false) {
    for (const KeyStroke& k : keys) InjectKey(k.key, k.up, ours ? kInjectedInputTag : 0);
    settle();
  }
  void click(int x, int y, bool raise = true) {
    InjectLeftButton(x, y, false);
    InjectLeftButton(x, y, true);
    settle(raise);
  }
  // What got past the hooks since the last call, the marker left out.
  std::vector<std::string> passed() {
    std::vector<std::string> text;
    for (const auto& seen : observer.seen()) {
      if (!seen.button && seen.key == kF9) continue;
      text.push_back((seen.button ? "button" : KeyName(seen.key)) + (seen.up ? " up" : " down") +
                     (seen.ours ? " (ours)" : ""));
    }
    observer.clear();
    return text;
  }
  std::vector<std::string> takeEvents() {
    auto taken = std::move(events);
    events.clear();
    return taken;
  }

  InputObserver observer;  // installed first, so it is called after our hooks
  Win32Timers timers{[this](const std::string& what) { failures.push_back(what); }};
  std::unique_ptr<Win32HookControl> hooks;
  std::vector<std::string> events;
  std::vector<std::string> failures;
};

TEST_F(Win32HooksTest, AWatchedKeyIsWithheldAndReportedWithTheMaskItWentDownWith) {
  hooks->AddKey(MakeHookKey(kMaskCtrl, kF8));
  // As xdotool types ctrl+F8: Ctrl is let go before F8; and the key repeats.
  type({{kLCtrl, false}, {kF8, false}, {kF8, false}, {kLCtrl, true}, {kF8, true}});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 2:119", "up 2:119"}));
  EXPECT_EQ(passed(), (std::vector<std::string>{"LCtrl down", "LCtrl up"}));
  EXPECT_FALSE(KeyIsDown(kF8));
}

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
    hooks->setHookMode(c.mode);
    type(c.keys);
    EXPECT_EQ(passed(), c.passed);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  }
  hooks->setHookMode(2);
  type({{kLCtrl, false}, {kF8, false}, {kF8, true}, {kLCtrl, true}});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 2:119", "up 2:119"}));
}

TEST_F(Win32HooksTest, TheProgramsOwnKeysPassUnreportedAndAreNotTheUsersModifiers) {
  hooks->AddKey(MakeHookKey(kMaskShift, kInsert));
  hooks->AddKey(MakeHookKey(0, kF8));
  // The synthesised paste, with the hook's mode left at 2.
  type({{kLShift, false}, {kInsert, false}, {kInsert, true}}, true);
  EXPECT_EQ(passed(), (std::vector<std::string>{"LShift down (ours)", "Insert down (ours)",
                                                "Insert up (ours)"}));
  EXPECT_EQ(hooks->heldModifiers(), 0);
  // The system holds our Shift down; the user's F8 is still a plain F8 to the hook.
  type({{kF8, false}, {kF8, true}});
  type({{kLShift, true}}, true);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 0:119", "up 0:119"}));
}

TEST_F(Win32HooksTest, HeldModifiersAreReleasedForThePasteWithoutForgettingTheUserHoldsThem) {
  type({{kLCtrl, false}, {kLAlt, false}});
  ASSERT_EQ(hooks->heldModifiers(), kHeldLeftCtrl | kHeldLeftAlt);
  passed();

  std::vector<KeyStroke> keys = ModifierReleases(hooks->heldModifiers());
  ASSERT_EQ(SendTaggedKeys(keys), keys.size());
  settle();
  EXPECT_EQ(passed(), (std::vector<std::string>{"LCtrl up (ours)", "E8 down (ours)",
                                                "E8 up (ours)", "LAlt up (ours)"}));
  EXPECT_FALSE(KeyIsDown(kLCtrl));
  EXPECT_FALSE(KeyIsDown(kLAlt));
  EXPECT_EQ(hooks->heldModifiers(), kHeldLeftCtrl | kHeldLeftAlt);

  type({{kLAlt, true}, {kLCtrl, true}});
  EXPECT_EQ(hooks->heldModifiers(), 0);
}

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
    Win32Keystrokes keys([&] { return asked++ == 0 ? std::uint8_t{kHeldLeftCtrl} : c.heldAfter; });
    type({{kLCtrl, false}});
    passed();
    keys.sendShiftInsert();
    settle();
    EXPECT_EQ(passed(), c.passed);
    EXPECT_EQ(KeyIsDown(kLCtrl), c.heldAfter != 0);
    type({{kLCtrl, true}});
    EXPECT_FALSE(KeyIsDown(kLCtrl));
  }
}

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
  settle(false);
  hooks->setHookMode(0);
  timers.processPendingMessages();
  EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  hooks->setHookMode(2);
  EXPECT_TRUE(test::PumpUntil(timers, [&] { return events.size() >= 2; }, 5s));
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"down 0:119", "up 0:119"}));
}

TEST_F(Win32HooksTest, AnEdgeClickIsWithheldAndReportedOnceByEachInstance) {
  Win32Screen screen;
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
  passed();
  click(0, 300);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{});
  EXPECT_EQ(passed(), (std::vector<std::string>{"button down", "button up"}));
}

TEST_F(Win32HooksTest, OnceTheControlIsGoneEveryKeyPasses) {
  hooks->AddKey(MakeHookKey(0, kF8));
  hooks.reset();
  type({{kF8, false}, {kF8, true}});
  EXPECT_EQ(passed(), (std::vector<std::string>{"F8 down", "F8 up"}));
}

}  // namespace
}  // namespace kip::platform::win32
