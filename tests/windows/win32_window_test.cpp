// The program's top-level window and other programs' windows, on the real window manager
// (Wine's, in the test run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "support/windows/window_probe.h"
#include "pump.h"

namespace kip::platform::win32 {
namespace {

using test::PumpUntil;

class Win32WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A stray quit request must not end the next test's pumps.
    TakeQuitRequest();
  }
  // Requests a client area of 9525 by 6405 twips. The window stays hidden until shown, and the
  // leading space is part of the caption that findByCaption must match.
  std::unique_ptr<TopLevelWindow> create() {
    auto window = system.platform().windowFactory.createWindow(9525, 6405);
    window->setCaption(" Kipstash window test");
    return window;
  }

  // The references below are bound from system, which is declared first and so is already built
  // when they bind.
  Win32Platform system;
  Screen& screen = system.platform().screen;
  Windows& windows = system.platform().windows;
  Timers& timers = system.platform().timers;
};

// The client size is whole pixels, so it matches the request within one pixel. At 15 twips per
// pixel, 9525 and 6405 are exactly 635 and 427 pixels.
TEST_F(Win32WindowTest, IsCreatedHiddenWithTheRequestedClientArea) {
  auto window = create();
  EXPECT_FALSE(window->visible());
  const Rect client = ClientRect(window->handle());
  EXPECT_NEAR(client.width() * screen.twipsPerPixelX(), 9525, screen.twipsPerPixelX());
  EXPECT_NEAR(client.height() * screen.twipsPerPixelY(), 6405, screen.twipsPerPixelY());
  // The frame and caption come on top of the client area.
  EXPECT_GT(window->outerWidthTwips(), 9525);
  EXPECT_GT(window->outerHeightTwips(), 6405 + 200);
  const Rect outer = windows.windowRect(window->handle());
  // Outer sizes in twips are exactly the outer pixel rectangle times twips per pixel.
  EXPECT_EQ(window->outerWidthTwips(), outer.width() * screen.twipsPerPixelX());
  EXPECT_EQ(window->outerHeightTwips(), outer.height() * screen.twipsPerPixelY());
}

// Lookup needs the exact caption. Without the leading space nothing matches, and after a rename
// the old caption finds nothing.
TEST_F(Win32WindowTest, CaptionIsWhatOtherProgramsFindItBy) {
  auto window = create();
  EXPECT_EQ(window->caption(), " Kipstash window test");
  EXPECT_EQ(windows.findByCaption(" Kipstash window test"), window->handle());
  EXPECT_EQ(windows.findByCaption("Kipstash window test"), 0u);
  window->setCaption(" Kipstash renamed");
  EXPECT_EQ(windows.findByCaption(" Kipstash window test"), 0u);
  EXPECT_EQ(windows.findByCaption(" Kipstash renamed"), window->handle());
}

// move takes twips. 100 and 50 pixels' worth puts the outer rectangle at pixel 100,50. While
// minimised, position and width report the restored place, and a move changes where the window
// restores to.
TEST_F(Win32WindowTest, MovesInTwipsAndKeepsItsPlaceWhileMinimised) {
  auto window = create();
  window->show();
  const int x = 100 * screen.twipsPerPixelX(), y = 50 * screen.twipsPerPixelY();
  window->move(x, y);
  EXPECT_EQ(window->leftTwips(), x);
  EXPECT_EQ(window->topTwips(), y);
  EXPECT_EQ(windows.windowRect(window->handle()).left, 100);
  EXPECT_EQ(windows.windowRect(window->handle()).top, 50);
  const int width = window->outerWidthTwips();

  window->setState(WindowState::Minimized);
  ASSERT_TRUE(PumpUntil(timers, [&] { return window->state() == WindowState::Minimized; }));
  EXPECT_EQ(window->leftTwips(), x);
  EXPECT_EQ(window->outerWidthTwips(), width);
  // Moving a minimised window moves where it comes back.
  window->move(0, 0);
  windows.showNormal(window->handle());
  ASSERT_TRUE(PumpUntil(timers, [&] { return window->state() == WindowState::Normal; }));
  EXPECT_EQ(windows.windowRect(window->handle()).left, 0);
  EXPECT_EQ(windows.windowRect(window->handle()).top, 0);
}

// Each requested state is reached after pumping and matches what the system reports. A hidden,
// minimised window shown normal from outside becomes visible and returns to the normal state.
TEST_F(Win32WindowTest, StatesAndVisibilityFollowTheRequests) {
  auto window = create();
  window->show();
  EXPECT_TRUE(window->visible());
  for (WindowState state : {WindowState::Minimized, WindowState::Normal, WindowState::Maximized,
                            WindowState::Normal}) {
    window->setState(state);
    EXPECT_TRUE(PumpUntil(timers, [&] { return window->state() == state; }))
        << static_cast<int>(state);
    EXPECT_EQ(StateOf(window->handle()), state);
  }
  window->hide();
  EXPECT_FALSE(window->visible());
  // Shown normal from outside (as a second copy of the program does): visible again.
  window->setState(WindowState::Minimized);
  window->hide();
  windows.showNormal(window->handle());
  EXPECT_TRUE(window->visible());
  EXPECT_TRUE(PumpUntil(timers, [&] { return window->state() == WindowState::Normal; }));
}

