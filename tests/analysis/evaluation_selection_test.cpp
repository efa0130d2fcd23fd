// Which games a query selects: the TEAM, OPPONENT and TIME blocks, the venue and spread tests,
// and the order of the matches, on a small league of two seasons.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "analysis/evaluation.h"
#include "analysis/evaluation_fixture.h"

namespace pylonix {
namespace {

using testing::Bound;
using testing::Dog;
using testing::Fav;

// Season 3 (1985, 2 weeks) and season 4 (1986, 3 weeks); seasons 1 and 2 are empty slots.
// Slot 6 is reserved in both seasons; in 1986 it still carries a game, as a damaged or
// half-edited store may.
testing::League TwoSeasons() {
  testing::League league;
  league.Season(3, 1985, 2);
  league.Season(4, 1986, 3);
  // Both seasons hold the same clubs in the same slots, so a choice by slot or division applies
  // alike to 1985 and 1986.
  for (int s : {3, 4}) {
    league.Team(s, 1, "Miami", "Dolphins", 1);
    league.Team(s, 2, "Buffalo", "Bills", 1);
    league.Team(s, 3, "Pittsburgh", "Steelers", 2);
    league.Team(s, 4, "N.Y.", "Giants", 4);
    league.Team(s, 5, "Chicago", "Bears", 5);
    league.Team(s, 6, "Phoenix", "Cardinals", kDivisionReserved);
  }
  // The home club comes first and the spread is the home club's: Buffalo is at home and a 1-point
  // underdog, which makes Miami a 1-point favourite in its own entry.
  league.Game(3, 1, 2, 1, 30, 0, Dog(1));
  // No spread is given, so this game drops out as soon as a spread bound is set.
  league.Game(3, 2, 1, 4, 21, 14);
  league.Game(4, 1, 1, 2, 24, 10, Fav(3));
  league.Game(4, 1, 3, 4, 17, 17, Dog(0), 1);
  league.Game(4, 2, 4, 1, 31, 28, Dog(2, true));
  league.Game(4, 2, 2, 5, 20, 13, Fav(7));
  // Scores of 100 mark a game not played; the selection still returns it, as {4, 1, 3, 3} in the
  // cases below shows.
  league.Game(4, 3, 1, 3, 100, 100, Fav(6), -1);
  league.Game(4, 3, 5, 6, 10, 3);
  return league;
}

struct SelectionCase {
  const char* name;
  // Receives a cleared query, so a case sets only the items it is about.
  std::function<void(AnalysisQuery&)> choose;
  std::vector<MatchedGame> expected;  // season, slot, week, opponent
};

// Cases that do not test the opponent call this, because an opponent block with nothing chosen
// selects no game at all.
void AllOpponents(AnalysisQuery& q) {
  q(kOpponentBlock, kAllTeams) = 1;
}

TEST(EvaluationSelection, BlocksSelectTheExpectedGamesInSeasonTeamWeekOrder) {
  const testing::League league = TwoSeasons();
  const SelectionCase cases[] = {
      {"nothing chosen", [](AnalysisQuery&) {}, {}},
      {"team block empty", AllOpponents, {}},
      {"opponent block empty", [](AnalysisQuery& q) { q(kTeamBlock, kAllTeams) = 1; }, {}},
      {"one team in every season",
       [](AnalysisQuery& q) {
         // The TIME block stays empty, which lets through both seasons and every week.
         q(kTeamBlock, kTeamNo) = 1;
         AllOpponents(q);
       },
       {{3, 1, 1, 2}, {3, 1, 2, 4}, {4, 1, 1, 2}, {4, 1, 2, 4}, {4, 1, 3, 3}}},
      {"a division",
       [](AnalysisQuery& q) {
         // Slots 1 and 2 are in division 1, so their two meetings appear twice, once in the list
         // of each club.
         q(kTeamBlock, kDivisionNo) = 1;
         AllOpponents(q);
       },
       {{3, 1, 1, 2},
        {3, 1, 2, 4},
        {3, 2, 1, 1},
        {4, 1, 1, 2},
        {4, 1, 2, 4},
        {4, 1, 3, 3},
        {4, 2, 1, 1},
        {4, 2, 2, 5}}},
      {"the NFC",
       [](AnalysisQuery& q) {
         // Divisions 4 and 5 belong to this conference, which gives slots 4 and 5. Slot 6 is in
         // neither conference and is not listed as a team, though it can still be the opponent, as
         // in {4, 5, 3, 6}.
         q(kTeamBlock, kConferenceNo) = 2;
         AllOpponents(q);
       },
       {{3, 4, 2, 1}, {4, 4, 1, 3}, {4, 4, 2, 1}, {4, 5, 2, 2}, {4, 5, 3, 6}}},
      {"the AFC against the NFC",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kConferenceNo) = 1;
         q(kOpponentBlock, kConferenceNo) = 2;
       },
       {{3, 1, 2, 4}, {4, 1, 2, 4}, {4, 2, 2, 5}, {4, 3, 1, 4}}},
      {"a reserved slot by its number",
       [](AnalysisQuery& q) {
         // A number finds the reserved slot that a conference passes over. Only 1986 gives it a
         // game.
         q(kTeamBlock, kTeamNo) = 6;
         AllOpponents(q);
       },
       {{4, 6, 3, 5}}},
      {"a reserved slot as the opponent, by its number",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kConferenceNo) = 2;
         q(kOpponentBlock, kTeamNo) = 6;
       },
       {{4, 5, 3, 6}}},
      {"a reserved slot is among all teams",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kAllTeams) = 1;
         q(kOpponentBlock, kTeamNo) = 5;
         q(kTimeBlock, kSeasonChosen4) = 1;
       },
       {{4, 2, 2, 5}, {4, 6, 3, 5}}},
      {"a game matched from both sides counts once per team",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kAllTeams) = 1;
         AllOpponents(q);
         q(kTimeBlock, kSeasonChosen4) = 1;
         // A range packs as first week x 32 + last week, so 33 is week 1 alone. Its two games give
         // four matches.
         q(kTimeBlock, kWeekRange) = 1 * 32 + 1;
       },
       {{4, 1, 1, 2}, {4, 2, 1, 1}, {4, 3, 1, 4}, {4, 4, 1, 3}}},
      {"home games only",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 1;
         q(kTeamBlock, kHomeOnly) = 1;
         AllOpponents(q);
       },
       {{3, 1, 2, 4}, {4, 1, 1, 2}, {4, 1, 3, 3}}},
      {"away games only",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 1;
         q(kTeamBlock, kAwayOnly) = 1;
         AllOpponents(q);
       },
       {{3, 1, 1, 2}, {4, 1, 2, 4}}},
      {"the opponent at home, judged on the opponent's own entry",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kAllTeams) = 1;
         AllOpponents(q);
         // An opponent at home means the listed team is the visitor, so each of the six 1986 games
         // appears once.
         q(kOpponentBlock, kHomeOnly) = 1;
         q(kTimeBlock, kSeasonChosen4) = 1;
       },
       {{4, 1, 2, 4}, {4, 2, 1, 1}, {4, 3, 3, 1}, {4, 4, 1, 3}, {4, 5, 2, 2}, {4, 6, 3, 5}}},
      {"one season chosen",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 1;
         AllOpponents(q);
         q(kTimeBlock, kSeasonChosen3) = 1;
       },
       {{3, 1, 1, 2}, {3, 1, 2, 4}}},
      {"a chosen season without a year never matches",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 1;
         AllOpponents(q);
         // Slot 1 was never given a year, so this choice leaves no season at all rather than
         // falling back to every season.
         q(kTimeBlock, kSeasonChosen1) = 1;
       },
       {}},
      {"every year",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 4;
         AllOpponents(q);
         q(kTimeBlock, kEveryYear) = 1;
       },
       {{3, 4, 2, 1}, {4, 4, 1, 3}, {4, 4, 2, 1}}},
      {"a week range, bounds included",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 1;
         AllOpponents(q);
         // 67, weeks 2 to 3. The 1985 season ends at week 2 and adds one game only.
         q(kTimeBlock, kWeekRange) = 2 * 32 + 3;
       },
       {{3, 1, 2, 4}, {4, 1, 2, 4}, {4, 1, 3, 3}}},
      {"every week",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kTeamNo) = 3;
         AllOpponents(q);
         q(kTimeBlock, kEveryWeek) = 1;
       },
       {{4, 3, 1, 4}, {4, 3, 3, 1}}},
      {"underdogs by more than 1: the team's own spread",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kAllTeams) = 1;
         AllOpponents(q);
         // The bound admits 1 itself, which brings in Buffalo's 1985 game; each expected row is
         // the underdog's side.
         q(kTeamBlock, kDogMoreThan) = Bound(1);
       },
       {{3, 2, 1, 1}, {4, 2, 1, 1}, {4, 3, 3, 1}, {4, 4, 2, 1}, {4, 5, 2, 2}}},
      {"against favourites by less than 3: the opponent's spread",
       [](AnalysisQuery& q) {
         q(kTeamBlock, kAllTeams) = 1;
         AllOpponents(q);
         // Miami's 3 over Buffalo is on the bound and counts; its 6 over Pittsburgh and Buffalo's
         // 7 over Chicago do not.
         q(kOpponentBlock, kFavLessThan) = Bound(3);
       },
       // Both sides of the pick'em game count as favourites of 0 points.
       {{3, 2, 1, 1}, {4, 2, 1, 1}, {4, 3, 1, 4}, {4, 4, 1, 3}, {4, 4, 2, 1}}},
  };
  for (const SelectionCase& c : cases) {
    AnalysisQuery query = testing::EmptyQuery();
    c.choose(query);
    // Vectors compare element by element, so a wrong order fails just as a wrong game does.
    EXPECT_EQ(EvaluateQuery(query, league.db), c.expected) << c.name;
  }
}

