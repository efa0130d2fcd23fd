// The EVENT block: score, margin and total bounds with their edges and the "missing" rule, the
// weekday condition, and whether the event is looked for in the game's week or the week before.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/evaluation.h"
#include "analysis/evaluation_fixture.h"

namespace pylonix {
namespace {

struct InRangeCase {
  int value;
  int more;
  int less;
  BoundScale scale;
  bool missing;
  bool in_range;
};

TEST(EvaluationEvent, InRangeBoundsAreInclusiveAndAdmitTheOutsideOfAGap) {
  constexpr auto kP = BoundScale::kEventPoints;
  constexpr auto kT = BoundScale::kEventTotal;
  constexpr auto kS = BoundScale::kSpread;
  const InRangeCase cases[] = {
      // Event bounds: both unset admit everything, even a missing value.
      {0, 0, 0, kP, true, true},
      {370, 0, 0, kT, false, true},
      // One bound.
      {200, 20, 0, kP, false, true},
      {190, 20, 0, kP, false, false},
      {200, 0, 20, kP, false, true},
      {210, 0, 20, kP, false, false},
      {200, 20, 0, kP, true, false},
      // The zero bound 128 reads as 0 points.
      {0, 0, kZeroBound, kP, false, true},
      {10, 0, kZeroBound, kP, false, false},
      {0, kZeroBound, 0, kP, false, true},
      {0, 0, kZeroBound, kT, false, true},
      {1, 0, kZeroBound, kT, false, false},
      // Totals are whole points, bounds decoded as their low seven bits.
      {40, 40, 0, kT, false, true},
      {39, 40, 0, kT, false, false},
      {99, 0, 99, kT, false, true},
      // A window, bounds included.
      {150, 15, 20, kP, false, true},
      {200, 15, 20, kP, false, true},
      {140, 15, 20, kP, false, false},
      {210, 15, 20, kP, false, false},
      // The same bounds twice: exactly that value.
      {70, 7, 7, kP, false, true},
      {60, 7, 7, kP, false, false},
      // More above less: everything outside the gap.
      {300, 30, 10, kP, false, true},
      {100, 30, 10, kP, false, true},
      {200, 30, 10, kP, false, false},
      {110, 30, 10, kP, false, false},
      {290, 30, 10, kP, false, false},
      // Spread bounds: 63 is unset, and a pair with both unset admits nothing.
      {30, kBoundUnset, kBoundUnset, kS, false, false},
      {30, 3, kBoundUnset, kS, false, true},
      {35, 3 + 64, kBoundUnset, kS, false, true},
      {30, 3 + 64, kBoundUnset, kS, false, false},
  };
  for (const InRangeCase& c : cases)
    EXPECT_EQ(InRange(c.value, c.more, c.less, c.scale, c.missing), c.in_range)
        << "value " << c.value << " more " << c.more << " less " << c.less << " scale "
        << static_cast<int>(c.scale) << " missing " << c.missing;
}

// Miami's game in week 2 of 1986, on Sunday 14 September.
struct EventCase {
  const char* name;
  int points_for;
  int points_against;
  std::vector<std::pair<int, std::int16_t>> items;  // EVENT item, value
  bool holds;
};

TEST(EvaluationEvent, EventHoldsOnScoresMarginsTotalsAndTheWeekday) {
  const EventCase cases[] = {
      {"no condition on a played game", 24, 10, {}, true},
      {"no condition on an unplayed game", 100, 100, {}, true},
      {"score more than 20 admits 20", 20, 3, {{kScoreMoreThan, 20}}, true},
      {"score more than 20 refuses 19", 19, 3, {{kScoreMoreThan, 20}}, false},
      {"score outside the gap, high", 30, 3, {{kScoreMoreThan, 30}, {kScoreLessThan, 10}}, true},
      {"score outside the gap, low", 10, 3, {{kScoreMoreThan, 30}, {kScoreLessThan, 10}}, true},
      {"score inside the gap", 20, 3, {{kScoreMoreThan, 30}, {kScoreLessThan, 10}}, false},
      {"scoreless and less than zero", 0, 3, {{kScoreLessThan, kZeroBound}}, true},
      {"a field goal is not less than zero", 3, 0, {{kScoreLessThan, kZeroBound}}, false},
      {"a tie loses by less than 3", 17, 17, {{kLoseLessThan, 3}}, true},
      {"a tie wins by less than 3", 17, 17, {{kWinLessThan, 3}}, true},
      {"a tie loses by more than 0", 17, 17, {{kLoseMoreThan, kZeroBound}}, true},
      {"a tie does not win by more than 1", 17, 17, {{kWinMoreThan, 1}}, false},
      {"a win has no losing margin", 24, 10, {{kLoseLessThan, 20}}, false},
      {"a loss has no winning margin", 10, 24, {{kWinLessThan, 20}}, false},
      {"losing by 14, more than 14", 10, 24, {{kLoseMoreThan, 14}}, true},
      {"losing by 14, more than 15", 10, 24, {{kLoseMoreThan, 15}}, false},
      {"winning by 3 to 7, at 7", 24, 17, {{kWinMoreThan, 3}, {kWinLessThan, 7}}, true},
      {"winning by 3 to 7, at 8", 25, 17, {{kWinMoreThan, 3}, {kWinLessThan, 7}}, false},
      {"total more than 40 admits 40", 20, 20, {{kTotalMoreThan, 40}}, true},
      {"total more than 40 refuses 39", 20, 19, {{kTotalMoreThan, 40}}, false},
      {"total less than 0 on a scoreless tie", 0, 0, {{kTotalLessThan, kZeroBound}}, true},
      {"unplayed: a score bound fails", 100, 100, {{kScoreLessThan, 63}}, false},
      {"unplayed: a total bound fails", 100, 100, {{kTotalLessThan, 99}}, false},
      {"unplayed: the weekday still counts", 100, 100, {{kGameDay, 1}}, true},
      {"the weekday of the game", 24, 10, {{kGameDay, 1}}, true},
      {"another weekday", 24, 10, {{kGameDay, 2}}, false},
      {"all conditions at once",
       24,
       10,
       {{kScoreMoreThan, 24}, {kWinMoreThan, 14}, {kTotalLessThan, 34}, {kGameDay, 1}},
       true},
      {"all but one", 24, 10, {{kScoreMoreThan, 24}, {kWinMoreThan, 15}, {kGameDay, 1}}, false},
  };
  for (const EventCase& c : cases) {
    testing::League league;
    league.Season(4, 1986, 3);
    league.Team(4, 1, "Miami", "Dolphins", 1);
    league.Team(4, 2, "Buffalo", "Bills", 1);
    league.Game(4, 2, 1, 2, c.points_for, c.points_against, testing::Fav(3));
    AnalysisQuery query = testing::EmptyQuery();
    for (const auto& [item, value] : c.items) query(kEventBlock, item) = value;
    EXPECT_EQ(EventHolds(query, league.db, 4, 1, 2), c.holds) << c.name;
  }
}

TEST(EvaluationEvent, TheWeekdayOfAGameAfterNewYearIsTakenInTheFollowingYear) {
  testing::League league;
  league.Season(4, 1986, 20);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  WeekEntry& entry = league.db.Entry(4, 1, 18);
  entry.SetMonth(13);  // 4 January 1987, a Sunday; 4 January 1986 was a Saturday
  entry.SetDay(4);
  AnalysisQuery query = testing::EmptyQuery();
  query(kEventBlock, kGameDay) = 1;
  EXPECT_TRUE(EventHolds(query, league.db, 4, 1, 18));
  query(kEventBlock, kGameDay) = 7;
  EXPECT_FALSE(EventHolds(query, league.db, 4, 1, 18));
}

// Miami's 1986: bye in week 1 (dated Sunday 7 September), then 24-10, 28-31 and 35-0.
testing::League MiamiSeason() {
  testing::League league;
  league.Season(4, 1986, 4);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  league.Team(4, 2, "Buffalo", "Bills", 1);
  league.Team(4, 3, "N.Y.", "Jets", 1);
  league.Game(4, 2, 1, 2, 24, 10);
  league.Game(4, 3, 3, 1, 31, 28, kSpreadUnset, 1);
  league.Game(4, 4, 1, 3, 35, 0);
  return league;
}

std::vector<int> MiamiWeeks(const testing::League& league, const AnalysisQuery& query) {
  std::vector<int> weeks;
  for (const MatchedGame& game : EvaluateQuery(query, league.db))
    if (game.slot == 1) weeks.push_back(game.week);
  return weeks;
}

TEST(EvaluationEvent, TheTimeBlockSaysWhichWeekTheEventIsLookedFor) {
  const testing::League league = MiamiSeason();
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kTeamNo) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  query(kEventBlock, kScoreMoreThan) = 24;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{2, 3, 4}))
      << "without week of event or week after event the EVENT block is not tested";

  query(kTimeBlock, kWeekOfEvent) = 1;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{2, 3, 4}));
  query(kEventBlock, kScoreMoreThan) = 25;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{3, 4}));

  query(kTimeBlock, kWeekOfEvent) = 0;
  query(kTimeBlock, kWeekAfterEvent) = 1;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{4})) << "after the 28-point game only";
  query(kEventBlock, kScoreMoreThan) = 24;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{3, 4}));

  // The week before week 2 is the bye: no score bound can hold there, a weekday can.
  query(kEventBlock, kScoreMoreThan) = kZeroBound;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{3, 4}));
  query(kEventBlock, kScoreMoreThan) = 0;
  query(kEventBlock, kGameDay) = 1;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{2, 3}))
      << "weeks 2 and 3 follow Sundays, week 4 follows the Monday game";
}

