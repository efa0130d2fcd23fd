/*
 * Checks the arithmetic behind the standings without any display. TallyTeam turns one team's
 * weekly entries into points, records and a percentage, WinningPct does the rounding,
 * DivisionMembers sorts slots into divisions, RankByPct orders a division, and ComputeStandings
 * yields the ranked result. Most tests write single sides through SeasonFixture, since a tally
 * needs only the team's own entries. Divisions are indexed 1 to 6 and percentages are in
 * thousandths, so 667 stands for .667.
 */
#include "standings/team_tally.h"

#include <gtest/gtest.h>

#include <vector>

#include "standings/standings_fixture.h"

namespace pylonix {
namespace {

using testing::Dog;
using testing::Fav;
using testing::SeasonFixture;

constexpr WinLossTie kW{1, 0, 0};
constexpr WinLossTie kL{0, 1, 0};
constexpr WinLossTie kT{0, 0, 1};
constexpr WinLossTie kNone{0, 0, 0};

// Where one game lands: straight up overall and at home or away, and against the spread.
struct SplitCase {
  const char* what;
  bool away;
  // The byte as stored on this team's own side, so Fav means that the team itself gives the
  // points.
  std::uint8_t spread;
  int pf;
  int pa;
  // The cases fill these by position, so their order must not change: results at home and away,
  // then favourite at home and away, then underdog at home and away.
  WinLossTie home, away_record, home_fav, away_fav, home_dog, away_dog;
};

// Against the spread the points given are taken off the margin: a favourite by 3 winning 20-17
// ends level and ties, by 3 1/2 it loses. Near zero, venue matters: an away underdog by 0 or 1/2
// is entered as an away favourite, and at 1/2 a 10-10 game becomes a loss, while a home underdog
// by 0 stays an underdog.
TEST(StandingsTally, EachGameLandsInItsSplits) {
  const SplitCase cases[] = {
      {"home favourite by 3 winning 20-17 pushes", false, Fav(3), 20, 17, kW, kNone, kT, kNone,
       kNone, kNone},
      {"home favourite by 3 1/2 winning 20-17 loses", false, Fav(3, true), 20, 17, kW, kNone, kL,
       kNone, kNone, kNone},
      {"home underdog by 3 1/2 losing 17-20 covers", false, Dog(3, true), 17, 20, kL, kNone, kNone,
       kNone, kW, kNone},
      {"home underdog of a pick'em stays underdog", false, Dog(0), 14, 7, kW, kNone, kNone, kNone,
       kW, kNone},
      {"home favourite of a pick'em losing", false, Fav(0), 7, 14, kL, kNone, kL, kNone, kNone,
       kNone},
      {"no spread: results only", false, kSpreadUnset, 10, 0, kW, kNone, kNone, kNone, kNone,
       kNone},
      {"no spread points with the favourite bit: results only", true,
       static_cast<std::uint8_t>(kSpreadUnset | 0x80), 10, 0, kNone, kW, kNone, kNone, kNone,
       kNone},
      {"away underdog of a pick'em counts as favourite", true, Dog(0), 21, 14, kNone, kW, kNone, kW,
       kNone, kNone},
      {"away underdog by 1/2 counts as favourite, the half against it", true, Dog(0, true), 10, 10,
       kNone, kT, kNone, kL, kNone, kNone},
      {"away favourite by 7 covering 28-14", true, Fav(7), 28, 14, kNone, kW, kNone, kW, kNone,
       kNone},
      {"away favourite by 7 winning by 7 pushes", true, Fav(7), 21, 14, kNone, kW, kNone, kT, kNone,
       kNone},
      {"away underdog by 7 losing 14-20 covers", true, Dog(7), 14, 20, kNone, kL, kNone, kNone,
       kNone, kW},
      {"away underdog by 7 losing 10-20 loses", true, Dog(7), 10, 20, kNone, kL, kNone, kNone,
       kNone, kL},
  };
  for (const SplitCase& c : cases) {
    // A new season for each case, so that the tally holds exactly one game.
    SeasonFixture f(4, 1986, 1);
    const int team = f.AddTeam("Miami", "Dolphins", 1);
    f.Side(team, 1, c.away, c.pf, c.pa, c.spread, 2);
    // Starts with nothing counted and is compared as a whole, so a game that also lands in a split
    // it should not touch fails the case.
    TeamTally want;
    want.Scored = static_cast<std::int16_t>(c.pf);
    want.Allowed = static_cast<std::int16_t>(c.pa);
    want.OverallRecord = c.pf > c.pa ? kW : c.pf < c.pa ? kL : kT;
    // With one game the percentage can only be 1000, 0 or 500.
    want.Pct = c.pf > c.pa ? 1000 : c.pf < c.pa ? 0 : 500;
    want.HomeRecord = c.home;
    want.AwayRecord = c.away_record;
    want.HomeFavRecord = c.home_fav;
    want.AwayFavRecord = c.away_fav;
    want.HomeDogRecord = c.home_dog;
    want.AwayDogRecord = c.away_dog;
    EXPECT_EQ(TallyTeam(f.db, 4, team, 1), want) << c.what;
  }
}

// 100 stands for a missing score, and one missing side voids the game. For 24-100 not even the 24
// points are added, and neither the home nor the away entry leaves a trace in results or spread
// records.
TEST(StandingsTally, AGameWithAScoreOf100OnEitherSideCountsNowhere) {
  for (const auto& [pf, pa] : {std::pair{24, 100}, {100, 7}, {100, 100}}) {
    SeasonFixture f(4, 1986, 2);
    const int team = f.AddTeam("Miami", "Dolphins", 1);
    f.Side(team, 1, false, pf, pa, Fav(3), 2);
    f.Side(team, 2, true, pf, pa, Dog(0), 3);
    EXPECT_EQ(TallyTeam(f.db, 4, team, 2), TeamTally{}) << pf << "-" << pa;
  }
}

TEST(StandingsTally, SumsWeeksOneToTheChosenWeekWithinTheSeason) {
  SeasonFixture f(4, 1986, 3);
  const int team = f.AddTeam("Miami", "Dolphins", 1);
  f.Side(team, 1, false, 24, 17);
  f.Side(team, 2, true, 10, 31);
  f.Side(team, 3, false, 13, 13);
  // Week 4 lies past the season's WeekCount: whatever it holds is never read.
  f.Side(team, 4, false, 50, 0, Fav(1));

  // Week 0 sums nothing and leaves the percentage at 0. Week 2 gives 24 + 10 = 34 scored and 17 +
  // 31 = 48 allowed. Weeks 4 and 20 stop at the season's three weeks and repeat the totals of week
  // 3.
  const struct {
    int week;
    int scored, allowed;
    WinLossTie overall;
    int pct;
  } cases[] = {{0, 0, 0, kNone, 0},         {1, 24, 17, kW, 1000},
               {2, 34, 48, {1, 1, 0}, 500}, {3, 47, 61, {1, 1, 1}, 500},
               {4, 47, 61, {1, 1, 1}, 500}, {20, 47, 61, {1, 1, 1}, 500}};
  for (const auto& c : cases) {
    const TeamTally tally = TallyTeam(f.db, 4, team, c.week);
    EXPECT_EQ(tally.Scored, c.scored) << c.week;
    EXPECT_EQ(tally.Allowed, c.allowed) << c.week;
    EXPECT_EQ(tally.OverallRecord, c.overall) << c.week;
    EXPECT_EQ(tally.Pct, c.pct) << c.week;
    // Only the entry in week 4 carries a spread, so a win here would mean that the tally had read
    // past the season's end.
    EXPECT_EQ(tally.HomeFavRecord, kNone) << c.week;
  }
}

// A tie counts as half a win: 5-2-1 is 5.5 out of 8, or 687.5, which becomes 688. A team without
// games gets 0 and causes no division by zero.
TEST(StandingsTally, PctRoundsToTheNearestThousandthHalvesUpward) {
  const struct {
    WinLossTie record;
    int pct;
  } cases[] = {
      {{0, 0, 1}, 500}, {{2, 1, 0}, 667}, {{1, 2, 0}, 333}, {{3, 0, 0}, 1000},
      {{0, 0, 0}, 0},   {{0, 3, 0}, 0},   {{1, 15, 0}, 63},  // 62.5 rounds up
      {{5, 2, 1}, 688},                                      // 687.5 rounds up
      {{1, 0, 2}, 667}, {{0, 1, 1}, 250}, {{1, 6, 0}, 143}, {{10, 6, 0}, 625},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WinningPct(c.record), c.pct)
        << c.record.won << "-" << c.record.lost << "-" << c.record.tied;
}

// The slots in their current order, reading only the first `count` lines because the rest of the
// array is unused.
std::vector<int> Slots(const DivisionStandings& division) {
  std::vector<int> slots;
  for (int i = 0; i < division.count; ++i) slots.push_back(division.lines[i].slot);
  return slots;
}

TEST(StandingsRanking, OrdersByPctAndKeepsSlotOrderOnEqualPct) {
  SeasonFixture f(4, 1986, 3);
  // Pct after three weeks: .333, .667, .333, 1.000, .667, .000
  const int wins[] = {1, 2, 1, 3, 2, 0};
  for (int i = 0; i < 6; ++i) {
    const int slot = f.AddTeam("Team", "Nick", 2);
    // A team wins its first wins[i] weeks 10-5 and loses the others 0-5; with one win that is week
    // 1 won, weeks 2 and 3 lost.
    for (int week = 1; week <= 3; ++week) f.Side(slot, week, false, week <= wins[i] ? 10 : 0, 5);
  }
  const SeasonStandings standings = ComputeStandings(f.db, 4, 3);
  // Slots 2 and 5 tie at .667 and slots 1 and 3 at .333; each pair stays in slot order.
  EXPECT_EQ(Slots(standings[2]), (std::vector<int>{4, 2, 5, 1, 3, 6}));
  EXPECT_EQ(standings[2].lines[0].tally.Pct, 1000);
  EXPECT_EQ(standings[2].lines[5].tally.Pct, 0);
  for (int d : {1, 3, 4, 5, 6}) EXPECT_EQ(standings[d].count, 0) << d;
}

TEST(StandingsRanking, ExchangeSortIsStableOnAFullDivision) {
  DivisionStandings division;
  // Equal values are scattered over all ten places, so a swap that carried one line past its equal
  // would show in the slot order.
  const int pcts[] = {500, 750, 500, 0, 750, 500, 1000, 0, 750, 500};
  for (int i = 0; i < 10; ++i) {
    division.lines[i].slot = i + 1;
    // Set directly with the records left empty, so the order can come from Pct alone.
    division.lines[i].tally.Pct = static_cast<std::int16_t>(pcts[i]);
  }
  division.count = 10;
  RankByPct(division);
  EXPECT_EQ(Slots(division), (std::vector<int>{7, 2, 5, 9, 1, 3, 6, 10, 4, 8}));
}

// Slots 11 and 12 find the division full and each in turn replaces the tenth, leaving 1 to 9 and
// 12. The reserved club and divisions 0 and 7 fall outside 1 to 6 and join none.
TEST(StandingsMembership, TenPerDivisionTheTenthReplacedReservedAndOthersLeftOut) {
  SeasonFixture f(4, 1986, 1);
  for (int i = 0; i < 12; ++i) f.AddTeam("East", "Club", 1);  // slots 1..12
  f.AddTeam("Gone", "Club", kDivisionReserved);
  f.AddTeam("Zero", "Club", 0);
  f.AddTeam("Seven", "Club", 7);
  const int west = f.AddTeam("West", "Club", 6);
  // Past TeamCount: a slot behind the first "NO_TEAM" is never a member.
  f.db.Team(4, west + 2).SetDivision(6);

  const SeasonStandings members = DivisionMembers(f.db, 4);
  EXPECT_EQ(Slots(members[1]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
  EXPECT_EQ(Slots(members[6]), (std::vector<int>{west}));
  for (int d : {2, 3, 4, 5}) EXPECT_EQ(members[d].count, 0) << d;
}

}  // namespace
}  // namespace pylonix
