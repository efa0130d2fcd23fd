#include "league/league_update.h"

#include <gtest/gtest.h>

#include "league/league_fixture.h"
#include "season/display_name.h"
#include "season/statistics_file.h"
#include "season/week_queries.h"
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
  // Its report gives the error alone: no count of what an update that did not happen filled in.
  EXPECT_EQ(FormatUpdateReport(result, {}),
            "Errors:\n  line 6: score 101 is more than the 99 a score can hold\n");
}

}  // namespace
}  // namespace pylonix::league

namespace pylonix::league {
namespace {

// A season in progress, imported in week 1, and the scores file of a week later: a result in
// week 2, a game postponed from week 2 to a new week 4, a cancelled game of week 3. One update
// gives the file an import of the newer scores file gives.
const std::string kSchedule =
    Game("9/8/2024", 2024, 1, "Miami Dolphins", "20", "17", "Buffalo Bills", "MIA", "-2.5") +
    Game("9/8/2024", 2024, 1, "New York Jets", "10", "7", "New England Patriots") +
    Game("9/15/2024", 2024, 2, "Buffalo Bills", "", "", "New York Jets") +
    Game("9/15/2024", 2024, 2, "New England Patriots", "", "", "Miami Dolphins", "NE", "-3") +
    Game("9/22/2024", 2024, 3, "Miami Dolphins", "", "", "New York Jets") +
    Game("9/22/2024", 2024, 3, "Buffalo Bills", "", "", "New England Patriots");
const std::string kLater =
    Game("9/8/2024", 2024, 1, "Miami Dolphins", "20", "17", "Buffalo Bills", "MIA", "-2.5") +
    Game("9/8/2024", 2024, 1, "New York Jets", "10", "7", "New England Patriots") +
    Game("9/15/2024", 2024, 2, "Buffalo", "24", "21", "Jets") +
    Game("9/22/2024", 2024, 3, "Miami", "", "", "New York Jets", "MIA", "-1") +
    Game("9/29/2024", 2024, 4, "New England Patriots", "", "", "Miami Dolphins", "NE", "-3");

UpdateResult UpdateFrom(SeasonDatabase& db, const std::string& lines, bool overwrite = false) {
  return UpdateLeague(db, Parse(testing::kScoresHeading + lines), nullptr, {overwrite});
}

TEST(LeagueUpdate, BringsASeasonInProgressToTheScheduleOfTheScoresFile) {
  ImportResult imported = testing::Import(kSchedule, {2024}, "");
  ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
  SeasonDatabase& db = *imported.db;
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{4, 2}));
  const UpdateResult result = UpdateFrom(db, kLater);
  ASSERT_TRUE(result.Ok()) << FormatUpdateReport(result, {});
  EXPECT_EQ(std::vector<int>({result.results_filled, result.spreads_filled, result.games_added,
                              result.games_moved, result.games_removed, result.weeks_added}),
            std::vector<int>({1, 1, 0, 1, 1, 1}));
  const ImportResult direct = testing::Import(kLater, {2024}, "");
  ASSERT_TRUE(direct.Ok()) << testing::Errors(direct);
  EXPECT_TRUE(DatabaseImage(db) == DatabaseImage(*direct.db));
  EXPECT_EQ(db.WeekCount(4), 4);
  const std::string report = FormatUpdateReport(result, {});
  EXPECT_NE(report.find(
                "1 result, 1 spread and 0 totals filled in, 1 week added, 0 games added, 1 moved, "
                "1 removed; 0 conflicts"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  line 6: 2024 week 4 Miami Dolphins at New England Patriots: moved "
                        "there from week 2\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("2024 week 3 New England at Buffalo: no longer in the scores file, "
                        "removed"),
            std::string::npos)
      << report;
  EXPECT_FALSE(UpdateFrom(db, kLater).Changed());
}

