// The fresh and the demo league as the program loads them.
#include "league/demo_league.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/database_file.h"
#include "console/console.h"
#include "league/league_file.h"
#include "season/game_date.h"
#include "season/statistics_file.h"
#include "season/tables.h"
#include "season/week_queries.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace pylonix {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;
using testing::TempFolder;

// Writes the league into a fresh folder and reads it back through the program's own loader.
std::unique_ptr<SeasonDatabase> WrittenAndLoaded(void (*build)(SeasonDatabase&)) {
  TempFolder folder;
  auto built = std::make_unique<SeasonDatabase>();
  build(*built);
  const WriteOutcome outcome =
      WriteLeagueFile(folder.Path() / "pyldata.dat", *built, ExistingFile::kKeep);
  EXPECT_EQ(outcome.status, WriteOutcome::kWritten) << outcome.reason;
  // The file is the store's image and nothing else is left in the folder.
  const auto image = DatabaseImage(*built);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "pyldata.dat"), std::string(image.begin(), image.end()));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pyldata.dat"});

  testing::ScriptedPlatform platform;
  Console con(platform);
  StatisticsFile file(folder.Path());
  auto loaded = std::make_unique<SeasonDatabase>();
  LoadDatabase(con, file, *loaded);
  EXPECT_FALSE(file.LoadFailed());
  return loaded;
}

bool IsEmptyWeek(const WeekEntry& entry) {
  return entry.GameWord() == kGameWordErased && entry.Spread == kSpreadUnset &&
         entry.PointsAgainst == kScoreUnset;
}

// Week 30's PointsFor is the division byte; every other byte of an empty week is fixed.
void ExpectEmptyWeeks(const SeasonDatabase& db, int season, int slot, int first_week) {
  const TeamRecord& team = db.Team(season, slot);
  for (int w = first_week; w <= kWeekSlots; ++w) {
    SCOPED_TRACE("season " + std::to_string(season) + " slot " + std::to_string(slot) + " week " +
                 std::to_string(w));
    EXPECT_TRUE(IsEmptyWeek(team.Week(w)));
    if (w < kWeekSlots) {
      EXPECT_EQ(team.Week(w).PointsFor, kScoreUnset);
    }
  }
}

void ExpectClubsOf1986(const SeasonDatabase& db) {
  // The alignment of 1986: division sizes 5, 4, 5 in the AFC and 5, 5, 4 in the NFC.
  std::map<int, int> division_sizes;
  std::set<std::string> display_names;
  for (int slot = 1; slot <= kLeagueClubs; ++slot) {
    const TeamRecord& team = db.Team(4, slot);
    ++division_sizes[team.Division()];
    const std::string location(team.Location.View());
    display_names.insert(location == "N.Y." || location == "L.A."
                             ? location + " " + std::string(team.Nickname.View())
                             : location);
  }
  EXPECT_EQ(division_sizes, (std::map<int, int>{{1, 5}, {2, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 4}}));
  EXPECT_EQ(display_names.size(), 28u);
  for (const char* name : {"N.Y. Giants", "N.Y. Jets", "L.A. Raiders", "L.A. Rams"})
    EXPECT_TRUE(display_names.contains(name)) << name;

  struct Known {
    std::string_view location, nickname;
    int division;
  };
  for (const Known& known : {Known{"Indianapolis", "Colts", 1}, Known{"Houston", "Oilers", 2},
                             Known{"Seattle", "Seahawks", 3}, Known{"St. Louis", "Cardinals", 4},
                             Known{"Tampa Bay", "Buccaneers", 5}, Known{"L.A.", "Rams", 6}}) {
    int found = 0;
    for (int slot = 1; slot <= kLeagueClubs; ++slot) {
      const TeamRecord& team = db.Team(4, slot);
      if (team.Location.View() == known.location && team.Nickname.View() == known.nickname) {
        ++found;
        EXPECT_EQ(team.Division(), known.division) << known.nickname;
      }
    }
    EXPECT_EQ(found, 1) << known.nickname;
  }
  // Slot k is the same club in every season.
  for (int s = 1; s <= 3; ++s) {
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      EXPECT_EQ(db.Team(s, slot).Location.View(), db.Team(4, slot).Location.View());
      EXPECT_EQ(db.Team(s, slot).Nickname.View(), db.Team(4, slot).Nickname.View());
      EXPECT_EQ(db.Team(s, slot).Division(), db.Team(4, slot).Division());
    }
  }
}

void ExpectUnusedSlots(const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(db.TeamCount(s), 28);
    for (int slot = kLeagueClubs + 1; slot <= kTeamSlots; ++slot) {
      EXPECT_EQ(db.Team(s, slot).Location.View(), "NO_TEAM");
      EXPECT_EQ(db.Team(s, slot).Nickname.View(), "                ");
      ExpectEmptyWeeks(db, s, slot, 1);
    }
  }
}

