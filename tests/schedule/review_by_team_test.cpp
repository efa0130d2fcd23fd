#include <gtest/gtest.h>

#include <string>

#include "schedule/team_schedule_fixture.h"

namespace pylonix {
namespace {

using testing::TeamScheduleFixture;

// Season 4 (1986) and season 3 (1985); Atlanta (slot 1) has played three games of 1986 and has
// one more with a score typed on one side only.
class Review : public TeamScheduleFixture {
 protected:
  Review() {
    SetUpCurrentSeason();
    ApplySeasonSetUp(db_, 3, 1985, {16, 9, 8});
    Game(1, 1, 2, false, 24, 17);  // home against Buffalo, won
    Game(2, 1, 3, true, 10, 100);  // at Chicago, no result on one side
    Game(3, 1, 19, true, 10, 10);  // at the Giants, tied
    Game(4, 1, 5, false, 3, 20);   // lost
    db_.Entry(4, 1, 2).SetMonth(9);
    db_.Entry(4, 1, 2).SetDay(15);  // a Monday game
    Game(1, 20, 2, true, 7, 0);     // the Jets, for the right panel
  }
  void Game(int week, int team, int opponent, bool away, int points_for, int points_against) {
    WeekEntry& entry = db_.Entry(4, team, week);
    entry.SetOpponent(opponent);
    entry.SetAway(away);
    entry.PointsFor = static_cast<std::uint8_t>(points_for);
    entry.PointsAgainst = static_cast<std::uint8_t>(points_against);
  }
  bool Runs() { return RunsOutOfKeys(ReviewByTeam); }
};

TEST_F(Review, BothPanelsStartOnTeam1OfTheCurrentSeason) {
  EXPECT_TRUE(Runs());
  const std::string left[] = {
      "    Year : 1986  Team :  1              ", "    Atlanta Falcons ( 1- 1- 1)          ",
      "                                        ", "  Sun  Sep   7      Buffalo       24-17 ",
      "  Mon  Sep  15  at  Chicago             ", "  Sun  Sep  21  at  N.Y. Giants   10-10 ",
      "  Sun  Sep  28      Cleveland      3-20 ", "  Sun  Oct   5                          ",
  };
  for (int r = 1; r <= 8; ++r) {
    EXPECT_EQ(Cols(r, 1, 40), left[r - 1]) << "row " << r;
    EXPECT_EQ(Cols(r, 42, 80), left[r - 1].substr(1)) << "row " << r;
    EXPECT_EQ(con_.CharAt(r, 41), 219) << "row " << r;
  }
  EXPECT_EQ(Cols(19, 1, 40), "  Sun  Dec  21                          ");
  EXPECT_EQ(Cols(20, 1, 80), std::string(40, ' ') + "\xDB" + std::string(39, ' '));
  EXPECT_EQ(Cols(24, 41, 41), " ");  // the separating column ends at row 23
  EXPECT_EQ(con_.RowText(25),
            "  F1 : NO YEAR F2 : NO YEAR F3 : 1985    F4 : 1986   F5 : LIST TEAMS  F9 : EXIT ");
  EXPECT_EQ(Attr(1, 4), Highlight());
  EXPECT_EQ(Attr(1, 27), Highlight());
  EXPECT_EQ(Attr(1, 44), Normal());
}

TEST_F(Review, EachSideTakesItsOwnTeamAndSeason) {
  db_.Team(4, 6).SetDivision(kDivisionReserved);
  platform_.Press(key::kRight).Type("20\r");  // the Jets on the right
  platform_.Type("6\r");                      // a club that does not play: ignored
  platform_.Press(key::kUp).Press(key::kDown).F(7);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(1, 41, 80), "\xDB   Year : 1986  Team : 20              ");
  EXPECT_EQ(Cols(2, 45, 72), "N.Y. Jets ( 1- 0- 0)        ");
  EXPECT_EQ(Cols(4, 43, 79), "Sun  Sep   7  at  Buffalo        7- 0");
  EXPECT_EQ(Cols(2, 5, 20), "Atlanta Falcons ");
  EXPECT_EQ(Attr(1, 44), Highlight());
  EXPECT_EQ(Attr(1, 4), Normal());

  // F3 gives the right side 1985; a season without a year is no choice.
  platform_.Press(key::kRight).Type("20\r").F(3).F(1);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(1, 45, 66), "Year : 1985  Team : 20");
  EXPECT_EQ(Cols(4, 43, 58), "Sun  Sep   8    ");
  EXPECT_EQ(Cols(1, 5, 15), "Year : 1986");
  // Back on the left, team 19.
  platform_.Press(key::kRight).F(3).Press(key::kLeft).Type("19\r");
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(1, 5, 26), "Year : 1986  Team : 19");
  EXPECT_EQ(Cols(2, 5, 30), "N.Y. Giants ( 0- 0- 0)    ");
  EXPECT_EQ(Cols(1, 45, 66), "Year : 1985  Team :  1");
  EXPECT_EQ(Attr(1, 4), Highlight());
}

TEST_F(Review, F5ShowsTheTeamListOnTheLeftAndTakesItAway) {
  platform_.F(5);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(con_.CharAt(1, 1), 201);
  EXPECT_EQ(Cols(2, 1, 40), "\xBA  1 Atlanta        15 Miami           \xBA");
  EXPECT_EQ(Cols(1, 45, 66), "Year : 1986  Team :  1");  // the right panel stays
  platform_.F(5).F(5);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(2, 1, 24), "    Atlanta Falcons ( 1-");
  // Going over to the left side takes the list away too.
  platform_.Press(key::kRight).F(5).Press(key::kLeft);
  EXPECT_TRUE(Runs());
  EXPECT_EQ(Cols(2, 1, 24), "    Atlanta Falcons ( 1-");
}

TEST_F(Review, F9LeavesWithoutChangingAnything) {
  const SeasonDatabase before = db_;
  platform_.Press(key::kRight).Type("3\r").F(9);
  EXPECT_FALSE(Runs());
  ExpectSeasonsAsBefore(before);
  EXPECT_FALSE(ctx_.flags.ScheduleChanged);
}

}  // namespace
}  // namespace pylonix
