// The scans behind the upcoming-games screen, on small leagues: which games a week lists and in
// what order, how far back the scans look, each team's form, the last meetings and the common
// opponents.
#include "analysis/upcoming_scans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/upcoming_fixture.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;
using testing::UpcomingLeague;

std::vector<int> Visitors(const WeekGames& games) {
  std::vector<int> visitors;
  for (int i = 1; i <= games.count; ++i) visitors.push_back(games.Visitor(i));
  return visitors;
}

TEST(UpcomingGameList, ListsTheWeeksVisitorsByDateAndSlotLeavingOutByes) {
  UpcomingLeague league;
  league.Season(4, 1986, 1);
  for (int slot = 1; slot <= 12; ++slot) league.Club(4, slot, "Town", "Club");
  league.Game(4, 1, 9, 8, 1, 2);     // Monday
  league.Game(4, 1, 9, 7, 5, 6);     // Sunday
  league.Game(4, 1, 13, 2, 10, 11);  // January of the next year, after every date of the season
  league.Game(4, 1, 9, 4, 7, 3);     // Thursday
  league.Game(4, 1, 9, 7, 4, 8);     // Sunday, listed before slot 5's game of the same day
  league.Side(4, 1, 9, 7, 9, 0, true, kScoreUnset, kScoreUnset);
  league.db.Entry(4, 9, 1).SetBye(true);  // a bye holds no game, even one marked away
  EXPECT_EQ(Visitors(UpcomingGameList(league.db, 4, 1)), (std::vector<int>{7, 4, 5, 1, 10}));

  // Week 2 lies beyond the season's weeks: whatever its storage holds, it lists nothing.
  league.Game(4, 2, 9, 14, 1, 2);
  EXPECT_EQ(UpcomingGameList(league.db, 4, 2).count, 0);
  EXPECT_EQ(UpcomingGameList(league.db, 4, 0).count, 0);
}

// Only a schedule typed one side at a time holds more than 20 away entries in a week: the list
// takes the first 20 visitors by slot and puts those in date order, however early a later
// slot plays. A bye takes no place.
TEST(UpcomingGameList, OfMoreThanTwentyVisitorsTheTwentyLowestSlotsByDate) {
  UpcomingLeague league;
  league.Season(4, 1986, 1);
  for (int slot = 1; slot <= 24; ++slot) league.Club(4, slot, "Town", "Club");
  for (int slot = 1; slot <= 23; ++slot)
    league.Side(4, 1, 9, 30 - slot, slot, 24, true, kScoreUnset, kScoreUnset);
  league.Bye(4, 1, 2, true);              // a bye given "at" is no visitor
  league.db.Entry(4, 3, 1).spare = 0xFF;  // a game whatever its spare byte holds
  std::vector<int> expected;
  for (int slot = 21; slot >= 1; --slot)
    if (slot != 2) expected.push_back(slot);
  EXPECT_EQ(Visitors(UpcomingGameList(league.db, 4, 1)), expected);
}

TEST(UpcomingGameList, AWeekWithoutAwayTeamsListsNothing) {
  UpcomingLeague league;
  league.Season(4, 1986, 2);
  league.Club(4, 1, "Town", "Club");
  league.Club(4, 2, "City", "Club");
  league.Side(4, 1, 9, 7, 1, 2, false, 10, 3);
  league.Side(4, 1, 9, 7, 2, 1, false, 3, 10);
  EXPECT_EQ(UpcomingGameList(league.db, 4, 1).count, 0);
}

TEST(LastWeekToScan, EarlierSeasonsWhollyTheShownSeasonUpToTheWeekBefore) {
  UpcomingLeague league;
  league.Season(1, 1983, 16);
  league.Season(2, 1984, 0);
  league.Season(3, 1985, 17);
  league.Season(4, 1986, 5);
  const struct {
    int season, week, scanned, last;
  } cases[] = {
      {4, 3, 4, 2},  {4, 1, 4, 0}, {4, 3, 3, 17}, {4, 3, 2, 0}, {4, 3, 1, 16},
      {3, 5, 1, 16}, {3, 5, 3, 4}, {4, 9, 4, 5},  // a week the season does not hold scans no week
                                                  // it does not hold either
  };
  for (const auto& c : cases)
    EXPECT_EQ(LastWeekToScan(league.db, c.season, c.week, c.scanned), c.last)
        << "season " << c.season << " week " << c.week << " scanning " << c.scanned;
}

