// The session's changes applied game by game onto a statistics file changed behind them.
#include "season/recovery_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/league.h"

namespace pylonix {
namespace {

using testing::League;

// 1986, four weeks: Miami (1), the N.Y. Jets (2), Buffalo (3), New England (4). Week 1 is
// played (Jets at Miami 20-17, New England at Buffalo 10-24); week 2 has its games and no
// results; weeks 3 and 4 nothing yet.
SeasonDatabase Base() {
  League league;
  league.Season(4, 1986, 4);
  league.Team(4, 1, "Miami", "Dolphins", 1);
  league.Team(4, 2, "N.Y.", "Jets", 1);
  league.Team(4, 3, "Buffalo", "Bills", 1);
  league.Team(4, 4, "New England", "Patriots", 1);
  league.Game(4, 1, 1, 2, 20, 17);
  league.Game(4, 1, 3, 4, 24, 10);
  league.Game(4, 2, 2, 1, kScoreUnset, kScoreUnset);
  league.Game(4, 2, 4, 3, kScoreUnset, kScoreUnset);
  return league.db;
}

void Result(SeasonDatabase& db, int week, int slot, int points_for, int points_against) {
  WeekEntry& entry = db.Entry(4, slot, week);
  WeekEntry& other = db.Entry(4, entry.Opponent(), week);
  entry.PointsFor = other.PointsAgainst = static_cast<std::uint8_t>(points_for);
  entry.PointsAgainst = other.PointsFor = static_cast<std::uint8_t>(points_against);
}

using Change = std::function<void(SeasonDatabase&)>;

// Each case changes the session's copy and the file's copy of the base, then merges: what the
// merged store holds for the slots of the week looked at, and the games named.
TEST(RecoveryMerge, AGameGoesOverWholeUnlessTheFileChangedItToo) {
  const struct {
    const char* what;
    Change session, file;
    int week;
    std::vector<int> expected_points_for;  // slots 1..4 of that week, merged
    std::vector<std::string> named;
  } cases[] = {
      {"the session's result, both entries",
       [](auto& db) { Result(db, 2, 1, 31, 7); },
       [](auto&) {},
       2,
       {31, 7, kScoreUnset, kScoreUnset},
       {}},
      {"the file's result stays",
       [](auto&) {},
       [](auto& db) { Result(db, 2, 3, 14, 13); },
       2,
       {kScoreUnset, kScoreUnset, 14, 13},
       {}},
      {"each its own game",
       [](auto& db) { Result(db, 2, 1, 31, 7); },
       [](auto& db) { Result(db, 2, 3, 14, 13); },
       2,
       {31, 7, 14, 13},
       {}},
      {"the same result in both: nothing to name",
       [](auto& db) { Result(db, 2, 1, 31, 7); },
       [](auto& db) { Result(db, 2, 1, 31, 7); },
       2,
       {31, 7, kScoreUnset, kScoreUnset},
       {}},
      {"both changed one game: the file's stays",
       [](auto& db) { Result(db, 2, 1, 31, 7); },
       [](auto& db) { Result(db, 2, 1, 3, 0); },
       2,
       {3, 0, kScoreUnset, kScoreUnset},
       {"1986 week 2, Miami at N.Y. Jets"}},
      {"the file changed one side's spread only",
       [](auto& db) { Result(db, 1, 1, 21, 17); },
       [](auto& db) { db.Entry(4, 2, 1).Spread = 3; },
       1,
       {20, 17, 24, 10},
       {"1986 week 1, N.Y. Jets at Miami"}},
      // The session moves Miami's week 2 game to Buffalo on its side (the editor writes one
      // side), while the file gives Buffalo's game a result: one game of four slots, changed
      // in both.
      {"a game moved on one side takes in every slot it named",
       [](auto& db) { db.Entry(4, 1, 2).SetOpponent(3); },
       [](auto& db) { Result(db, 2, 3, 14, 13); },
       2,
       {kScoreUnset, kScoreUnset, 14, 13},
       {"1986 week 2, Miami at N.Y. Jets"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SeasonDatabase base = Base();
    SeasonDatabase kept = base, now = base;
    c.session(kept);
    c.file(now);
    ASSERT_TRUE(ChangesMergeable(base, kept, now));
    const SeasonDatabase file = now;
    EXPECT_EQ(MergeSessionChanges(base, kept, now), c.named);
    std::vector<int> points;
    for (int t = 1; t <= 4; ++t) points.push_back(now.Entry(4, t, c.week).PointsFor);
    EXPECT_EQ(points, c.expected_points_for);
    // A game named keeps the file's entries, every byte.
    for (int t = 1; t <= 4 && !c.named.empty(); ++t)
      EXPECT_EQ(now.Entry(4, t, c.week).GameWord(), file.Entry(4, t, c.week).GameWord()) << t;
  }
}

// The sequence in small: results typed in week 2; the file meanwhile got two more weeks
// and their games. Both are in the merged store.
TEST(RecoveryMerge, WeeksAddedToTheFileAndResultsTypedInTheSessionAreBothKept) {
  const SeasonDatabase base = Base();
  SeasonDatabase kept = base, now = base;
  Result(kept, 2, 2, 27, 24);
  Result(kept, 2, 4, 9, 30);
  now.Season(4).SetWeekCount(6);
  League added;
  added.db = now;
  added.Game(4, 5, 1, 3, kScoreUnset, kScoreUnset);
  added.Game(4, 6, 4, 2, kScoreUnset, kScoreUnset);
  now = added.db;
  ASSERT_TRUE(ChangesMergeable(base, kept, now));
  EXPECT_TRUE(MergeSessionChanges(base, kept, now).empty());
  EXPECT_EQ(now.WeekCount(4), 6);
  EXPECT_EQ(now.Entry(4, 1, 2).PointsFor, 24);
  EXPECT_EQ(now.Entry(4, 2, 2).PointsFor, 27);
  EXPECT_EQ(now.Entry(4, 3, 2).PointsFor, 30);
  EXPECT_EQ(now.Entry(4, 1, 5).Opponent(), 3);
  EXPECT_EQ(now.Entry(4, 2, 6).Opponent(), 4);
}

TEST(RecoveryMerge, ADivisionIsAValueOfItsOwn) {
  const SeasonDatabase base = Base();
  SeasonDatabase kept = base, now = base;
  kept.SetDivision(4, 1, 2);
  kept.SetDivision(4, 2, 3);
  now.SetDivision(4, 2, 4);
  ASSERT_TRUE(ChangesMergeable(base, kept, now));
  EXPECT_EQ(MergeSessionChanges(base, kept, now),
            std::vector<std::string>{"1986, the division of N.Y. Jets"});
  EXPECT_EQ(now.Team(4, 1).Division(), 2);
  EXPECT_EQ(now.Team(4, 2).Division(), 4);
}

// Another set of seasons or clubs, or a season the session set up again, cannot be merged game
// by game; weeks the file added can.
TEST(RecoveryMerge, OnlyTheSameSeasonsAndClubsMerge) {
  const struct {
    const char* what;
    Change session, file;
    bool mergeable;
  } cases[] = {
      {"weeks added to the file", [](auto&) {}, [](auto& db) { db.Season(4).SetWeekCount(6); },
       true},
      {"a season set up in the file", [](auto&) {}, [](auto& db) { db.Season(3).Year = 1985; },
       false},
      {"a team added to the file", [](auto&) {},
       [](auto& db) {
         db.Team(4, 5).Location.Set("Denver");
         db.CountTeams();
       },
       false},
      {"two clubs swapped in the file", [](auto&) {},
       [](auto& db) { std::swap(db.Team(4, 1).Location, db.Team(4, 3).Location); }, false},
      {"a club renamed in the session", [](auto& db) { db.Team(4, 2).Nickname.Set("Titans"); },
       [](auto&) {}, false},
      {"the season set up again in the session", [](auto& db) { db.Season(4).SetWeekCount(2); },
       [](auto&) {}, false},
  };
  for (const auto& c : cases) {
    const SeasonDatabase base = Base();
    SeasonDatabase kept = base, now = base;
    c.session(kept);
    c.file(now);
    EXPECT_EQ(ChangesMergeable(base, kept, now), c.mergeable) << c.what;
  }
}

}  // namespace
}  // namespace pylonix