TEST(EvaluationSelection, AWalkStopsWhenTheVisitorSaysSo) {
  const testing::League league = TwoSeasons();
  AnalysisQuery query = testing::EmptyQuery();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  std::vector<MatchedGame> seen;
  ForEachMatch(query, league.db, [&](const MatchedGame& game) {
    seen.push_back(game);
    // The third game is stored before the answer turns false at 3 < 3, so it is still in the list;
    // a walk that went on would add more of the 16 matches.
    return seen.size() < 3;
  });
  const std::vector<MatchedGame> first_three = {{3, 1, 1, 2}, {3, 1, 2, 4}, {3, 2, 1, 1}};
  EXPECT_EQ(seen, first_three);
}

TEST(EvaluationSelection, WeekRangeAndSeasonTestsAtTheirEdges) {
  testing::League league;
  league.Season(1, 0, 0);
  league.Season(2, 1984, 16);
  AnalysisQuery query = testing::EmptyQuery();
  // Nothing chosen in the TIME block: every season, every week, whatever the year.
  EXPECT_TRUE(SeasonSelected(query, league.db, 1));
  EXPECT_TRUE(WeekSelected(query, 1));
  // WeekSelected sees only the query, so a week past the season's 16 passes too; keeping to the
  // season's weeks is up to the caller.
  EXPECT_TRUE(WeekSelected(query, 30));
  // 169, weeks 5 to 9 with both ends included.
  query(kTimeBlock, kWeekRange) = 5 * 32 + 9;
  for (int w = 1; w <= 12; ++w) EXPECT_EQ(WeekSelected(query, w), w >= 5 && w <= 9) << w;
  query(kTimeBlock, kWeekRange) = 7 * 32 + 7;
  for (int w = 6; w <= 8; ++w) EXPECT_EQ(WeekSelected(query, w), w == 7) << w;
  // Once a season is chosen, the others fall away, slot 1 included.
  query(kTimeBlock, kSeasonChosen2) = 1;
  EXPECT_FALSE(SeasonSelected(query, league.db, 1));
  EXPECT_TRUE(SeasonSelected(query, league.db, 2));
  EXPECT_FALSE(SeasonSelected(query, league.db, 3));
  // Choosing slot 1 outright is not enough: its year is 0, so it is refused, although the empty
  // query above let it through.
  query(kTimeBlock, kSeasonChosen1) = 1;
  EXPECT_FALSE(SeasonSelected(query, league.db, 1)) << "Year 0";
}