// Slot 1 in a season of 1986, seen as a visitor and as a home team.
class TeamFormTest : public ::testing::Test {
 protected:
  TeamFormTest() {
    league_.Season(4, 1986, 10);
    for (int slot = 1; slot <= 4; ++slot) league_.Club(4, slot, "Town", "Club");
    league_.Game(4, 1, 9, 7, 1, 2, 20, 10, Fav(7));         // away: W, covers 13 > 7
    league_.Game(4, 2, 9, 14, 3, 1, 13, 10, Fav(3));        // home: L, gets 3: a push
    league_.Game(4, 3, 9, 21, 1, 4, 17, 17);                // away: T, no spread
    league_.Game(4, 4, 9, 28, 1, 2, 3, 24, Dog(10, true));  // away: L, short by 10 and a half
    league_.Side(4, 5, 10, 5, 1, 0, true, 30, 0);           // a bye with stray scores
    league_.db.Entry(4, 1, 5).SetBye(true);
    league_.Game(4, 6, 10, 12, 1, 3);                        // away, not played yet
    league_.Game(4, 7, 10, 19, 1, 4, 14, 13, Fav(0, true));  // away: W, covers by a half
    league_.Game(4, 8, 10, 26, 2, 1, 0, 27, Dog(0));         // home pick'em: W both ways
  }

  UpcomingLeague league_;
};

TEST_F(TeamFormTest, CountsPlayedGamesOverallAtTheVenueAndAgainstTheSpreadThere) {
  const struct {
    int weeks;
    GameSide side;
    WinLossTie overall, venue, against_spread;
  } cases[] = {
      {0, GameSide::kAway, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // week 1: nothing before it
      {0, GameSide::kHome, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {3, GameSide::kAway, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}},
      {8, GameSide::kAway, {3, 2, 1}, {2, 1, 1}, {2, 1, 0}},
      {8, GameSide::kHome, {3, 2, 1}, {1, 1, 0}, {1, 0, 1}},
      {30, GameSide::kAway, {3, 2, 1}, {2, 1, 1}, {2, 1, 0}},  // never past the season's weeks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("weeks " + std::to_string(c.weeks) +
                 (c.side == GameSide::kAway ? " away" : " home"));
    const TeamForm form = ComputeTeamForm(league_.db, 4, c.weeks, 1, c.side);
    EXPECT_EQ(form.overall, c.overall);
    EXPECT_EQ(form.venue, c.venue);
    EXPECT_EQ(form.against_spread, c.against_spread);
  }
}

std::vector<std::pair<int, int>> Meetings(const RecentMatchups& found) {
  std::vector<std::pair<int, int>> meetings;
  for (int k = 0; k < found.count; ++k)
    meetings.emplace_back(found.meetings[k].season, found.meetings[k].week);
  return meetings;
}

// Slots 1 and 2 meet in 1983, 1985 and 1986; 1984 has no season.
class MeetingsTest : public ::testing::Test {
 protected:
  MeetingsTest() {
    league_.Season(1, 1983, 16);
    league_.Season(3, 1985, 16);
    league_.Season(4, 1986, 16);
    for (int s : {1, 3, 4})
      for (int slot = 1; slot <= 3; ++slot) league_.Club(s, slot, "Town", "Club");
    league_.Game(1, 2, 9, 11, 1, 2, 7, 3);
    league_.Game(1, 12, 11, 20, 2, 1, 10, 24);
    league_.Game(3, 4, 9, 29, 2, 1, 13, 6);
    league_.Game(3, 7, 10, 20, 1, 3, 21, 20);  // another opponent
    league_.Game(3, 10, 11, 10, 1, 2, 17, 17);
    league_.Game(4, 1, 9, 7, 1, 2);  // no result: not a played meeting
    league_.Game(4, 2, 9, 14, 2, 1, 31, 0);
    league_.Game(4, 3, 9, 21, 1, 2, 28, 14);  // the shown week itself
  }

  UpcomingLeague league_;
};

TEST_F(MeetingsTest, TheFourNewestPlayedMeetingsBeforeTheWeek) {
  EXPECT_EQ(Meetings(FindRecentMatchups(league_.db, 4, 3, 1, 2)),
            (std::vector<std::pair<int, int>>{{4, 2}, {3, 10}, {3, 4}, {1, 12}}));
  // Week 1 of a season: only the earlier seasons, the fifth meeting now among the four.
  EXPECT_EQ(Meetings(FindRecentMatchups(league_.db, 4, 1, 1, 2)),
            (std::vector<std::pair<int, int>>{{3, 10}, {3, 4}, {1, 12}, {1, 2}}));
  // The same meetings seen from the other team's entries.
  EXPECT_EQ(Meetings(FindRecentMatchups(league_.db, 3, 5, 2, 1)),
            (std::vector<std::pair<int, int>>{{3, 4}, {1, 12}, {1, 2}}));
}

TEST_F(MeetingsTest, AByeIsNoMeeting) {
  league_.Bye(4, 2, 1, false, 0, 31);       // scores given to a bye by hand
  league_.db.Entry(3, 1, 10).SetBye(true);  // the mark on a game: still a meeting
  EXPECT_EQ(Meetings(FindRecentMatchups(league_.db, 4, 3, 1, 2)),
            (std::vector<std::pair<int, int>>{{3, 10}, {3, 4}, {1, 12}, {1, 2}}));
}

std::string Result(const WeekEntry& entry) {
  if (entry.PointsFor == kScoreUnset && entry.PointsAgainst == kScoreUnset) return "-";
  return std::to_string(entry.PointsFor) + ":" + std::to_string(entry.PointsAgainst);
}