TEST_F(Win32WindowTest, BringToFrontMakesItTheForegroundWindow) {
  auto first = create();
  auto second = create();
  first->show();
  second->show();
  windows.bringToFront(first->handle());
  // Foreground changes are waited for by pumping rather than checked at once.
  EXPECT_TRUE(PumpUntil(timers, [&] { return ForegroundWindow() == first->handle(); }));
  windows.bringToFront(second->handle());
  EXPECT_TRUE(PumpUntil(timers, [&] { return ForegroundWindow() == second->handle(); }));
}

// Each close route asks onCloseRequest exactly once with its reason: the close box gives CloseBox,
// while a close message and the end of a session give Other. Returning true cancels, so the window
// stays and onClosed is not called. Returning false destroys the window and calls onClosed once.
TEST_F(Win32WindowTest, EveryCloseRequestIsAskedWithWhereItCameFrom) {
  struct Case {
    const char* what;
    std::function<void(WindowHandle)> request;
    CloseReason reason;
  };
  const std::vector<Case> cases = {
      {"close box", [](WindowHandle w) { SendSysCommand(w, SysCommand::Close); },
       CloseReason::CloseBox},
      {"close message", [](WindowHandle w) { PostClose(w); }, CloseReason::Other},
      {"end of session", [](WindowHandle w) { SimulateEndSession(w); }, CloseReason::Other},
  };
  for (const Case& c : cases) {
    for (bool cancel : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (cancel ? ", cancelled" : ", accepted"));
      auto window = create();
      window->show();
      std::vector<CloseReason> asked;
      int closed = 0;
      window->onClosed = [&] { ++closed; };
      window->onCloseRequest = [&](CloseReason reason) {
        asked.push_back(reason);
        return cancel;
      };
      const WindowHandle handle = window->handle();
      c.request(handle);
      ASSERT_TRUE(PumpUntil(timers, [&] { return !asked.empty(); }));
      // One more pass over the messages, so a second ask or a late close would show in the checks
      // below.
      timers.processPendingMessages();
      EXPECT_EQ(asked, std::vector<CloseReason>{c.reason});
      EXPECT_EQ(WindowExists(handle), cancel);
      EXPECT_EQ(closed, cancel ? 0 : 1);
      // Closing a window is that window's end, not the program's.
      EXPECT_FALSE(TakeQuitRequest());
    }
  }
}

// An exception thrown from a handler does not escape SendSysCommand. It is appended to the failure
// log in the program folder as one line ending in CR LF. The log is removed afterwards only if it
// was empty before.
TEST_F(Win32WindowTest, AFailureInAHandlerIsReportedAndStaysInside) {
  const std::string log = system.process().programFolder() + kFailureLogName;
  auto& files = system.platform().files;
  const std::string before = files.readAll(log);
  auto window = create();
  window->onCloseRequest = [](CloseReason) -> bool {
    throw std::runtime_error("close handler failed on purpose");
  };
  SendSysCommand(window->handle(), SysCommand::Close);
  const std::string after = files.readAll(log);
  if (before.empty()) files.remove(log);
  ASSERT_GT(after.size(), before.size());
  const std::string added = after.substr(before.size());
  EXPECT_NE(added.find("close handler failed on purpose"), std::string::npos) << added;
  EXPECT_EQ(added.substr(added.size() - 2), "\r\n");
  // The first newline is the last character, so the logged message carries no line break of its
  // own.
  EXPECT_EQ(added.find('\n'), added.size() - 1) << "one line per failure";
}

// The program folder ends in a backslash, so a file name appends directly, as with the test
// executable here.
TEST_F(Win32WindowTest, ProgramFolderHoldsTheProgramAndEndsInASeparator) {
  const std::string folder = system.process().programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(system.platform().files.exists(folder + "kip_tests.exe"));
}

// quit leaves a request that processing pending messages does not consume. TakeQuitRequest returns
// it once and then false.
TEST_F(Win32WindowTest, QuitIsLeftForTheMainLoop) {
  system.process().quit();
  timers.processPendingMessages();
  timers.processPendingMessages();
  EXPECT_TRUE(TakeQuitRequest());
  EXPECT_FALSE(TakeQuitRequest());
}

}  // namespace
}  // namespace kip::platform::win32
