// The hooks' rules, event by event: which key and button events are withheld and reported,
// decided without Win32 (the real hooks apply them: tests/windows/win32_hooks_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hook_filter.h"

namespace kip::platform {
namespace {

// Virtual-key codes for the cases. F8 and the letter C stand for an ordinary key. The modifiers
// use the side-specific codes, which the filter tracks apart.
constexpr std::uint16_t kF8 = 0x77, kC = 'C';
constexpr std::uint16_t kLShift = kVkLeftShift, kLCtrl = kVkLeftControl, kRCtrl = kVkRightControl,
                        kLAlt = kVkLeftMenu, kRAlt = kVkRightMenu;

// One scripted event for RunSteps. It is either a key event (key, up, extended, ours) or a change
// to the settings: Watch and Unwatch use hookKey, and Mode uses mode. Fields that a kind does not
// use are ignored.
struct Step {
  enum Kind { Key, Watch, Unwatch, Mode } kind = Key;
  std::uint16_t key = 0;
  bool up = false;
  bool extended = false;
  bool ours = false;
  HookKey hookKey = 0;
  std::int16_t mode = 2;
};
// These helpers fill Step in aggregate order (kind, key, up, extended, ours, hookKey, mode). A new
// field must go at the end, or every helper's values shift onto the wrong members.
Step Down(std::uint16_t key, bool extended = false) { return {Step::Key, key, false, extended}; }
Step Up(std::uint16_t key, bool extended = false) { return {Step::Key, key, true, extended}; }
Step OursDown(std::uint16_t key) { return {Step::Key, key, false, false, true}; }
Step OursUp(std::uint16_t key) { return {Step::Key, key, true, false, true}; }
Step Watch(HookKey key) { return {Step::Watch, 0, false, false, false, key}; }
Step Unwatch(HookKey key) { return {Step::Unwatch, 0, false, false, false, key}; }
Step SetMode(std::int16_t mode) { return {Step::Mode, 0, false, false, false, 0, mode}; }

// Turns a verdict into the text the cases compare. A quiet Alt release hides every other field.
// Otherwise the text is "withhold" or "pass", plus " down " or " up " and the mask when something
// is reported. For example, a watched Ctrl+F8 down gives "withhold down 2".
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
  // The filter is built once, before any step. Watch, Unwatch and Mode steps therefore change
  // settings under a live filter, and the cases expect those changes to apply to the next key.
  KeyFilter filter(settings);
  std::vector<std::string> verdicts;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Watch: settings.watched.add(step.hookKey); break;
      case Step::Unwatch: settings.watched.remove(step.hookKey); break;
      case Step::Mode: settings.mode = step.mode; break;
      case Step::Key:
        // Only Key steps yield a verdict. A case's verdict list is shorter than its step list by
        // the number of settings steps.
        verdicts.push_back(Describe(filter.onKey({step.key, step.up, step.extended, step.ours})));
        break;
    }
  }
  return verdicts;
}

// The expected texts show mask 2 for Ctrl and 4 for Alt. In "exactly the watched modifiers",
// Shift+F8 passes because its mask is Shift, not Ctrl. The later F8, pressed while both Shift and
// Ctrl are down, also passes, because Ctrl|Shift is not Ctrl.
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
    // Fresh settings for each case, so the watched keys, mode and held modifiers of one case
    // cannot reach the next.
    HookSettings settings;
    EXPECT_EQ(RunSteps(c.steps, settings), c.verdicts);
  }
}

// Right Alt arrives as the neutral Alt code with the extended flag and is still recorded as the
// right key. The program's own Shift is left out of held. Releasing right Alt by its side-specific
// code clears the bit set through the neutral code, so held returns to zero.
TEST(KeyFilterTest, TracksTheUsersModifiersLeftAndRightApart) {
  HookSettings settings;
  KeyFilter filter(settings);
  filter.onKey({kLCtrl, false});
  filter.onKey({kVkMenu, false, true});  // right Alt by its neutral code
  filter.onKey({kLShift, false, false, true});  // ours: not the user's
  EXPECT_EQ(settings.held.load(), kHeldLeftCtrl | kHeldRightAlt);
  // MaskOf folds left and right into one bit per modifier, giving the same mask that hook keys
  // use.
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
  // Checks that the key with the impossible modifier 8 was dropped, not stored as mask 0.
  EXPECT_FALSE(keys.contains(0, 'W'));
  // 0xFF is the low byte of the rejected 0x1FF. This checks that the key was dropped rather than
  // cut down to a byte.
  EXPECT_FALSE(keys.contains(0, 0xFF));
  keys.remove(MakeHookKey(kMaskCtrl, 'V'));
  // Removing a key that was never added must leave the set unchanged and not fail.
  keys.remove(MakeHookKey(kMaskAlt, 'V'));  // not watched: harmless
  EXPECT_FALSE(keys.contains(kMaskCtrl, 'V'));
}

// Click coordinates are pixels on a 1024 by 768 screen: column 0, column 1023 and row 767 are
// edges, while column 1022 is not. A reported down is 0 and a reported up is 1. An up is withheld
// only when its down was, wherever the up lands. With mouseActive[1] off, that up is withheld
// without a report. With mouseActive[0] off, nothing is withheld.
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
      // A negative report means none, so only 0 or 1 is ever appended.
      verdicts.push_back(std::string(v.withhold ? "withhold" : "pass") +
                         (v.report >= 0 ? " " + std::to_string(v.report) : ""));
    }
    EXPECT_EQ(verdicts, c.verdicts);
  }
}

}  // namespace
}  // namespace kip::platform