TEST(DemoLeagueFresh, LoadsTheClubsOf1986WithNoSeasonSetUp) {
  const auto db = WrittenAndLoaded(BuildFreshLeague);
  ExpectClubsOf1986(*db);
  ExpectUnusedSlots(*db);
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(db->Year(s), 0);
    EXPECT_EQ(db->WeekCount(s), 0);
    for (int slot = 1; slot <= kLeagueClubs; ++slot) ExpectEmptyWeeks(*db, s, slot, 1);
  }
}

class DemoLeagueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { demo = WrittenAndLoaded(BuildDemoLeague).release(); }
  static void TearDownTestSuite() {
    delete demo;
    demo = nullptr;
  }
  static const SeasonDatabase& Db() { return *demo; }
  static inline SeasonDatabase* demo = nullptr;
};

TEST_F(DemoLeagueTest, LoadsFourSeasonsOfSixteenWeeks) {
  ExpectClubsOf1986(Db());
  ExpectUnusedSlots(Db());
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(Db().Year(s), 1982 + s);
    EXPECT_EQ(Db().WeekCount(s), 16);
    for (int slot = 1; slot <= kLeagueClubs; ++slot) ExpectEmptyWeeks(Db(), s, slot, 17);
  }
}

// Every game is held by both clubs: the same date, one at home and one away, the score the
// other way round and the spread with the favourite's bit inverted.
TEST_F(DemoLeagueTest, EveryGameIsMirroredOnBothClubs) {
  for (int s = 1; s <= kSeasons; ++s) {
    for (int w = 1; w <= 16; ++w) {
      for (int a = 1; a <= kLeagueClubs; ++a) {
        SCOPED_TRACE("season " + std::to_string(s) + " week " + std::to_string(w) + " club " +
                     std::to_string(a));
        const WeekEntry& mine = Db().Entry(s, a, w);
        const int b = mine.Opponent();
        ASSERT_GE(b, 1);
        ASSERT_LE(b, kLeagueClubs);
        ASSERT_NE(b, a);
        const WeekEntry& theirs = Db().Entry(s, b, w);
        EXPECT_EQ(theirs.Opponent(), a);
        EXPECT_EQ(theirs.Day(), mine.Day());
        EXPECT_EQ(theirs.Month(), mine.Month());
        EXPECT_NE(theirs.Away(), mine.Away());
        EXPECT_EQ(theirs.PointsFor, mine.PointsAgainst);
        EXPECT_EQ(theirs.PointsAgainst, mine.PointsFor);
        if (mine.Spread == kSpreadUnset)
          EXPECT_EQ(theirs.Spread, kSpreadUnset);
        else
          EXPECT_EQ(theirs.Spread, mine.Spread ^ 0x80);
      }
    }
  }
}

TEST_F(DemoLeagueTest, ClubsMeetDivisionRivalsHomeAndAwayAndOthersOnce) {
  for (int s = 1; s <= kSeasons; ++s) {
    for (int a = 1; a <= kLeagueClubs; ++a) {
      SCOPED_TRACE("season " + std::to_string(s) + " club " + std::to_string(a));
      std::map<int, int> home;
      std::map<int, int> away;
      for (int w = 1; w <= 16; ++w) {
        const WeekEntry& entry = Db().Entry(s, a, w);
        ++(entry.Away() ? away : home)[entry.Opponent()];
      }
      int home_games = 0;
      for (int b = 1; b <= kLeagueClubs; ++b) {
        home_games += home[b];
        if (b == a) continue;
        if (Db().Team(s, b).Division() == Db().Team(s, a).Division()) {
          EXPECT_EQ(home[b], 1) << "rival " << b;
          EXPECT_EQ(away[b], 1) << "rival " << b;
        } else {
          EXPECT_LE(home[b] + away[b], 1) << "club " << b;
        }
      }
      EXPECT_EQ(home_games, 8);
    }
  }
}

// Week w's Sunday is the first Sunday of September plus w - 1 weeks; a game is on that Sunday,
// on the Monday after it or on the Thursday or Saturday before it.
TEST_F(DemoLeagueTest, GamesFallInTheirFootballWeek) {
  for (int s = 1; s <= kSeasons; ++s) {
    const int year = Db().Year(s);
    std::map<int, int> by_weekday;
    int month = 9;
    int day = 1;
    while (DayOfWeek(month, day, year) != 1) ++day;
    for (int w = 1; w <= 16; ++w) {
      for (int a = 1; a <= kLeagueClubs; ++a) {
        const WeekEntry& entry = Db().Entry(s, a, w);
        const int weekday = DayOfWeek(entry.Month(), entry.Day(), year);
        ++by_weekday[weekday];
        int sunday_month = entry.Month();
        int sunday_day = entry.Day() - kWeekdayShift[weekday];
        if (sunday_day > DaysInMonth(sunday_month, year))
          sunday_day -= DaysInMonth(sunday_month++, year);
        if (sunday_day < 1) sunday_day += DaysInMonth(--sunday_month, year);
        EXPECT_EQ(std::pair(sunday_month, sunday_day), std::pair(month, day))
            << "season " << s << " week " << w << " club " << a << " weekday " << weekday;
      }
      day += 7;
      if (day > DaysInMonth(month, year)) day -= DaysInMonth(month++, year);
    }
    // Two clubs per game: a Monday game every week, a few on Thursday and Saturday.
    EXPECT_EQ(by_weekday[2], 2 * 16) << year;
    EXPECT_GE(by_weekday[5], 2) << year;
    EXPECT_GE(by_weekday[7], 2) << year;
    EXPECT_EQ(by_weekday[1] + by_weekday[2] + by_weekday[5] + by_weekday[7], 28 * 16) << year;
  }
}