// A bye given "at" and scores by hand is still no game: it is never reported, and the week after
// it follows no event; the bye mark on a played game leaves that a game.
TEST(EvaluationEvent, AByeGivenScoresIsNoEventAndAMarkedGameIsAGame) {
  testing::League league = MiamiSeason();
  league.Bye(4, 1, 1, true, 30, 0);
  league.db.Entry(4, 1, 2).SetBye(true);  // Miami's week-2 game, and Buffalo's side of it
  league.db.Entry(4, 2, 2).SetBye(true);
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kTeamNo) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{2, 3, 4}));
  query(kTimeBlock, kWeekAfterEvent) = 1;
  query(kEventBlock, kScoreMoreThan) = 24;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{3, 4}));
  query(kEventBlock, kScoreMoreThan) = 0;
  query(kEventBlock, kTotalMoreThan) = 30;
  EXPECT_EQ(MiamiWeeks(league, query), (std::vector<int>{3, 4}));
}

TEST(EvaluationEvent, WeekAfterEventNeverReportsWeekOne) {
  testing::League league;
  league.Season(4, 1986, 2);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  league.Team(4, 2, "Buffalo", "Bills", 1);
  league.Game(4, 1, 1, 2, 24, 10);
  league.Game(4, 2, 2, 1, 24, 10);
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  query(kTimeBlock, kWeekAfterEvent) = 1;
  EXPECT_FALSE(EventTimingHolds(query, league.db, 4, 1, 1));
  const std::vector<MatchedGame> expected = {{4, 1, 2, 2}, {4, 2, 2, 1}};
  EXPECT_EQ(EvaluateQuery(query, league.db), expected);
}

}  // namespace
}  // namespace pylonix