std::vector<std::string> Opponents(const CommonOpponents& found) {
  std::vector<std::string> lines;
  for (int i = 0; i < found.count; ++i) {
    const CommonOpponent& e = found.entries[i];
    lines.push_back(std::to_string(e.season) + " #" + std::to_string(e.opponent) + " " +
                    Result(e.away_first) + " " + Result(e.away_last) + " | " +
                    Result(e.home_first) + " " + Result(e.home_last));
  }
  return lines;
}

// Away team 1 and home team 2 before week 6 of 1986, and all of 1985.
class CommonOpponentsTest : public ::testing::Test {
 protected:
  CommonOpponentsTest() {
    league_.Season(3, 1985, 4);
    league_.Season(4, 1986, 8);
    for (int s : {3, 4})
      for (int slot = 1; slot <= 8; ++slot) league_.Club(s, slot, "Town", "Club");
    // 1986: slot 3 met twice by the visitor and once by the home team.
    league_.Game(4, 1, 9, 7, 3, 1, 7, 21);
    league_.Game(4, 2, 9, 14, 2, 3, 14, 14);
    league_.Game(4, 3, 9, 21, 1, 3, 10, 13);
    league_.Game(4, 2, 9, 14, 4, 1, 9, 6);  // slot 4 meets the home team only in week 6
    league_.Game(4, 6, 10, 12, 2, 4);
    league_.Side(4, 4, 9, 28, 1, 5, true, 17, kScoreUnset);  // half a score is a score
    league_.Side(4, 1, 9, 7, 2, 5, false, kScoreUnset, kScoreUnset);
    league_.Game(4, 5, 10, 5, 8, 1);  // slot 8: met by both, no score at all
    league_.Game(4, 3, 9, 21, 2, 8);
    // 1985: slots 6 and 7, each met once by both.
    league_.Game(3, 1, 9, 8, 1, 7, 3, 0);
    league_.Game(3, 2, 9, 15, 6, 1, 10, 7);
    league_.Game(3, 2, 9, 15, 7, 2, 3, 0);
    league_.Game(3, 3, 9, 22, 2, 6, 10, 7);
  }

  UpcomingLeague league_;
};

TEST_F(CommonOpponentsTest, FirstAndLastMeetingsNewestSeasonFirst) {
  EXPECT_EQ(Opponents(FindCommonOpponents(league_.db, 4, 6, 1, 2)),
            (std::vector<std::string>{"4 #3 21:7 10:13 | 14:14 -", "4 #5 17:100 - | - -",
                                      "3 #6 7:10 - | 10:7 -", "3 #7 3:0 - | 0:3 -"}));
  // Week 1: the shown season has nothing before it.
  EXPECT_EQ(Opponents(FindCommonOpponents(league_.db, 4, 1, 1, 2)),
            (std::vector<std::string>{"3 #6 7:10 - | 10:7 -", "3 #7 3:0 - | 0:3 -"}));
  // Seen from the other side: the home team's results come first.
  EXPECT_EQ(Opponents(FindCommonOpponents(league_.db, 3, 5, 2, 1)),
            (std::vector<std::string>{"3 #6 10:7 - | 7:10 -", "3 #7 0:3 - | 3:0 -"}));
}

TEST_F(CommonOpponentsTest, AByeIsNoMeeting) {
  league_.Bye(4, 2, 2, true, 14, 14);
  league_.Bye(4, 4, 1, true, 17, kScoreUnset);
  league_.db.Entry(3, 1, 1).SetBye(true);  // the mark on a game: still a meeting
  league_.db.Entry(3, 7, 1).SetBye(true);
  EXPECT_EQ(Opponents(FindCommonOpponents(league_.db, 4, 6, 1, 2)),
            (std::vector<std::string>{"3 #6 7:10 - | 10:7 -", "3 #7 3:0 - | 0:3 -"}));
}

TEST(CommonOpponents, BeyondTwentyEachFurtherOpponentTakesTheLastPlace) {
  UpcomingLeague league;
  league.Season(3, 1985, 24);
  league.Season(4, 1986, 1);
  for (int s : {3, 4})
    for (int slot = 1; slot <= 26; ++slot) league.Club(s, slot, "Town", "Club");
  // Both teams meet slots 3..26 in 1985, one each week.
  for (int w = 1; w <= 24; ++w) {
    league.Side(3, w, 9, 1, 1, w + 2, true, w, 0);
    league.Side(3, w, 9, 1, 2, w + 2, false, 0, w);
  }
  const CommonOpponents found = FindCommonOpponents(league.db, 4, 1, 1, 2);
  ASSERT_EQ(found.count, 20);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(found.entries[i].opponent, i + 3);
  EXPECT_EQ(found.entries[19].opponent, 26);
  EXPECT_EQ(Result(found.entries[19].away_first), "24:0");
}

}  // namespace
}  // namespace pylonix
