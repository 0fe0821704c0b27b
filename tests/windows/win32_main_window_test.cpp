// The main window's whole layout through the real host: every control of the layout table
// is a real control at its rectangle (in pixels at the window's DPI), with its caption, its
// visibility and its back colour painted; lists that are opened lie over the clip buttons.
#include <gtest/gtest.h>

#include "platform/forms/twips.h"
#include "platform/win32/win32_platform.h"
#include "foreground.h"
#include "pump.h"
#include "support/windows/window_probe.h"
#include "ui/main/main_window_layout.h"

namespace kip::platform::win32 {
namespace {

using test::PumpUntil;

class Win32MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.build(MainWindowLayout());
    window = system.platform().windowFactory.createWindow(kMainClientWidthTwips,
                                                          kMainClientHeightTwips);
    window->setCaption(" Kipstash layout test");
    window->attach(form);
    window->move(0, 0);
    window->show();
    ASSERT_TRUE(test::BringToFrontForInput(*window, system.platform().windows,
                                           system.platform().timers));
  }
  void TearDown() override { TakeQuitRequest(); }

  Win32Platform system;
  Form form{"Edit"};
  std::unique_ptr<TopLevelWindow> window;
};

TEST_F(Win32MainWindowTest, EveryControlOfTheLayoutIsARealControlInItsPlace) {
  const int dpi = DpiOf(window->handle());
  const Rect client = ClientScreenRect(window->handle());
  EXPECT_EQ(client.width(), TwipsToPixels(kMainClientWidthTwips, dpi));
  EXPECT_EQ(client.height(), TwipsToPixels(kMainClientHeightTwips, dpi));
  for (const auto& owned : form.controls()) {
    const Control& c = *owned;
    SCOPED_TRACE(c.name() + "(" + std::to_string(c.index()) + ")");
    const WindowHandle real = ControlWindow(c);
    ASSERT_NE(real, 0u);
    const TwipRect t = c.windowRect();
    const Rect r = ScreenRect(real);
    EXPECT_EQ(r.left - client.left, TwipsToPixels(t.left, dpi));
    EXPECT_EQ(r.top - client.top, TwipsToPixels(t.top, dpi));
    EXPECT_EQ(r.right - client.left, TwipsToPixels(t.left + t.width, dpi));
    EXPECT_EQ(r.bottom - client.top, TwipsToPixels(t.top + t.height, dpi));
    EXPECT_EQ(WindowVisible(real), c.shown());
    if (c.kind() != ControlKind::PictureBox) EXPECT_EQ(ControlText(real), c.caption());
    // A label shows its own back colour (its bottom-right pixel is clear of its caption).
    if (c.kind() == ControlKind::Label && c.backColour() && c.shown())
      EXPECT_EQ(PixelAt(real, r.width() - 1, r.height() - 1), *c.backColour());
  }
}

TEST_F(Win32MainWindowTest, AnOpenedGroupListAndTheTrashLieOverTheClipButtons) {
  auto centre = [](const Control& c) {
    const Rect r = ScreenRect(ControlWindow(c));
    return std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  const auto [hx, hy] = centre(form.control("altclips", 3));
  EXPECT_EQ(WindowAt(hx, hy), ControlWindow(form.control("altclips", 3)));
  Control& list = form.control("HotPagelist");
  list.setVisible(true);
  list.bringToFront();
  EXPECT_EQ(WindowAt(hx, hy), ControlWindow(list));
  // The trash covers the clipboard buttons while it shows.
  const auto [cx, cy] = centre(form.control("ctrlclips", 1));
  for (Control* t : form.array("TrashLabel")) t->setVisible(true);
  const WindowHandle over = WindowAt(cx, cy);
  bool trash = false;
  for (Control* t : form.array("TrashLabel")) trash = trash || ControlWindow(*t) == over;
  EXPECT_TRUE(trash);
}

}  // namespace
}  // namespace kip::platform::win32
