// The one bye rule (the bye mark in bit 0 of the spare byte, and no opponent) through every
// reader: the standings, the reviews, the week grids and what they store, the first open weeks,
// the upcoming games and the schedule checker. The league holds what a file written elsewhere
// may: the mark on played games, other bits of the spare byte set, and byes given "at" and
// scores by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis/analysis_screens.h"
#include "analysis/upcoming_scans.h"
#include "results/grid_fixture.h"
#include "results/results_screens.h"
#include "schedule/schedule_check.h"
#include "schedule/schedule_screens.h"
#include "season/week_games.h"
#include "season/week_queries.h"
#include "standings/standings_screen.h"
#include "standings/team_tally.h"

namespace pylonix {
namespace {

using testing::GridFixture;

TEST(ByeRule, AByeIsTheMarkWithoutOpponent) {
  const struct {
    int opponent;
    std::uint8_t spare;
    bool bye;
  } cases[] = {
      {0, 0x01, true},   // the mark, no opponent
      {0, 0xFF, true},   // the mark among other bits
      {0, 0x00, false},  // no opponent typed yet
      {0, 0xFE, false},  // other bits, no mark
      {7, 0x01, false},  // a game whatever its spare byte holds
      {7, 0xFF, false}, {40, 0x01, false},
  };
  for (const auto& c : cases) {
    WeekEntry entry;
    entry.SetOpponent(c.opponent);
    entry.spare = c.spare;
    entry.PointsFor = 30;
    entry.PointsAgainst = 10;
    EXPECT_EQ(entry.IsBye(), c.bye) << c.opponent << " " << int{c.spare};
    // A bye has no result and counts in no record, whatever was typed on it.
    EXPECT_EQ(entry.HasResult(), !c.bye) << c.opponent << " " << int{c.spare};
    EXPECT_EQ(entry.Played(), !c.bye) << c.opponent << " " << int{c.spare};
  }
  // A damaged opponent number reads as none: with the mark, that week is a bye.
  WeekEntry damaged;
  damaged.SetGameWord(0x3F);
  damaged.spare = 0x01;
  EXPECT_TRUE(damaged.IsBye());
}

TEST(ByeRule, TheMarkIsBitZeroAlone) {
  WeekEntry entry;
  entry.spare = 0xA4;
  entry.SetBye(true);
  EXPECT_EQ(entry.spare, 0xA5);
  entry.SetBye(true);
  EXPECT_EQ(entry.spare, 0xA5);
  entry.SetBye(false);
  EXPECT_EQ(entry.spare, 0xA4);
  entry.spare = 0xFF;
  entry.SetBye(false);
  EXPECT_EQ(entry.spare, 0xFE);
}

// 1990, four weeks, four clubs of the AFC West on the Sundays 9, 16, 23 and 30 September:
//  week 1: Kansas City 17-10 at Seattle; Denver on a bye; Arizona on a bye given "at" and 30-10
//          by hand.
//  week 2: Denver 20-31 at Kansas City, the mark set on both sides (among other bits); Seattle
//          14-21 at Arizona, the spare byte 0xFE (other bits, no mark) on both sides.
//  week 3: Kansas City at Arizona and Seattle at Denver, not played, the mark on all four.
//  week 4: Arizona at Kansas City and Denver at Seattle, not played.
// Spreads are set on the games of weeks 1 and 2 only.
class ByeReaders : public GridFixture {
 protected:
  static constexpr int kKansasCity = 1;
  static constexpr int kDenver = 2;
  static constexpr int kArizona = 3;
  static constexpr int kSeattle = 4;

  ByeReaders() {
    for (int t = 1; t <= kTeamSlots; ++t) db_.Team(4, t).Location.Set(kNoTeam);
    league_.Season(4, 1990, 4);
    league_.Team(4, kKansasCity, "Kansas City", "Chiefs", 3);
    league_.Team(4, kDenver, "Denver", "Broncos", 3);
    league_.Team(4, kArizona, "Arizona", "Cardinals", 3);
    league_.Team(4, kSeattle, "Seattle", "Seahawks", 3);
    for (int t = 1; t <= 4; ++t)
      for (int w = 1; w <= 4; ++w) testing::League::SetDate(db_.Entry(4, t, w), {9, 2 + 7 * w});

    Played(1, kKansasCity, kSeattle, 17, 10, 3);
    league_.Bye(4, 1, kDenver);
    league_.Bye(4, 1, kArizona, true, 30, 10);
    Played(2, kDenver, kKansasCity, 20, 31, 7);
    Mark(2, kDenver, 0x5B);
    Mark(2, kKansasCity, 0x5B);
    Played(2, kSeattle, kArizona, 14, 21, 2);
    Mark(2, kSeattle, 0xFE);
    Mark(2, kArizona, 0xFE);
    Schedule(4, 3, kKansasCity, kArizona, 9, 23);
    Schedule(4, 3, kSeattle, kDenver, 9, 23);
    for (int t = 1; t <= 4; ++t) Mark(3, t, 0x01);
    Schedule(4, 4, kArizona, kKansasCity, 9, 30);
    Schedule(4, 4, kDenver, kSeattle, 9, 30);
  }

