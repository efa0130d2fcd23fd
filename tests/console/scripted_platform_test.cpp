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
    auto paced = [&] {
      for (;;) {
        con.WaitForKey();
        if (platform.KeyWaiting()) con.ReadKeyEvent();
      }
    };
    EXPECT_THROW(paced(), ScriptExhausted);
  }
  {
    // Waiting for a key that is there but never taken is spinning too.
    ScriptedPlatform platform;
    Console con(platform);
    platform.Type("a");
    auto never_take = [&] {
      for (;;) con.WaitForKey();
    };
    EXPECT_THROW(never_take(), SpinningWait);
  }
  {
    // So is sleeping until the second the clock reads already.
    ScriptedPlatform platform;
    Console con(platform);
    platform.clock_microseconds = 7'500'000;
    auto same_second = [&] {
      for (;;) con.SleepUntilSecond(platform.Seconds());
    };
    EXPECT_THROW(same_second(), SpinningWait);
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
  platform.Type("k");
  con.WaitForKey();
  EXPECT_EQ(platform.clock_microseconds, 1'000'000) << "a waiting key ends the wait at once";
  // Sleeping until a second ends at its start, also across the full minute.
  struct Case {
    long long from;
    int second;
    long long to;
  };
  for (const Case c :
       {Case{1'000'000, 5, 5'000'000}, Case{4'999'999, 5, 5'000'000}, Case{5'000'000, 5, 5'000'000},
        Case{5'400'000, 5, 5'400'000}, Case{5'400'000, 4, 64'000'000},
        Case{58'700'000, 2, 62'000'000}, Case{119'100'000, 0, 120'000'000}}) {
    platform.clock_microseconds = c.from;
    con.SleepUntilSecond(c.second);
    EXPECT_EQ(platform.clock_microseconds, c.to) << c.from << " until " << c.second;
    EXPECT_EQ(platform.Seconds(), c.second) << c.from;
  }
}

TEST(ScriptedPlatform, IdlePollsAreCountedInARowOnly) {
  ScriptedPlatform platform;
  platform.idle_polls_allowed = 1;
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(platform.KeyWaiting());
    platform.Type("k");
    EXPECT_TRUE(platform.KeyWaiting());
    platform.ReadKey();
  }
  EXPECT_FALSE(platform.KeyWaiting());
  EXPECT_THROW(platform.KeyWaiting(), ScriptExhausted);
  // A wait for a key that will never come ends the script at once.
  ScriptedPlatform idle;
  EXPECT_THROW(idle.WaitForKey(), ScriptExhausted);
  EXPECT_EQ(idle.key_waits, 1);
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
