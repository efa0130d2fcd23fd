#include "league/league_update.h"

#include <gtest/gtest.h>

#include "league/league_fixture.h"
#include "season/statistics_file.h"
#include "support/league.h"
#include "support/spread_bytes.h"

namespace pylonix::league {
namespace {

using pylonix::testing::Dog;
using pylonix::testing::Fav;
using testing::Game;
using testing::Parse;

// A season of 1990 typed by hand: Miami (slot 1) and the N.Y. Jets (slot 2), two weeks; the
// Jets visit Miami on 9/7, Miami visits the Jets on Saturday 9/13 (week 2), no result and no
// spread yet. Buffalo (slot 3) is reserved.
SeasonDatabase HandTypedSeason() {
  pylonix::testing::League league;
  league.Season(4, 1990, 2);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  league.Team(4, 2, "N.Y.", "Jets", 1);
  league.Team(4, 3, "Buffalo", "Bills", kDivisionReserved);
  league.Game(4, 1, 1, 2, kScoreUnset, kScoreUnset);
  league.Game(4, 2, 2, 1, kScoreUnset, kScoreUnset, kSpreadUnset, -1);
  return league.db;
}

const std::string kNewer =
    Game("9/7/1990", 1990, 1, "Miami Dolphins", "20", "17", "New York Jets", "MIA", "-3.5") +
    // Labelled week 3 by the data set, found in week 2 by its date.
    Game("9/13/1990", 1990, 3, "New York Jets", "10", "24", "Miami Dolphins", "PICK", "0") +
    Game("9/23/1990", 1990, 4, "Miami Dolphins", "3", "0", "Buffalo Bills") +
    Game("9/16/1991", 1991, 1, "Miami Dolphins", "3", "0", "New York Jets");

UpdateResult Update(SeasonDatabase& db, bool overwrite, const std::string& lines = kNewer) {
  const CsvTable teams = Parse(testing::kTeams);
  return UpdateLeague(db, Parse(testing::kScoresHeading + lines), &teams, {overwrite});
}

TEST(LeagueUpdate, FillsAHandTypedSeasonOnBothSidesAndLeavesTheScheduleAlone) {
  SeasonDatabase db = HandTypedSeason();
  const SeasonDatabase before = db;
  const UpdateResult result = Update(db, false);
  ASSERT_TRUE(result.Ok()) << FormatUpdateReport(result, {});
  EXPECT_EQ(result.results_filled, 2);
  EXPECT_EQ(result.spreads_filled, 2);
  EXPECT_TRUE(result.conflicts.empty());
  EXPECT_EQ(result.other_seasons, 1);
  ASSERT_EQ(result.missing.size(), 1u);  // Buffalo is reserved in the file
  EXPECT_EQ(result.missing[0].line, 4);
  const WeekEntry& jets = db.Entry(4, 2, 1);
  const WeekEntry& miami = db.Entry(4, 1, 1);
  EXPECT_EQ(std::vector<int>({jets.PointsFor, jets.PointsAgainst, jets.Spread}),
            std::vector<int>({17, 20, Dog(3, true)}));
  EXPECT_EQ(std::vector<int>({miami.PointsFor, miami.PointsAgainst, miami.Spread}),
            std::vector<int>({20, 17, Fav(3, true)}));
  EXPECT_EQ(db.Entry(4, 1, 2).PointsFor, 24);
  EXPECT_EQ(db.Entry(4, 1, 2).Spread, Dog(0));  // a pick'em: the home side carries the bit
  EXPECT_EQ(db.Entry(4, 2, 2).Spread, Fav(0));
  for (int t = 1; t <= 3; ++t)
    for (int w = 1; w <= 30; ++w)
      EXPECT_EQ(db.Entry(4, t, w).GameWord(), before.Entry(4, t, w).GameWord());
}

TEST(LeagueUpdate, ListsConflictsAndReplacesThemOnlyWhenAsked) {
  for (const bool overwrite : {false, true}) {
    SeasonDatabase db = HandTypedSeason();
    WeekEntry& jets = db.Entry(4, 2, 1);
    WeekEntry& miami = db.Entry(4, 1, 1);
    jets.PointsFor = miami.PointsAgainst = 14;
    jets.PointsAgainst = miami.PointsFor = 20;
    jets.Spread = Dog(3);
    miami.Spread = Fav(3);
    const UpdateResult result = Update(db, overwrite);
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.conflicts.size(), 2u) << overwrite;
    EXPECT_EQ(result.conflicts[0].line, 2);
    EXPECT_NE(result.conflicts[0].text.find("result 14-20 in the file, 17-20"), std::string::npos)
        << result.conflicts[0].text;
    EXPECT_NE(result.conflicts[1].text.find("Miami Dolphins by 3 in the file, Miami Dolphins by "
                                            "3.5 in the scores file"),
              std::string::npos)
        << result.conflicts[1].text;
    EXPECT_EQ(result.results_replaced, overwrite ? 1 : 0);
    EXPECT_EQ(result.results_filled, 1);  // week 2 either way
    EXPECT_EQ(jets.PointsFor, overwrite ? 17 : 14);
    EXPECT_EQ(miami.PointsAgainst, overwrite ? 17 : 14);
    EXPECT_EQ(jets.Spread, overwrite ? Dog(3, true) : Dog(3));
    EXPECT_EQ(miami.Spread, overwrite ? Fav(3, true) : Fav(3));
  }
}

TEST(LeagueUpdate, ABadRowChangesNothing) {
  SeasonDatabase db = HandTypedSeason();
  const auto before = DatabaseImage(db);
  const UpdateResult result =
      Update(db, true, kNewer + Game("9/16/1990", 1990, 3, "Miami Dolphins", "101", "0", "Bills"));
  EXPECT_FALSE(result.Ok());
  EXPECT_FALSE(result.Changed());
  EXPECT_TRUE(DatabaseImage(db) == before);
}

}  // namespace
}  // namespace pylonix::league
