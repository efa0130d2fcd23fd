/*
 * Drives the whole standings screen from scripted keys and checks what is left on display. A test
 * queues keys on the platform, Run hands the screen a Context and returns when the keys run out or
 * F9 ends the screen, and the rows are then read from the console. Each run starts again at season
 * 4, week 4 and the compact view, while console and platform live through the whole test, so loops
 * clear the screen between cases.
 */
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
  // The season is built in memory, and the file is given a path that is not meant to exist.
  StandingsKeys() : f_(4, 1986, 4), con_(platform_), file_("/nonexistent") {
    const int miami = f_.AddTeam("Miami", "Dolphins", 1);
    const int dallas = f_.AddTeam("Dallas", "Cowboys", 4);
    f_.Game(1, miami, dallas, 21, 14);
    f_.Game(2, dallas, miami, 30, 10);
    f_.Game(3, miami, dallas, 17, 17);
    f_.SetSeason(2, 1985, 2);
    // Needed before the next AddTeam, because SetSeason only writes the year and week count and
    // would leave the teams going into season 4.
    f_.Use(2);
    // Added in the same order as in season 4, so both teams get slots 1 and 2 again and the
    // variables miami and dallas stay valid for the games below.
    f_.AddTeam("Miami", "Dolphins", 1);
    f_.AddTeam("Dallas", "Cowboys", 4);
    f_.Game(1, miami, dallas, 3, 0);
    f_.Game(2, miami, dallas, 7, 0);
  }

  // Runs the screen on the scripted keys; true when it left by itself (F9).
  bool Run() {
    Context ctx{con_, f_.db, file_, tables_, {}};
    try {
      StandingsScreen(ctx);
      return true;
    } catch (const ScriptExhausted&) {
      // The usual end of a test: the screen asked for another key and found none, so it has
      // already handled the whole script.
      return false;
    }
  }

  std::string Row(int row) const { return con_.RowText(row); }

  SeasonFixture f_;
  testing::ScriptedPlatform platform_;
  Console con_;
  StatisticsFile file_;
  StartupTables tables_;
};

const std::string kHeader1986Week4 =
    "                            Year : 1986  Week :  4                              ";
// Miami scored 21, 10 and 17 for 48 and allowed 14, 30 and 17 for 61. A win, a loss and a tie make
// .500, and on equal percentages the lower slot leads within a division.
const std::string kThreeWeeks1986 =
    " Miami           1  1  1  .500  48  61   Dallas          1  1  1  .500  61  48  ";
const std::string kTwoWeeks1986 =
    " Miami           1  1  0  .500  31  44   Dallas          1  1  0  .500  44  31  ";
const std::string kSeason1985 =
    " Miami           2  0  0 1.000  10   0   Dallas          0  2  0  .000   0  10  ";
const std::string kCompactHeadings =
    "                 AFC East                                NFC East               ";

// With no keys at all the screen draws once and waits. Week 4 is chosen because weeks 1 to 3 have
// scores, and it adds nothing to the totals.
TEST_F(StandingsKeys, StartsAtTheFirstWeekWithoutResultsInTheCompactView) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(1), kHeader1986Week4);
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kThreeWeeks1986);
  EXPECT_EQ(platform_.CursorRow(), 1);  // the week field
  EXPECT_EQ(platform_.CursorColumn(), 50);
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
  // Expecting false also shows that none of these keys leaves the screen.
  for (const auto& c : cases) {
    con_.ClearScreen();
    platform_.Script(c.keys);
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
    con_.ClearScreen();
    // Week 2 is entered first, so that a view change falling back to the starting week 4 would
    // show in the title.
    platform_.Type("2\r");
    for (int i = 0; i < c.presses; ++i) platform_.F(5);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Row(3), c.row3) << c.presses;
    EXPECT_EQ(Row(1).substr(28, 22), "Year : 1986  Week :  2") << c.presses;
  }
}

TEST_F(StandingsKeys, SeasonKeysKeepTheWeekAndSkipSeasonsWithoutAYear) {
  platform_.F(2);
  EXPECT_FALSE(Run());
  // Week 4 stays although 1985 has two weeks; only those two are counted.
  EXPECT_EQ(Row(1),
            "                            Year : 1985  Week :  4                              ");
  EXPECT_EQ(Row(5), kSeason1985);

  platform_.F(2).F(3);  // season 3 has no year: 1985 is drawn again
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(1).substr(28, 11), "Year : 1985");
  EXPECT_EQ(Row(5), kSeason1985);

  // F4 returns to 1986 from 1985. Typing week 3 gives the same totals as week 4, which has no
  // scores.
  platform_.F(2).F(4).Type("3\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(5), kThreeWeeks1986);
}

TEST_F(StandingsKeys, ArrowsAndF6ToF8AreIgnored) {
  platform_.Press(key::kUp).Press(key::kDown).Press(key::kLeft).Press(key::kRight);
  // The week typed last proves that the ignored keys neither moved the field nor blocked it.
  platform_.F(6).F(7).F(8).Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kTwoWeeks1986);
}

// Hiding sets the platform's attributes to 0 while the console keeps its text. The unchanged rows
// 3 and 5 show that neither F5 nor the typed week got through.
TEST_F(StandingsKeys, WhileHiddenByF10KeysDoNothing) {
  platform_.Press(key::kF10).F(5).Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(platform_.Attr(5, 2), 0);
  EXPECT_EQ(platform_.Attr(1, 30), 0);
  EXPECT_EQ(Row(3), kCompactHeadings);
  EXPECT_EQ(Row(5), kThreeWeeks1986);
}

TEST_F(StandingsKeys, F10AgainBringsTheScreenBackAndTheFieldGoesOn) {
  platform_.Press(key::kF10).F(5).Press(key::kF10).F(5);
  EXPECT_FALSE(Run());
  // The tail of row 3 holds the split headings, which the compact view lacks, so an F5 pressed
  // after the return has worked.
  EXPECT_EQ(Row(3).substr(38), "  Home   Away   Home   Away   Home   Away ");
  EXPECT_EQ(platform_.Attr(5, 2), con_.colours.Normal);
  EXPECT_EQ(platform_.Attr(1, 30), con_.colours.Highlight);
}

TEST_F(StandingsKeys, F9Leaves) {
  platform_.F(5).F(9);
  EXPECT_TRUE(Run());
  // Both keys were consumed, so the screen ended on F9 and not before it.
  EXPECT_EQ(platform_.KeysLeft(), 0u);
}

}  // namespace
}  // namespace pylonix