  void Played(int week, int visitor, int home, int visitor_points, int home_points,
              std::uint8_t visitor_spread) {
    Schedule(4, week, visitor, home, 9, 2 + 7 * week);
    WeekEntry& v = db_.Entry(4, visitor, week);
    WeekEntry& h = db_.Entry(4, home, week);
    v.PointsFor = h.PointsAgainst = static_cast<std::uint8_t>(visitor_points);
    v.PointsAgainst = h.PointsFor = static_cast<std::uint8_t>(home_points);
    v.Spread = visitor_spread;
    h.Spread = static_cast<std::uint8_t>(visitor_spread ^ kSpreadFavouriteBit);
  }
  void Mark(int week, int team, std::uint8_t spare) { db_.Entry(4, team, week).spare = spare; }

  template <class Screen>
  void Run(Screen screen) {
    EXPECT_TRUE(RunsOutOfKeys(screen));
  }
};

TEST_F(ByeReaders, RecordsCountTheMarkedGamesAndNoBye) {
  const struct {
    int team;
    WinLossTie record;
    int scored, allowed;
  } cases[] = {
      {kKansasCity, {2, 0, 0}, 48, 30},
      {kDenver, {0, 1, 0}, 20, 31},
      {kArizona, {1, 0, 0}, 21, 14},  // not the 30-10 typed on its bye
      {kSeattle, {0, 2, 0}, 24, 38},
  };
  for (const auto& c : cases) {
    const TeamTally tally = TallyTeam(db_, 4, c.team, 4);
    EXPECT_EQ(tally.OverallRecord, c.record) << c.team;
    EXPECT_EQ(tally.Scored, c.scored) << c.team;
    EXPECT_EQ(tally.Allowed, c.allowed) << c.team;
    EXPECT_EQ(RecordThroughWeek(db_, 4, c.team, 4), c.record) << c.team;
    EXPECT_EQ(ComputeTeamForm(db_, 4, 4, c.team, GameSide::kAway).overall, c.record) << c.team;
  }
  EXPECT_EQ(TallyTeam(db_, 4, kArizona, 4).AwayRecord, (WinLossTie{0, 0, 0}));
  EXPECT_EQ(TallyTeam(db_, 4, kKansasCity, 4).HomeRecord, (WinLossTie{1, 0, 0}));
}

TEST_F(ByeReaders, TheStandingsScreenCountsNoBye) {
  platform_.Type("2\r");  // up to week 2
  Run(StandingsScreen);
  EXPECT_EQ(Cols(1, 29, 52), "Year : 1990  Week :  2  ");
  EXPECT_EQ(Cols(6, 1, 40), "                 AFC West               ");
  EXPECT_EQ(Cols(7, 1, 40), " Kansas City     2  0  0 1.000  48  30  ");
  EXPECT_EQ(Cols(8, 1, 40), " Arizona         1  0  0 1.000  21  14  ");
  EXPECT_EQ(Cols(9, 1, 40), " Denver          0  1  0  .000  20  31  ");
  EXPECT_EQ(Cols(10, 1, 40), " Seattle         0  2  0  .000  24  38  ");
}

TEST_F(ByeReaders, FirstOpenWeeksTestTheMarkedGames) {
  EXPECT_EQ(FirstWeekWithoutResult(db_), (SeasonWeek{4, 3}));
  EXPECT_EQ(FirstWeekWithoutSpread(db_), (SeasonWeek{4, 3}));
}

TEST_F(ByeReaders, ReviewByTeamShowsAByeAsTheEditorDoes) {
  platform_.Type("3\r");  // Arizona on the left, Kansas City on the right
  Run(ReviewByTeam);
  EXPECT_EQ(Cols(2, 5, 40), "Arizona Cardinals ( 1- 0- 0)        ");
  EXPECT_EQ(Cols(4, 1, 40), "  Sun  Sep   9      bye                 ");
  EXPECT_EQ(Cols(5, 1, 40), "  Sun  Sep  16      Seattle       21-14 ");
  EXPECT_EQ(Cols(2, 45, 80), "Kansas City Chiefs ( 2- 0- 0)       ");
  EXPECT_EQ(Cols(4, 43, 80), "Sun  Sep   9  at  Seattle       17-10 ");
  EXPECT_EQ(Cols(5, 43, 80), "Sun  Sep  16      Denver        31-20 ");
}

TEST_F(ByeReaders, TheWeekGridsListNoByeAndEveryMarkedGame) {
  EXPECT_EQ(CollectWeekGames(db_, 4, 1).count, 1);
  EXPECT_EQ(UpcomingGameList(db_, 4, 1).count, 1);
  EXPECT_EQ(CollectWeekGames(db_, 4, 2).count, 2);
  EXPECT_EQ(UpcomingGameList(db_, 4, 3).count, 2);

  platform_.Type("1\r");
  Run(ReviewByWeek);
  EXPECT_EQ(Cols(4, 17, 80), "Kansas City    ( 1- 0- 0) 17  at  Seattle        ( 0- 1- 0) 10  ");
  EXPECT_EQ(con_.RowText(5), std::string(80, ' '));
  platform_.Type("2\r");
  Run(ReviewByWeek);
  EXPECT_EQ(Cols(4, 17, 80), "Denver         ( 0- 1- 0) 20  at  Kansas City    ( 2- 0- 0) 31  ");
  EXPECT_EQ(Cols(5, 17, 80), "Seattle        ( 0- 2- 0) 14  at  Arizona        ( 1- 0- 0) 21  ");
}

TEST_F(ByeReaders, ResultsAndSpreadsStoreNothingOnAByeAndGoOnTheMarkedGames) {
  const WeekEntry arizona = db_.Entry(4, kArizona, 1);
  const WeekEntry denver = db_.Entry(4, kDenver, 1);
  // The results open on week 3, whose games all carry the mark; a score goes to both sides.
  platform_.Press(key::kDown).Type("24\r20\r");
  platform_.Press(key::kUp).Press(key::kUp).Type("1\r");  // week 1: one game, no bye
  platform_.Press(key::kDown).Type("27\r13\r");
  Run(EnterResults);
  EXPECT_EQ(Cols(1, 29, 52), "Year : 1990  Week :  1  ");
  EXPECT_EQ(db_.Entry(4, kKansasCity, 3).PointsFor, 24);
  EXPECT_EQ(db_.Entry(4, kArizona, 3).PointsAgainst, 24);
  EXPECT_EQ(db_.Entry(4, kArizona, 3).PointsFor, 20);
  EXPECT_EQ(db_.Entry(4, kKansasCity, 1).PointsFor, 27);
  EXPECT_EQ(db_.Entry(4, kSeattle, 1).PointsFor, 13);
  EXPECT_EQ(con_.RowText(5), std::string(80, ' '));
  EXPECT_EQ(std::memcmp(&db_.Entry(4, kArizona, 1), &arizona, sizeof(WeekEntry)), 0);
  EXPECT_EQ(std::memcmp(&db_.Entry(4, kDenver, 1), &denver, sizeof(WeekEntry)), 0);

  platform_.Type("1\r").Press(key::kDown).Type("4\r");
  Run(EnterSpreads);
  EXPECT_EQ(con_.RowText(5), std::string(80, ' '));
  EXPECT_EQ(db_.Entry(4, kKansasCity, 1).SpreadPoints(), 4);
  EXPECT_EQ(db_.Entry(4, kSeattle, 1).SpreadPoints(), 4);
  EXPECT_EQ(std::memcmp(&db_.Entry(4, kArizona, 1), &arizona, sizeof(WeekEntry)), 0);
  EXPECT_EQ(std::memcmp(&db_.Entry(4, kDenver, 1), &denver, sizeof(WeekEntry)), 0);
}

TEST_F(ByeReaders, UpcomingGamesCountTheMarkedGameAndNoBye) {
  Run(UpcomingGames);  // week 3, game 1: Kansas City at Arizona
  EXPECT_EQ(Cols(1, 29, 52), "Year : 1990  Week :  3  ");
  EXPECT_EQ(con_.RowText(3),
            "    Kansas City    ( 2- 0- 0)               at  Arizona        ( 1- 0- 0)       ");
  EXPECT_EQ(con_.RowText(4),
            "    away ( 1- 0- 0)  spread ( 1- 0- 0)      home ( 1- 0- 0)  spread ( 1- 0- 0)  ");
  // Seattle is met by both; Denver, met on Arizona's bye week by no one, is no common opponent.
  EXPECT_EQ(con_.RowText(14),
            "1990 Seattle       : Kansas City  W 17-10          Arizona  W 21-14             ");
  EXPECT_EQ(con_.RowText(15), std::string(80, ' '));
}

TEST_F(ByeReaders, TheCheckerTestsAMarkedGameAndPassesAByeWithAtAndScores) {
  EXPECT_TRUE(CheckSeasonSchedule(db_, 4).failures.empty());
  db_.Entry(4, kDenver, 2).SetDay(17);  // the marked game moved on one side only
  const ScheduleCheck check = CheckSeasonSchedule(db_, 4);
  ASSERT_EQ(check.failures.size(), 2u);
  EXPECT_EQ(check.failures[0].team, kKansasCity);
  EXPECT_EQ(check.failures[0].week, 2);
  EXPECT_EQ(check.failures[1].team, kDenver);
  EXPECT_EQ(check.failures[1].week, 2);

  platform_.F(9);
  CheckSchedule(ctx_, 4);
  EXPECT_EQ(Cols(3, 5, 28), "Kansas City       OOPS  ");
  EXPECT_EQ(Cols(4, 5, 28), "Denver            OOPS  ");
  EXPECT_EQ(Cols(3, 45, 68), "Arizona           OK    ");
  EXPECT_EQ(Cols(4, 45, 68), "Seattle           OK    ");
  const std::string report = testing::ReadFileBytes(folder_.Path() / "SCHEDULE.ERR");
  EXPECT_NE(report.find("Kansas City     : Sun Sep 16    Denver          \n"
                        "Denver          : Mon Sep 17 at Kansas City     \n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("Arizona"), std::string::npos) << report;
}

}  // namespace
}  // namespace pylonix