// The four bounds go to the team block as they stand. The spread is the entry's byte: whole points
// in the low bits, 64 for the half point, 128 for the favourite.
struct SpreadCase {
  std::int16_t dog_more, dog_less, fav_more, fav_less;
  std::uint8_t spread;
  bool selected;
};

TEST(EvaluationSelection, SpreadBoundsIncludeTheirEdgesAndJudgeEachSideOnItsOwnBounds) {
  // An unset bound has a value of its own and is not 0, since Bound(0) is a real bound in the
  // cases below.
  constexpr std::int16_t kU = kBoundUnset;
  const SpreadCase cases[] = {
      // No bound: every game, with or without a spread.
      {kU, kU, kU, kU, kSpreadUnset, true},
      {kU, kU, kU, kU, Fav(3), true},
      // A bound set: a game without a spread never matches.
      {Bound(3), kU, kU, kU, kSpreadUnset, false},
      // A side marked favourite before any points were typed still has no spread.
      {kU, kU, Bound(3), kU, Fav(63), false},
      // "More than 3" admits 3 itself; a half point makes the bound strict.
      {Bound(3), kU, kU, kU, Dog(3), true},
      {Bound(3), kU, kU, kU, Dog(2, true), false},
      {Bound(3), kU, kU, kU, Dog(3, true), true},
      {Bound(3, true), kU, kU, kU, Dog(3), false},
      {Bound(3, true), kU, kU, kU, Dog(4), true},
      // Only underdog bounds: a favourite's game matches nothing.
      {Bound(3), kU, kU, kU, Fav(5), false},
      {kU, Bound(3), kU, kU, Dog(3), true},
      {kU, Bound(3), kU, kU, Dog(3, true), false},
      // A pick'em game is tested against the favourite bounds, from either side.
      {kU, Bound(3), kU, kU, Dog(0), false},
      {kU, kU, Bound(0), kU, Dog(0), true},
      {kU, kU, kU, Bound(0), Fav(0), true},
      // Zero whole points count as the favourite's side even with the half point.
      {kU, Bound(1), kU, kU, Dog(0, true), false},
      {kU, kU, kU, Bound(1), Dog(0, true), true},
      {kU, kU, kU, Bound(0), Dog(0, true), false},
      // The favourite bit does not change the size.
      {kU, kU, Bound(3), kU, Fav(3), true},
      {kU, kU, kU, Bound(2, true), Fav(2, true), true},
      {kU, kU, kU, Bound(2, true), Fav(3), false},
      // Both bounds, less above more: a window.
      {Bound(3), Bound(7), kU, kU, Dog(2, true), false},
      {Bound(3), Bound(7), kU, kU, Dog(3), true},
      {Bound(3), Bound(7), kU, kU, Dog(7), true},
      {Bound(3), Bound(7), kU, kU, Dog(7, true), false},
      // Both bounds, less below more: the values outside the gap.
      {Bound(7), Bound(3), kU, kU, Dog(3), true},
      {Bound(7), Bound(3), kU, kU, Dog(5), false},
      {Bound(7), Bound(3), kU, kU, Dog(7), true},
      {Bound(7), Bound(3), kU, kU, Dog(10), true},
  };
  for (const SpreadCase& c : cases) {
    AnalysisQuery query = testing::EmptyQuery();
    query(kTeamBlock, kDogMoreThan) = c.dog_more;
    query(kTeamBlock, kDogLessThan) = c.dog_less;
    query(kTeamBlock, kFavMoreThan) = c.fav_more;
    query(kTeamBlock, kFavLessThan) = c.fav_less;
    // No database is needed: SpreadSelected takes the entry itself, and only its spread is set.
    WeekEntry entry;
    entry.Spread = c.spread;
    EXPECT_EQ(SpreadSelected(query, kTeamBlock, entry), c.selected)
        << c.dog_more << " " << c.dog_less << " " << c.fav_more << " " << c.fav_less
        << " spread byte " << int(c.spread);
  }
}

TEST(EvaluationSelection, TenthsReadsWholePointsAndTheHalfAndIgnoresBitSeven) {
  EXPECT_EQ(Tenths(0), 0);
  EXPECT_EQ(Tenths(3), 30);
  // 64 adds the half point, so 3 + 64 reads as 3.5 points or 35 tenths. Tenths let half points be
  // compared in whole numbers.
  EXPECT_EQ(Tenths(3 + 64), 35);
  EXPECT_EQ(Tenths(64), 5);
  // 128 is the favourite's bit and drops out, leaving 50.5 points.
  EXPECT_EQ(Tenths(50 + 64 + 128), 505);
  EXPECT_EQ(Tenths(kZeroBound), 0);
}

}  // namespace
}  // namespace pylonix
