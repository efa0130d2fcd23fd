// The scripted keyboard and clock that every console test stands on: a wait that spins, a clock
// watched without pausing, or a screen never shown must make a test fail, not pass.
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include "console/console.h"

namespace pylonix {
namespace {

using testing::ScriptedPlatform;
using testing::ScriptExhausted;
using testing::SpinningWait;

TEST(ScriptedPlatform, AWaitThatSpinsIsCaughtAndAPacedOneRunsOutOfKeys) {
  {
    ScriptedPlatform platform;
    Console con(platform);
    platform.Type("a");
    auto spin = [&] {
      for (;;) {
        if (platform.KeyWaiting()) con.ReadKeyEvent();
      }
    };
    EXPECT_THROW(spin(), SpinningWait);
  }
  {
    ScriptedPlatform platform;
    Console con(platform);
    platform.Type("a");
    platform.idle_polls_allowed = 500;
    auto paced = [&] {
      for (;;) {
        if (platform.KeyWaiting()) con.ReadKeyEvent();
        con.DelayUntilKey(110);
      }
    };
    EXPECT_THROW(paced(), ScriptExhausted);
  }
  {
    ScriptedPlatform platform;
    auto watch_clock = [&] {
      const int start = platform.Seconds();
      while (platform.Seconds() == start) {
      }
    };
    EXPECT_THROW(watch_clock(), SpinningWait);
  }
}

TEST(ScriptedPlatform, TimePassesOnlyInWaits) {
  ScriptedPlatform platform;
  Console con(platform);
  for (int i = 0; i < 10; ++i) {
    platform.Seconds();
    platform.KeyWaiting();
  }
  EXPECT_EQ(platform.clock_microseconds, 0);
  con.Delay(4000);
  EXPECT_EQ(platform.Seconds(), 1);
  con.DelayUntilKey(4000);
  EXPECT_EQ(platform.Seconds(), 2);
  platform.Type("k");
  con.DelayUntilKey(4000);
  EXPECT_EQ(platform.Seconds(), 2) << "a waiting key ends the wait at once";
}

TEST(ScriptedPlatform, IdlePollsAreCountedInARowOnly) {
  ScriptedPlatform platform;
  platform.idle_polls_allowed = 1;
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(platform.WaitForKey(1));
    platform.Type("k");
    EXPECT_TRUE(platform.WaitForKey(1));
    platform.ReadKey();
  }
  EXPECT_FALSE(platform.KeyWaiting());
  EXPECT_THROW(platform.WaitForKey(1), ScriptExhausted);
}

TEST(ScriptedPlatform, NothingCountsAsShownBeforeThePlatformIsGivenAScreen) {
  ScriptedPlatform platform;
  Console con(platform);
  con.ClearScreen();
  EXPECT_EQ(platform.Row(1), std::string(80, '?'));
  EXPECT_EQ(platform.Attr(1, 1), 0xFF);
  con.Present();
  EXPECT_EQ(platform.Row(1), std::string(80, ' '));
  EXPECT_EQ(platform.Attr(1, 1), 14);
}

}  // namespace
}  // namespace pylonix
