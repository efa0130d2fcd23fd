#include "standings/standings_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "app/context.h"
#include "console/console.h"
#include "standings/standings_fixture.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using testing::ScriptExhausted;
using testing::SeasonFixture;

// Season 2 (1985, two weeks) and season 4 (1986, four weeks, week 4 still without scores);
// seasons 1 and 3 have no year. Miami plays in the AFC East, Dallas in the NFC East.
class StandingsKeys : public ::testing::Test {
 protected:
  StandingsKeys() : f(4, 1986, 4), con(platform), file("/nonexistent") {
    const int miami = f.AddTeam("Miami", "Dolphins", 1);
    const int dallas = f.AddTeam("Dallas", "Cowboys", 4);
    f.Game(1, miami, dallas, 21, 14);
    f.Game(2, dallas, miami, 30, 10);
    f.Game(3, miami, dallas, 17, 17);
    f.SetSeason(2, 1985, 2);
    f.Use(2);
    f.AddTeam("Miami", "Dolphins", 1);
    f.AddTeam("Dallas", "Cowboys", 4);
    f.Game(1, miami, dallas, 3, 0);
    f.Game(2, miami, dallas, 7, 0);
  }

  // Runs the screen on the scripted keys; true when it left by itself (F9).
  bool Run() {
    Context ctx{con, f.db, file, tables, {}};
    try {
      StandingsScreen(ctx);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  std::string Row(int row) const { return con.RowText(row); }

  SeasonFixture f;
  testing::ScriptedPlatform platform;
  Console con;
  StatisticsFile file;
  StartupTables tables;
};

const std::string kHeader1986Week4 =
    "                            Year : 1986  Week :  4                              ";
const std::string kThreeWeeks1986 =
    " Miami           1  1  1  .500  48  61   Dallas          1  1  1  .500  61  48  ";
const std::string kTwoWeeks1986 =
    " Miami           1  1  0  .500  31  44   Dallas          1  1  0  .500  44  31  ";
const std::string kSeason1985 =
    " Miami           2  0  0 1.000  10   0   Dallas          0  2  0  .000   0  10  ";
const std::string kCompactHeadings =
    "                 AFC East                                NFC East               ";

TEST_F(StandingsKeys, StartsAtTheFirstWeekWithoutResultsInTheCompactView) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(1), kHeader1986Week4);
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kThreeWeeks1986);
  EXPECT_EQ(platform.CursorRow(), 1);  // the week field
  EXPECT_EQ(platform.CursorColumn(), 50);
}

// A typed week redraws the standings up to it; a week beyond the season is shown but not
// taken; digits typed before a function key do not count.
TEST_F(StandingsKeys, TypedWeeks) {
  const struct {
    const char* keys;  // in ScriptedPlatform::Script's notation
    std::string header;
    int row;
    std::string text;  // what that row then shows
  } cases[] = {
      {"2\r", "                            Year : 1986  Week :  2                              ", 5,
       kTwoWeeks1986},
      {"9\r", "                            Year : 1986  Week :  9                              ", 5,
       kThreeWeeks1986},
      {"2{F5}", kHeader1986Week4, 2,
       "                                        Results    Favorite (vs spread) Underdog"},
  };
  for (const auto& c : cases) {
    con.ClearScreen();
    platform.Script(c.keys);
    EXPECT_FALSE(Run()) << c.keys;
    EXPECT_EQ(Row(1), c.header) << c.keys;
    EXPECT_EQ(Row(c.row), c.text) << c.keys;
  }
}

TEST_F(StandingsKeys, F5CyclesTheThreeViewsKeepingSeasonAndWeek) {
  const struct {
    int presses;
    std::string row3;
  } cases[] = {
      {1, "                 AFC East               Home   Away   Home   Away   Home   Away "},
      {2, "                 NFC East               Home   Away   Home   Away   Home   Away "},
      {3, kCompactHeadings},
  };
  for (const auto& c : cases) {
    con.ClearScreen();
    platform.Type("2\r");
    for (int i = 0; i < c.presses; ++i) platform.F(5);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Row(3), c.row3) << c.presses;
    EXPECT_EQ(Row(1).substr(28, 22), "Year : 1986  Week :  2") << c.presses;
  }
}

TEST_F(StandingsKeys, SeasonKeysKeepTheWeekAndSkipSeasonsWithoutAYear) {
  platform.F(2);
  EXPECT_FALSE(Run());
  // Week 4 stays although 1985 has two weeks; only those two are counted.
  EXPECT_EQ(Row(1),
            "                            Year : 1985  Week :  4                              ");
  EXPECT_EQ(Row(5), kSeason1985);

  platform.F(2).F(3);  // season 3 has no year: 1985 is drawn again
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(1).substr(28, 11), "Year : 1985");
  EXPECT_EQ(Row(5), kSeason1985);

  platform.F(2).F(4).Type("3\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(5), kThreeWeeks1986);
}

TEST_F(StandingsKeys, ArrowsAndF6ToF8AreIgnored) {
  platform.Press(key::kUp).Press(key::kDown).Press(key::kLeft).Press(key::kRight);
  platform.F(6).F(7).F(8).Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kTwoWeeks1986);
}

TEST_F(StandingsKeys, WhileHiddenByF10KeysDoNothing) {
  platform.Press(key::kF10).F(5).Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(platform.Attr(5, 2), 0);
  EXPECT_EQ(platform.Attr(1, 30), 0);
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kThreeWeeks1986);
}

TEST_F(StandingsKeys, F10AgainBringsTheScreenBackAndTheFieldGoesOn) {
  platform.Press(key::kF10).F(5).Press(key::kF10).F(5);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(3).substr(38), "  Home   Away   Home   Away   Home   Away ");
  EXPECT_EQ(platform.Attr(5, 2), con.colours.Normal);
  EXPECT_EQ(platform.Attr(1, 30), con.colours.Highlight);
}

TEST_F(StandingsKeys, F9Leaves) {
  platform.F(5).F(9);
  EXPECT_TRUE(Run());
  EXPECT_EQ(platform.KeysLeft(), 0u);
}

}  // namespace
}  // namespace pylonix
