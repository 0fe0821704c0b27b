// Bringing up the main window with a click against an edge of the screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/app_state.h"
#include "core/context.h"
#include "hooks/mouse_activation.h"
#include "platform/sim/sim_platform.h"
#include "support/fake_main_window.h"

namespace kip {
namespace {

// A screen whose size and resolution a test sets.
class TestScreen : public platform::Screen {
 public:
  // Twips are pixels times twips per pixel: 1024 × 15 = 15360 across.
  int widthTwips() override { return widthPixels * twipsPerPixel; }
  int heightTwips() override { return heightPixels * twipsPerPixel; }
  int twipsPerPixelX() override { return twipsPerPixel; }
  int twipsPerPixelY() override { return twipsPerPixel; }

  // A test may change these between two events, because the edge is measured again at each event.
  int widthPixels = 1024;
  int heightPixels = 768;
  int twipsPerPixel = 15;
};

class MouseActivationTest : public ::testing::Test {
 protected:
  // Hook-delivered mouse events go to MouseProc with the fixture's context. Both hook instances
  // start on, as after a tick.
  MouseActivationTest() {
    sim.hooks.setScreen(&screen);
    sim.hooks.MouseProc = [this](platform::MouseHookEvent& e) { activation.MouseProc(context, e); };
    switchOn();
  }
  // What every clipboard tick does.
  void switchOn() {
    sim.hooks.setHookActive(0, true);
    sim.hooks.setHookActive(1, true);
  }
  // Calls MouseProc directly with nodef false and returns the event, so the test can see whether
  // MouseProc set nodef to swallow it.
  platform::MouseHookEvent report(int index, int x, int y) {
    platform::MouseHookEvent event{index, x, y, false};
    activation.MouseProc(context, event);
    return event;
  }

  platform::sim::SimPlatform sim;
  TestScreen screen;
  // The TestScreen goes in as the platform's screen, so the sizes a test sets are the ones
  // MouseActivation measures.
  platform::Platform platform{sim.clipboard, sim.files,   sim.desktop, screen,   sim.desktop,
                              sim.desktop,   sim.desktop, sim.desktop, sim.hooks,   sim.background,
                              sim.codePage};
  AppState state;
  test::FakeMainWindow main;
  Context context{state, platform, main};
  MouseActivation activation;
};

// Only x of 0 or 1023, or y of 0 or 767, counts as the edge. One pixel inside (1, 1022, 766) does
// not.
TEST_F(MouseActivationTest, InstanceZeroArmsAndInstanceOneFiresOnlyInTheOutermostPixels) {
  struct Case {
    int x, y;
    bool atEdge;
  };
  // 1024 x 768 pixels at 15 twips per pixel: 15360 x 11520 twips.
  const std::vector<Case> cases = {
      {0, 0, true},      {0, 400, true},     {600, 0, true},     {1023, 400, true},
      {600, 767, true},  {1023, 767, true},  {1022, 400, false}, {600, 766, false},
      {1, 400, false},   {600, 1, false},    {1022, 766, false}, {512, 384, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // Each case starts unarmed, with a zero count and both hooks on. Otherwise a case that fired
    // would leave the hooks off for the next case.
    activation = MouseActivation{};
    main.broughtUp = 0;
    switchOn();

    // At an edge, instance 0 swallows the event and arms, but the window is not brought up yet.
    const auto down = report(0, c.x, c.y);
    EXPECT_EQ(down.nodef, c.atEdge);
    EXPECT_EQ(activation.EdgeArmed, c.atEdge ? 1 : 0);
    EXPECT_EQ(main.broughtUp, 0);

    // Instance 1 swallows the event, disarms, brings the window up once and switches both hooks
    // off. Away from an edge, nothing changes.
    const auto up = report(1, c.x, c.y);
    EXPECT_EQ(up.nodef, c.atEdge);
    EXPECT_EQ(activation.EdgeArmed, 0);
    EXPECT_EQ(main.broughtUp, c.atEdge ? 1 : 0);
    EXPECT_EQ(sim.hooks.hookActive(0), !c.atEdge);
    EXPECT_EQ(sim.hooks.hookActive(1), !c.atEdge);
  }
}

TEST_F(MouseActivationTest, InstanceOneDoesNothingUnlessArmed) {
  // A release at the edge passes through if instance 0 never armed.
  const auto up = report(1, 0, 400);
  EXPECT_FALSE(up.nodef);
  EXPECT_EQ(main.broughtUp, 0);
  EXPECT_TRUE(sim.hooks.hookActive(0));
  EXPECT_TRUE(sim.hooks.hookActive(1));
}

TEST_F(MouseActivationTest, TheEdgeIsMeasuredOnTheScreenAsItIsAtEachEvent) {
  struct Case {
    int widthPixels, twipsPerPixel, x;
    bool atEdge;
  };
  // At 1280 pixels and 12 twips, 1279 is the edge and 1023, the 1024-pixel edge, is not. At 800
  // pixels, 799 is the edge and 1023 lies past the screen.
  const std::vector<Case> cases = {
      {1280, 12, 1279, true}, {1280, 12, 1278, false}, {1280, 12, 1023, false},
      {800, 15, 799, true},   {800, 15, 1023, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.widthPixels << " px, x " << c.x);
    activation = MouseActivation{};
    screen.widthPixels = c.widthPixels;
    screen.twipsPerPixel = c.twipsPerPixel;
    EXPECT_EQ(report(0, c.x, 300).nodef, c.atEdge);
  }
  // Armed at the right edge of one resolution, released where that is no edge any more.
  activation = MouseActivation{};
  screen.widthPixels = 1024;
  screen.twipsPerPixel = 15;
  report(0, 1023, 300);
  // The screen widens after arming, so the release at 1023 is no longer at the edge: it passes,
  // and nothing fires.
  screen.widthPixels = 1280;
  EXPECT_FALSE(report(1, 1023, 300).nodef);
  EXPECT_EQ(main.broughtUp, 0);
}

TEST_F(MouseActivationTest, AfterFiringEdgeClicksPassUntilTheNextTickSwitchesTheHooksOn) {
  // click runs the press and the release through both instances. false means the click was
  // swallowed.
  EXPECT_FALSE(sim.hooks.click(0, 400)) << "the window under the pointer got the click";
  EXPECT_EQ(main.broughtUp, 1);

  // The firing switched both hooks off, so further edge clicks reach the window and bring up
  // nothing.
  EXPECT_TRUE(sim.hooks.click(0, 400));
  EXPECT_TRUE(sim.hooks.click(600, 767));
  EXPECT_EQ(main.broughtUp, 1);

  // Switching the hooks on as a tick does makes edge clicks fire again; a pixel inside still
  // passes.
  switchOn();
  EXPECT_TRUE(sim.hooks.click(1, 400)) << "one pixel inside";
  EXPECT_EQ(main.broughtUp, 1);
  EXPECT_FALSE(sim.hooks.click(600, 767));
  EXPECT_EQ(main.broughtUp, 2);
}

}  // namespace
}  // namespace kip
