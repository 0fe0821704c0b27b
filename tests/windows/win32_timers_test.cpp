// Timers on the user-interface thread.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/win32_timers.h"
#include "pump.h"

namespace kip::platform::win32 {
namespace {

using namespace std::chrono_literals;
using test::PumpFor;
using test::PumpUntil;

// failures is declared before timers, so it is already constructed when the timers' callback is
// given a pointer into this fixture.
class Win32TimersTest : public ::testing::Test {
 protected:
  std::vector<std::string> failures;
  Win32Timers timers{[this](const std::string& what) { failures.push_back(what); }};
};

// A new timer starts disabled and keeps its interval. It ticks only between setEnabled(true) and
// setEnabled(false), and it can be enabled again.
TEST_F(Win32TimersTest, TicksOnlyWhileEnabled) {
  int ticks = 0;
  auto timer = timers.createTimer(10, [&] { ++ticks; });
  EXPECT_FALSE(timer->enabled());
  EXPECT_EQ(timer->intervalMs(), 10);
  // Sixty milliseconds is six of the 10 ms intervals, so any tick from a disabled timer would
  // show.
  PumpFor(timers, 60ms);
  EXPECT_EQ(ticks, 0);

  timer->setEnabled(true);
  EXPECT_TRUE(PumpUntil(timers, [&] { return ticks >= 3; }));
  timer->setEnabled(false);
  const int stoppedAt = ticks;
  PumpFor(timers, 60ms);
  EXPECT_EQ(ticks, stoppedAt);

  timer->setEnabled(true);
  EXPECT_TRUE(PumpUntil(timers, [&] { return ticks > stoppedAt; }));
}

// The tick pumps messages for 30 ms, six of its own 5 ms intervals, while a second timer keeps
// ticking. Yet the depth never goes past 1, so a timer's tick does not start again inside itself.
TEST_F(Win32TimersTest, ATickThatPumpsMessagesDoesNotRunItselfAgain) {
  int depth = 0, deepest = 0, ticks = 0;
  auto timer = timers.createTimer(5, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    PumpFor(timers, 30ms);  // the "DoEvents" inside a tick
    --depth;
  });
  auto other = timers.createTimer(5, [&] {});
  timer->setEnabled(true);
  other->setEnabled(true);
  EXPECT_TRUE(PumpUntil(timers, [&] { return ticks >= 3; }));
  EXPECT_EQ(deepest, 1);
}

// Resetting the pointer inside the tick destroys the timer during its own call. The 40 ms pump
// afterwards shows no further tick.
TEST_F(Win32TimersTest, ATickMayDestroyItsOwnTimer) {
  int ticks = 0;
  std::unique_ptr<Timer> timer;
  timer = timers.createTimer(5, [&] {
    ++ticks;
    timer.reset();
  });
  timer->setEnabled(true);
  EXPECT_TRUE(PumpUntil(timers, [&] { return timer == nullptr; }));
  PumpFor(timers, 40ms);
  EXPECT_EQ(ticks, 1);
}

// The exception is handed to the failure callback exactly once with its message, and the timer
// still ticks again afterwards.
TEST_F(Win32TimersTest, AFailingTickIsReportedAndTheTimerGoesOn) {
  int ticks = 0;
  auto timer = timers.createTimer(5, [&] {
    if (++ticks == 1) throw std::runtime_error("tick failed on purpose");
  });
  timer->setEnabled(true);
  EXPECT_TRUE(PumpUntil(timers, [&] { return ticks >= 2; }));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("tick failed on purpose"), std::string::npos);
}

}  // namespace
}  // namespace kip::platform::win32
