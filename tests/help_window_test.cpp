// The help window shows Divuriz.hlp from the program folder, or the guide built into the
// program when the file is missing, read-only in a sizable window of its own.
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "support/temp_folder.h"
#include "ui/help/help_window.h"
#include "ui/help/help_text.h"

namespace kip {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  platform::sim::SimPlatform sim;
  HelpWindow help{sim.platform};
};

TEST_F(HelpWindowTest, ShowsTheFileWithWindowsLineEndsOrElseTheBuiltInGuide) {
  folder.write("Divuriz.hlp", "First line\nSecond line\r\nThird\n");
  EXPECT_EQ(HelpWindow::GuideText(sim.platform.files, folder / "Divuriz.hlp"),
            "First line\r\nSecond line\r\nThird\r\n");
  const std::string builtIn = HelpWindow::GuideText(sim.platform.files, folder / "missing.hlp");
  EXPECT_NE(builtIn.find("Ctrl+1"), std::string::npos);
  EXPECT_EQ(builtIn.find('\n'), builtIn.find("\r\n") + 1);
  EXPECT_EQ(HelpWindow::GuideText(sim.platform.files, ""), builtIn);
}

TEST_F(HelpWindowTest, OpensOnceReadOnlyAndFollowsItsWindowsSize) {
  help.show(folder / "missing.hlp");
  auto* window = static_cast<platform::sim::SimWindow*>(help.window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->kind, platform::WindowKind::Sizable);
  EXPECT_EQ(window->caption(), HelpWindow::kCaption);
  EXPECT_TRUE(window->visible());
  platform::Control& guide = help.form().control("Guide");
  EXPECT_TRUE(guide.readOnly);
  EXPECT_TRUE(guide.multiLine);
  EXPECT_NE(guide.text().find("Alt+letter"), std::string::npos);
  // A second F1 brings the same window forward.
  help.show(folder / "missing.hlp");
  EXPECT_EQ(help.window(), window);
  // The text fills the client area as the user sizes the window.
  window->dragBorderTo(12000, 9000);
  EXPECT_EQ(guide.rect(), (platform::TwipRect{0, 0, window->clientWidthTwips(),
                                               window->clientHeightTwips()}));
  // Closed, it is made anew next time.
  const platform::WindowHandle first = window->handle();
  window->clickCloseBox();
  help.show(folder / "missing.hlp");
  ASSERT_NE(help.window(), nullptr);
  EXPECT_NE(help.window()->handle(), first);
  EXPECT_TRUE(help.window()->visible());
}

}  // namespace
}  // namespace kip
