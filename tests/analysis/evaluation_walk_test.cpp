// The walk over the whole store decides most tests once per query (seasons, teams, opponents,
// weeks, the venue and spread of each side) and skips what cannot match. Here it is held against
// the rules applied one game at a time, in the report's order, for many queries on the
// demonstration league with a few damaged entries, and on the real seasons where they are.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "analysis/evaluation.h"
#include "analysis/evaluation_fixture.h"
#include "league/demo_league.h"
#include "support/real_seasons.h"

namespace pylonix {
namespace {

// Every game that passes the rules one by one, season by season, slot by slot, week by week.
std::vector<MatchedGame> GameByGame(const AnalysisQuery& query, const SeasonDatabase& db) {
  std::vector<MatchedGame> games;
  for (int s = 1; s <= kSeasons; ++s) {
    if (!SeasonSelected(query, db, s)) continue;
    for (int t = 1; t <= db.TeamCount(s); ++t) {
      if (!TeamSelected(query, kTeamBlock, db, s, t)) continue;
      for (int w = 1; w <= db.WeekCount(s); ++w)
        if (WeekSelected(query, w) && GameSelected(query, db, s, t, w))
          games.push_back({s, t, w, db.Entry(s, t, w).Opponent()});
    }
  }
  return games;
}

// A query with every item drawn from the values the screen can store and a few it cannot: team
// and division numbers past the league, week ranges past the season, bounds with the half point
// and the zero bound.
class QueryDraw {
 public:
  explicit QueryDraw(unsigned seed) : random_(seed) {}

  AnalysisQuery Next() {
    AnalysisQuery query = testing::EmptyQuery();
    for (int block : {kTeamBlock, kOpponentBlock}) {
      query(block, kTeamNo) = Often(0, Pick(0, 41));
      query(block, kDivisionNo) = Often(0, Pick(0, 7));
      query(block, kConferenceNo) = Often(0, Pick(0, 3));
      query(block, kAllTeams) = Often(1, 0);
      query(block, kHomeOnly) = Often(0, 1);
      query(block, kAwayOnly) = Often(0, 1);
      for (int item = kDogMoreThan; item <= kFavLessThan; ++item)
        query(block, item) = Often(kBoundUnset, SpreadBound());
    }
    query(kTimeBlock, kEveryYear) = Often(0, 1);
    for (int item = kSeasonChosen1; item <= kSeasonChosen4; ++item)
      query(kTimeBlock, item) = Often(0, 1);
    query(kTimeBlock, kEveryWeek) = Often(0, Pick(0, 2));
    query(kTimeBlock, kWeekRange) = Often(0, Pick(0, 31) * 32 + Pick(0, 31));
    query(kTimeBlock, kWeekOfEvent) = Often(0, 1);
    query(kTimeBlock, kWeekAfterEvent) = Often(0, 1);
    for (int item = kScoreMoreThan; item <= kTotalLessThan; ++item)
      query(kEventBlock, item) = Often(0, Pick(0, 1) ? kZeroBound : Pick(0, 60));
    query(kEventBlock, kGameDay) = Often(0, Pick(0, 7));
    return query;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The usual value three times in four.
  std::int16_t Often(int usual, int other) {
    return static_cast<std::int16_t>(Pick(0, 3) != 0 ? usual : other);
  }
  int SpreadBound() { return Pick(0, 14) + (Pick(0, 1) ? kSpreadHalfBit : 0); }

  std::mt19937 random_;
};

void ExpectTheWalkFollowsTheRules(const SeasonDatabase& db, unsigned seed) {
  QueryDraw draw(seed);
  int with_matches = 0;
  for (int n = 0; n < 400; ++n) {
    const AnalysisQuery query = draw.Next();
    const std::vector<MatchedGame> expected = GameByGame(query, db);
    ASSERT_EQ(EvaluateQuery(query, db), expected) << "query " << n;
    if (!expected.empty()) ++with_matches;
  }
  // The draw reaches the interesting part: many queries match something.
  EXPECT_GT(with_matches, 80);
}

TEST(EvaluationWalk, TheWalkReportsWhatTheRulesSelectGameByGame) {
  SeasonDatabase db;
  BuildDemoLeague(db);
  // Damage of the kinds a stored file can carry: an opponent in a slot past the season's teams,
  // an opponent field above 40, a reserved slot, a season slot without a Year that still has
  // weeks, and a week count past the season's games.
  db.Entry(4, 1, 2).SetOpponent(35);
  db.Team(4, 35).SetDivision(2);
  db.Entry(4, 35, 2).SetOpponent(1);
  db.Entry(3, 5, 4).SetOpponent(50);
  db.Team(2, 7).SetDivision(kDivisionReserved);
  db.Season(1).Year = 0;
  db.Season(2).SetWeekCount(kWeekSlots + 3);
  ExpectTheWalkFollowsTheRules(db, 1986);
}

using EvaluationWalkReal = testing::RealSeasonsTest;

TEST_F(EvaluationWalkReal, TheWalkReportsWhatTheRulesSelectGameByGame) {
  ExpectTheWalkFollowsTheRules(seasons_.db, 1983);
}

}  // namespace
}  // namespace pylonix