// A played game stays where it is unless the scores file is to win; a season set up in the
// program without games gets them, week by week, beyond its weeks too.
TEST(LeagueUpdate, KeepsAPlayedGameAndFillsWeeksWithoutGames) {
  for (const bool overwrite : {false, true}) {
    ImportResult imported = testing::Import(kSchedule, {2024}, "");
    ASSERT_TRUE(imported.Ok());
    SeasonDatabase& db = *imported.db;
    const int miami = 2;  // Buffalo, Miami, New England, N.Y. Jets
    ASSERT_EQ(DisplayName(db.Team(4, miami)), "Miami");
    const int patriots = db.Entry(4, miami, 2).Opponent();
    db.Entry(4, miami, 2).PointsFor = db.Entry(4, patriots, 2).PointsAgainst = 3;
    db.Entry(4, miami, 2).PointsAgainst = db.Entry(4, patriots, 2).PointsFor = 6;
    const UpdateResult result = UpdateFrom(db, kLater, overwrite);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.games_moved, overwrite ? 1 : 0);
    EXPECT_EQ(db.Entry(4, miami, 2).Opponent(), overwrite ? 0 : patriots);
    EXPECT_EQ(db.WeekCount(4), overwrite ? 4 : 3);
    if (!overwrite) {
      ASSERT_FALSE(result.conflicts.empty());
      EXPECT_NE(result.conflicts[0].text.find("in week 2 of the file, played; kept there"),
                std::string::npos)
          << result.conflicts[0].text;
    }
  }
  // Week 3 set up by hand and left without games, week 4 not set up at all.
  ImportResult imported = testing::Import(kSchedule, {2024}, "");
  SeasonDatabase& db = *imported.db;
  for (int t = 1; t <= 4; ++t) {
    db.Entry(4, t, 3).SetOpponent(0);
    db.Entry(4, t, 3).SetBye(false);
  }
  const UpdateResult result = UpdateFrom(db, kLater);
  ASSERT_TRUE(result.Ok()) << FormatUpdateReport(result, {});
  EXPECT_EQ(result.games_added, 1);    // Miami's week 3; the postponed game moves to week 4
  ASSERT_EQ(result.added.size(), 1u);  // each game added is listed
  EXPECT_EQ(result.added[0].line, 5);
  EXPECT_EQ(result.added[0].text, "2024 week 3 New York Jets at Miami Dolphins: added");
  const ImportResult direct = testing::Import(kLater, {2024}, "");
  EXPECT_TRUE(DatabaseImage(db) == DatabaseImage(*direct.db));
}

// A game that moves takes only what is its own: of the week it leaves, an entry is cleared
// only where it names the other club back, never another game typed there. Buffalo's week 2
// says "at Miami" while Miami's names New England; the newer file has Buffalo at Miami in
// week 4.
TEST(LeagueUpdate, AGameThatMovesClearsOnlyTheEntriesThatNameIt) {
  ImportResult imported = testing::Import(kSchedule, {2024}, "");
  ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
  SeasonDatabase& db = *imported.db;
  const int buffalo = 1, miami = 2;  // Buffalo, Miami, N.Y. Jets, New England
  ASSERT_EQ(DisplayName(db.Team(4, buffalo)), "Buffalo");
  const int patriots = db.Entry(4, miami, 2).Opponent();
  ASSERT_EQ(DisplayName(db.Team(4, patriots)), "New England");
  db.Entry(4, buffalo, 2).SetOpponent(miami);
  db.Entry(4, buffalo, 2).SetAway(true);
  const UpdateResult result = UpdateFrom(
      db, kSchedule + Game("9/29/2024", 2024, 4, "Miami Dolphins", "", "", "Buffalo Bills"));
  const std::string report = FormatUpdateReport(result, {});
  ASSERT_TRUE(result.Ok()) << report;
  EXPECT_EQ(result.games_moved, 1) << report;
  EXPECT_EQ(db.Entry(4, buffalo, 4).Opponent(), miami) << report;
  EXPECT_EQ(db.Entry(4, buffalo, 2).Opponent(), 0) << report;
  EXPECT_EQ(db.Entry(4, miami, 2).Opponent(), patriots) << report;
  EXPECT_EQ(db.Entry(4, patriots, 2).Opponent(), miami) << report;
}

}  // namespace
}  // namespace pylonix::league