TEST_F(DemoLeagueTest, CurrentSeasonHasResultsToWeekEightAndSpreadsToWeekNine) {
  for (int s = 1; s <= kSeasons; ++s) {
    for (int w = 1; w <= 16; ++w) {
      const bool results = s < 4 || w <= 8;
      const bool spreads = s < 4 || w <= 9;
      for (int a = 1; a <= kLeagueClubs; ++a) {
        const WeekEntry& entry = Db().Entry(s, a, w);
        EXPECT_EQ(entry.HasResult(), results) << "season " << s << " week " << w;
        if (!results) {
          EXPECT_EQ(entry.PointsFor, kScoreUnset);
        }
        EXPECT_EQ(entry.Spread != kSpreadUnset, spreads) << "season " << s << " week " << w;
      }
    }
  }
}

// Where the results and spreads screens, the standings and the upcoming games start.
TEST_F(DemoLeagueTest, FirstOpenWeeksAreInTheCurrentSeason) {
  EXPECT_EQ(FirstWeekWithoutResult(Db()), (SeasonWeek{4, 9}));
  EXPECT_EQ(FirstWeekWithoutSpread(Db()), (SeasonWeek{4, 10}));
}

TEST_F(DemoLeagueTest, ScoresAndSpreadsArePlausible) {
  int favourites = 0;
  int favourite_wins = 0;
  int ties = 0;
  std::set<int> spreads_in_halves;
  for (int s = 1; s <= kSeasons; ++s) {
    for (int w = 1; w <= 16; ++w) {
      for (int a = 1; a <= kLeagueClubs; ++a) {
        const WeekEntry& entry = Db().Entry(s, a, w);
        if (entry.Spread != kSpreadUnset) {
          EXPECT_LE(entry.SpreadPoints() * 2 + entry.SpreadHalf(), 28);
          spreads_in_halves.insert(entry.SpreadPoints() * 2 + entry.SpreadHalf());
        }
        if (!entry.HasResult()) continue;
        EXPECT_LE(entry.PointsFor, 70);
        EXPECT_NE(entry.PointsFor, 1);
        ties += entry.PointsFor == entry.PointsAgainst;
        if (entry.Favourite()) {
          ++favourites;
          favourite_wins += entry.PointsFor > entry.PointsAgainst;
        }
      }
    }
  }
  EXPECT_EQ(favourites, 3 * 224 + 8 * 14);  // one side of every played game
  EXPECT_GT(favourite_wins * 100, favourites * 55);
  EXPECT_LT(favourite_wins * 100, favourites * 80);
  EXPECT_EQ(ties, 0);
  // From pick'em to 14 points, whole and half.
  EXPECT_TRUE(spreads_in_halves.contains(0));
  EXPECT_TRUE(spreads_in_halves.contains(7));
  EXPECT_GE(spreads_in_halves.size(), 20u);
}

TEST(DemoLeagueImage, IsTheSameOnEveryBuild) {
  auto first = std::make_unique<SeasonDatabase>();
  auto second = std::make_unique<SeasonDatabase>();
  BuildDemoLeague(*first);
  // A store that held something else before comes out the same.
  second->Team(2, 3).Location.Set("Somewhere");
  second->Entry(4, 40, 30).SetGameWord(0x1234);
  BuildDemoLeague(*second);
  EXPECT_TRUE(DatabaseImage(*first) == DatabaseImage(*second));
  // And every build writes the same bytes: the image's FNV-1a digest, as the demo league had
  // it when it was made (python3 -c over the file pylonix-league demo writes).
  const auto image = DatabaseImage(*first);
  std::uint64_t digest = 0xcbf29ce484222325u;
  for (const std::uint8_t byte : image) digest = (digest ^ byte) * 0x100000001b3u;
  EXPECT_EQ(image.size(), 35424u);
  EXPECT_EQ(digest, 0xfc229b4c2ace91c7u);
}

}  // namespace
}  // namespace pylonix
