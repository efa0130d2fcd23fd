#include "league/league_import.h"

#include <gtest/gtest.h>

#include "league/club_table.h"
#include "league/football_week.h"
#include "league/league_fixture.h"
#include "season/display_name.h"
#include "season/week_queries.h"
#include "support/spread_bytes.h"

namespace pylonix::league {
namespace {

using pylonix::testing::Dog;
using pylonix::testing::Fav;
using testing::Errors;
using testing::Game;
using testing::Import;

int SlotNamed(const SeasonDatabase& db, int season, const std::string& display_name) {
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (DisplayName(db.Team(season, t)) == display_name) return t;
  return 0;
}

// A spread is stored as the spreads screen stores the same line typed by hand: the points
// (Enter) or the points and a half (F7), and Left when the visitor gives them; the home entry
// differs in bit 7 alone. A pick'em is 0 and Enter, the favourite bit on the home side.
TEST(LeagueImport, StoresASpreadAsTypedOnTheSpreadsScreen) {
  struct SpreadCase {
    const char* what;
    const char* favourite;
    const char* line;
    std::uint8_t visitor, home;
  };
  const SpreadCase cases[] = {
      {"home favourite by 3 and a half", "MIA", "-3.5", Dog(3, true), Fav(3, true)},
      {"visitor favourite by 3", "NYJ", "-3", Fav(3), Dog(3)},
      {"pick'em", "PICK", "0", Dog(0), Fav(0)},
      {"visitor favourite by a half point", "NYJ", "-0.5", Fav(0, true), Dog(0, true)},
      {"home favourite by the most the byte holds", "MIA", "-50.5", Dog(50, true), Fav(50, true)},
      {"the favourite named by its second id", "NWE", "-7", Fav(7), Dog(7)},
      {"no line at all", "", "", kSpreadUnset, kSpreadUnset},
  };
  for (const SpreadCase& c : cases) {
    const bool patriots = std::string(c.favourite) == "NWE";
    const std::string away = patriots ? "New England Patriots" : "New York Jets";
    const ImportResult result = Import(
        Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", away, c.favourite, c.line), {1990});
    ASSERT_TRUE(result.Ok()) << c.what << "\n" << Errors(result);
    const SeasonDatabase& db = *result.db;
    const int home = SlotNamed(db, 4, "Miami");
    const int visitor = SlotNamed(db, 4, patriots ? "New England" : "N.Y. Jets");
    EXPECT_EQ(db.Entry(4, visitor, 1).Spread, c.visitor) << c.what;
    EXPECT_EQ(db.Entry(4, home, 1).Spread, c.home) << c.what;
    EXPECT_EQ(db.Entry(4, visitor, 1).PointsFor, 17) << c.what;
    EXPECT_EQ(db.Entry(4, home, 1).PointsAgainst, 17) << c.what;
  }
}

// Every bad file is refused with its line and the reason, and no store comes back.
TEST(LeagueImport, RefusesABadScoresFileWithTheLineAndReason) {
  const std::string good = Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills");
  // The good line, then the Jets at home to the Patriots in 1990.
  auto jets = [&](const std::string& date, int week, const std::string& home_score,
                  const std::string& away_score, const std::string& favourite = "",
                  const std::string& line = "") {
    return good + Game(date, 1990, week, "New York Jets", home_score, away_score,
                       "New England Patriots", favourite, line);
  };
  struct BadCase {
    const char* what;
    std::string scores;  // after the heading
    int line;
    const char* reason;
  };
  const BadCase cases[] = {
      {"an unknown team",
       good + Game("9/9/1990", 1990, 1, "Miami Dolfins", "20", "17", "New York Jets"), 3,
       "unknown team \"Miami Dolfins\""},
      {"a quoted comma keeps the name whole",
       good + Game("9/9/1990", 1990, 1, "\"Miami, Dolphins\"", "20", "17", "New York Jets"), 3,
       "unknown team \"Miami, Dolphins\""},
      {"an unquoted comma shifts the columns",
       good + "9/9/1990,1990,1,FALSE,New York Jets,20,17,New England Patriots,,,,Big, Stadium,,,"
              ",,\n",
       3, "18 fields where the heading has 17"},
      {"a team twice in one week",
       good + Game("9/10/1990", 1990, 1, "New York Jets", "20", "17", "Miami Dolphins"), 3,
       "Miami Dolphins plays twice in week 1 of 1990 (also on line 2)"},
      {"a game given twice",
       jets("9/16/1990", 2, "20", "17") +
           Game("9/16/1990", 1990, 2, "New York Jets", "20", "17", "New England Patriots"),
       4, "New York Jets plays twice in week 2 of 1990 (also on line 3)"},
      {"a day the month does not have", jets("9/31/1990", 2, "20", "17"), 3,
       "date \"9/31/1990\" is not a date"},
      {"a date that is no date",
       Game("Sunday", 1990, 1, "New York Jets", "1", "0", "Buffalo Bills"), 2,
       "date \"Sunday\" is not a date"},
      {"a date of another season", jets("4/2/1991", 2, "20", "17"), 3,
       "date 4/2/1991 lies outside the season 1990"},
      {"a week past the weeks a season holds", jets("1/27/1991", 21, "20", "17"), 3,
       "week 21 is beyond the 20 weeks a season holds"},
      {"a score above 99", jets("9/16/1990", 2, "100", "17"), 3,
       "score 100 is more than the 99 a score can hold"},
      {"one score without the other", jets("9/16/1990", 2, "", "17"), 3,
       "one score without the other"},
      {"a spread above 50 and a half", jets("9/16/1990", 2, "1", "0", "NYJ", "-51"), 3,
       "more than the 50 and a half points"},
      {"a spread of a quarter point", jets("9/16/1990", 2, "1", "0", "NYJ", "-2.25"), 3,
       "not in whole or half points"},
      {"a pick'em with points",
       Game("9/9/1990", 1990, 1, "New York Jets", "1", "0", "Buffalo Bills", "PICK", "-3"), 2,
       "a pick'em with a spread of -3"},
      {"a week label that is no number",
       good + "9/16/1990,1990,two,FALSE,New York Jets,1,0,New England Patriots,,,,,,,,,\n", 3,
       "week \"two\" is not a week number"},
  };
  for (const BadCase& c : cases) {
    const ImportResult result = Import(c.scores, {1990});
    EXPECT_FALSE(result.db) << c.what;
    ASSERT_FALSE(result.errors.empty()) << c.what;
    EXPECT_EQ(result.errors.front().line, c.line) << c.what << "\n" << Errors(result);
    EXPECT_NE(result.errors.front().text.find(c.reason), std::string::npos) << c.what << "\n"
                                                                            << Errors(result);
  }
}

// With --skip-bad-lines the lines that cannot be read are left out, each named with its reason,
// and the rest comes in; a club playing twice in a week stays an error. A favourite that is
// neither club brings its game in without a spread, listed.
TEST(LeagueImport, LeavesOutBadLinesWhenAskedAndTakesOddFavouritesWithoutTheirSpread) {
  const std::string scores =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "Buffalo Bills", "MIA", "-3") +
      Game("9/9/1990", 1990, 1, "New York Jets", "101", "0", "New England Patriots") +
      Game("9/16/1990", 1990, 2, "New York", "3", "0", "Buffalo Bills") +
      Game("9/16/1990", 1990, 2, "Miami Dolphins", "7", "3", "New England Patriots", "CHI", "-4");
  const ImportResult strict = testing::Import(scores, {1990});
  EXPECT_FALSE(strict.db);
  EXPECT_EQ(strict.errors.size(), 2u);
  const ImportResult result = testing::Import(scores, {1990}, testing::kTeams, true);
  ASSERT_TRUE(result.Ok()) << Errors(result);
  ASSERT_EQ(result.left_out.size(), 2u);
  EXPECT_EQ(result.left_out[0].line, 3);
  EXPECT_NE(result.left_out[0].text.find("score 101"), std::string::npos);
  EXPECT_EQ(result.left_out[1].line, 4);
  EXPECT_NE(result.left_out[1].text.find("\"New York\" names more than one club of 1990"),
            std::string::npos)
      << result.left_out[1].text;
  ASSERT_EQ(result.odd_favourites.size(), 1u);
  EXPECT_EQ(result.odd_favourites[0].line, 5);
  EXPECT_EQ(result.seasons[0].games, 2);
  EXPECT_EQ(result.seasons[0].spreads, 1);
  const SeasonDatabase& db = *result.db;
  EXPECT_EQ(db.Entry(4, SlotNamed(db, 4, "Miami"), 2).Spread, kSpreadUnset);
  const std::string report = FormatImportReport(result);
  EXPECT_NE(report.find("Lines left out:\n  line 3: "), std::string::npos) << report;
  EXPECT_NE(report.find("Games without their spread:\n  line 5: New England Patriots at Miami "
                        "Dolphins: favourite \"CHI\" is neither club"),
            std::string::npos)
      << report;
  EXPECT_EQ(FormatImportReport(result, true).find("Games without"), std::string::npos);

  const ImportResult twice = testing::Import(
      scores + Game("9/16/1990", 1990, 2, "Miami Dolphins", "1", "0", "Buffalo Bills"), {1990},
      testing::kTeams, true);
  ASSERT_FALSE(twice.Ok());
  EXPECT_NE(twice.errors[0].text.find("plays twice in week 2"), std::string::npos);
}

// A favourite is named by any id the club table knows for one of the two clubs, the scores
// file's own or the nflverse file's ("LV", listed as read so); any other id brings the game in
// without its spread, listed.
TEST(LeagueImport, TakesAFavouriteByAnyIdOfOneOfItsClubs) {
  const struct {
    const char* id;
    std::uint8_t visitor;  // Pittsburgh's Spread byte
    const char* listed;    // "" none, else the list it is named in
  } cases[] = {
      {"LVR", Dog(2, true), ""},    {"OAK", Dog(2, true), ""},
      {"RAI", Dog(2, true), ""},    {"LV", Dog(2, true), "other"},
      {"PIT", Fav(2, true), ""},    {"Pittsburgh Steelers", Fav(2, true), ""},
      {"LAR", kSpreadUnset, "odd"}, {"XYZ", kSpreadUnset, "odd"},
  };
  for (const auto& c : cases) {
    const ImportResult result = Import(Game("9/24/2023", 2023, 3, "Las Vegas Raiders", "18", "23",
                                            "Pittsburgh Steelers", c.id, "-2.5"),
                                       {2023}, "");
    ASSERT_TRUE(result.Ok()) << c.id << "\n" << Errors(result);
    const SeasonDatabase& db = *result.db;
    EXPECT_EQ(db.Entry(4, SlotNamed(db, 4, "Pittsburgh"), 3).Spread, c.visitor) << c.id;
    EXPECT_EQ(result.odd_favourites.size(), std::string(c.listed) == "odd" ? 1u : 0u) << c.id;
    EXPECT_EQ(result.other_favourite_ids.size(), std::string(c.listed) == "other" ? 1u : 0u)
        << c.id;
    EXPECT_EQ(result.seasons[0].spreads, c.visitor == kSpreadUnset ? 0 : 1) << c.id;
  }
  const std::string report =
      FormatImportReport(Import(Game("9/24/2023", 2023, 3, "Las Vegas Raiders", "18", "23",
                                     "Pittsburgh Steelers", "LV", "-2.5"),
                                {2023}, ""));
  EXPECT_NE(report.find("Favourites named by another file's id:\n  line 2: Pittsburgh Steelers at "
                        "Las Vegas Raiders: favourite \"LV\" read as Las Vegas Raiders\n"),
            std::string::npos)
      << report;
}

// Seasons of both eras in one file: the newest season's clubs in the slots, codes 1..6 up to
// 2001 and 9..16 from 2002; a club without a game in a season (Houston in 2001) is reserved there.
TEST(LeagueImport, HoldsSeasonsOfBothErasWithTheirCodes) {
  const std::string scores =
      Game("9/9/2001", 2001, 1, "Indianapolis Colts", "20", "17", "Seattle Seahawks") +
      Game("9/8/2002", 2002, 1, "Houston Texans", "19", "10", "Dallas Cowboys") +
      Game("9/8/2002", 2002, 1, "Indianapolis Colts", "13", "7", "Seattle Seahawks");
  const ImportResult result = testing::Import(scores, {2001, 2002}, "");
  ASSERT_TRUE(result.Ok()) << Errors(result);
  const SeasonDatabase& db = *result.db;
  const struct {
    const char* name;
    int code_2001, code_2002;
  } clubs[] = {{"Dallas", kDivisionReserved, kNfcEast},
               {"Houston", kDivisionReserved, kAfcSouth},
               {"Indianapolis", kAfcEast6, kAfcSouth},
               {"Seattle", kAfcWest6, kNfcWest}};
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(DisplayName(db.Team(4, slot)), clubs[slot - 1].name);
    EXPECT_EQ(db.Team(3, slot).Division(), clubs[slot - 1].code_2001) << clubs[slot - 1].name;
    EXPECT_EQ(db.Team(4, slot).Division(), clubs[slot - 1].code_2002) << clubs[slot - 1].name;
  }
}

TEST(LeagueImport, RefusesAMissingColumnAndMalformedQuoting) {
  const std::string heading_without_favourite =
      "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
      "score_away,team_away,spread_favorite\n"
      "9/9/1990,1990,1,FALSE,Miami Dolphins,20,17,Buffalo Bills,\n";
  const ImportResult result =
      ImportLeague(testing::Parse(heading_without_favourite), nullptr, {{1990}});
  EXPECT_FALSE(result.db);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].text, "the scores file has no column team_favorite_id");

  for (const std::string& text :
       {std::string(testing::kScoresHeading) +
            "9/9/1990,1990,1,FALSE,\"Miami Dolphins,20,17,Buffalo Bills,,,,,,,,,\n",
        std::string("a,b\n1,x\"y\"\n")}) {
    const auto table = ParseCsv(text);
    ASSERT_FALSE(table) << text;
    EXPECT_NE(table.Message().find("line 2"), std::string::npos) << table.Message();
  }
}

TEST(LeagueImport, RefusesSeasonsBefore1980AndMoreThanFour) {
  for (const int year : {1979}) {
    const ImportResult result = Import(
        Game("9/9/" + std::to_string(year), year, 1, "Miami Dolphins", "1", "0", "Buffalo Bills"),
        {year});
    EXPECT_FALSE(result.db);
    ASSERT_EQ(result.errors.size(), 1u) << year;
    EXPECT_NE(result.errors[0].text.find("season " + std::to_string(year)), std::string::npos);
    EXPECT_NE(result.errors[0].text.find("1980"), std::string::npos) << result.errors[0].text;
  }
  const struct {
    const char* text;
    ErrorKind kind;
    const char* words;
  } refused[] = {{"1987-1991", ErrorKind::kOutOfRange, "at most four seasons"},
                 {"1990-1989", ErrorKind::kOutOfRange, "runs backwards"},
                 {"1987,1987", ErrorKind::kMalformed, "named twice"},
                 {"87-", ErrorKind::kMalformed, "are not a year"}};
  for (const auto& c : refused) {
    const auto years = ParseSeasonList(c.text);
    ASSERT_FALSE(years) << c.text;
    EXPECT_EQ(years.GetError().kind, c.kind) << c.text;
    EXPECT_NE(years.Message().find(c.words), std::string::npos) << years.Message();
  }
  const auto years = ParseSeasonList("1990, 1987-1988");
  ASSERT_TRUE(years) << years.Message();
  EXPECT_EQ(*years, (std::vector<int>{1987, 1988, 1990}));
}

// A game stays in the week it is labelled; one dated in another week goes there only when
// neither club plays in that week, else it stays (both noted). A Monday game belongs to the
// week before, and a club without a game in a week of its season has a bye there, dated on
// that week's Sunday: the Sunday most of the week's games are played around.
TEST(LeagueImport, PlacesGamesInTheirWeeksAndMarksByes) {
  const std::string scores =
      Game("9/9/1990", 1990, 1, "Miami Dolphins", "20", "17", "New York Jets") +
      Game("9/10/1990", 1990, 1, "Buffalo Bills", "7", "10", "New England Patriots") +
      Game("9/16/1990", 1990, 2, "Miami Dolphins", "3", "0", "Buffalo Bills") +
      Game("9/23/1990", 1990, 3, "Buffalo Bills", "3", "0", "Miami Dolphins") +
      Game("9/23/1990", 1990, 3, "Chicago Bears", "3", "0", "Detroit Lions") +
      // Labelled week 3, dated in week 4, where neither club plays: moved there.
      Game("9/30/1990", 1990, 3, "New York Jets", "", "", "New England Patriots") +
      // Labelled week 3, dated in week 4, where the Jets now play: kept in week 3.
      Game("10/1/1990", 1990, 3, "Indianapolis Colts", "7", "3", "New York Jets") +
      // A playoff line is counted and skipped unread, whoever plays in it.
      "1/12/1991,1990,Wildcard,TRUE,Miami Dolphins,17,16,London Monarchs,,,,,,,,,\n";
  const ImportResult result = Import(scores, {1990});
  ASSERT_TRUE(result.Ok()) << Errors(result);
  const SeasonDatabase& db = *result.db;
  ASSERT_EQ(result.seasons.size(), 1u);
  const SeasonSummary& s = result.seasons[0];
  EXPECT_EQ(std::vector<int>({s.year, s.weeks, s.clubs, s.games, s.results, s.spreads, s.byes,
                              s.moved, s.playoffs}),
            std::vector<int>({1990, 4, 7, 7, 6, 0, 14, 1, 1}));
  EXPECT_EQ(s.dated, (std::vector<std::string>{
                         "week 3: 1 game dated in week 4 (line 7, New England Patriots at New York "
                         "Jets), moved there",
                         "week 3: 1 game dated in week 4 (line 8, New York Jets at Indianapolis "
                         "Colts), kept in week 3: a club of it plays in week 4"}));

  EXPECT_EQ(db.WeekCount(4), 4);
  const int jets = SlotNamed(db, 4, "N.Y. Jets");
  const int patriots = SlotNamed(db, 4, "New England");
  const int colts = SlotNamed(db, 4, "Indianapolis");
  const WeekEntry& monday = db.Entry(4, patriots, 1);
  EXPECT_EQ(std::vector<int>({monday.Month(), monday.Day(), monday.Away()}),
            std::vector<int>({9, 10, 1}));
  const WeekEntry& bye = db.Entry(4, jets, 2);
  EXPECT_TRUE(bye.IsBye());
  EXPECT_EQ(bye.Opponent(), 0);
  EXPECT_EQ(bye.Day(), 16);
  EXPECT_EQ(bye.Spread, kSpreadUnset);
  EXPECT_EQ(bye.PointsFor, kScoreUnset);
  EXPECT_EQ(db.Entry(4, patriots, 3).Day(), 23);  // a bye on week 3's Sunday
  EXPECT_TRUE(db.Entry(4, patriots, 3).IsBye());
  const WeekEntry& moved = db.Entry(4, jets, 4);
  EXPECT_EQ(moved.Opponent(), patriots);
  EXPECT_FALSE(moved.IsBye());
  const WeekEntry& kept = db.Entry(4, jets, 3);
  EXPECT_EQ(std::vector<int>({kept.Opponent(), kept.Month(), kept.Day(), kept.PointsFor}),
            std::vector<int>({colts, 10, 1, 3}));
  EXPECT_TRUE(db.Entry(4, colts, 4).IsBye());
  // The byes pass; the unplayed game of week 4 is the first open one.
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{4, 4}));
}

TEST(LeagueImport, FootballWeeksRunFromTuesdayToMonday) {
  const struct {
    GameDate date, sunday;
  } cases[] = {{{1990, 9, 4}, {1990, 9, 9}},     {{1990, 9, 10}, {1990, 9, 9}},
               {{1990, 9, 11}, {1990, 9, 16}},   {{1990, 9, 9}, {1990, 9, 9}},
               {{1990, 12, 31}, {1990, 12, 30}}, {{1991, 1, 1}, {1991, 1, 6}}};
  for (const auto& c : cases)
    EXPECT_EQ(SundayOfFootballWeek(c.date), c.sunday) << FormatDate(c.date);
  EXPECT_EQ(MonthCode(1990, {1991, 1, 6}), 13);
  EXPECT_EQ(MonthCode(1990, {1991, 4, 6}), 0);
}

// One slot for each club across the seasons: the clubs of the newest season first by display
// name, the clubs gone since after them; a renamed club keeps its slot with each season's name;
// a club absent from a season is reserved there; seasons not asked for hold the oldest
// season's list of clubs and no weeks.
TEST(LeagueImport, KeepsOneSlotPerClubAcrossSeasons) {
  const std::string scores =
      Game("9/6/1998", 1998, 1, "Miami Dolphins", "20", "17", "Tennessee Oilers") +
      Game("9/6/1998", 1998, 1, "Buffalo Bills", "20", "17", "New England Patriots") +
      Game("9/12/1999", 1999, 1, "Miami Dolphins", "20", "17", "Tennessee Titans") +
      Game("9/12/1999", 1999, 1, "Cleveland Browns", "20", "17", "New England Patriots");
  const ImportResult result = Import(scores, {1998, 1999});
  ASSERT_TRUE(result.Ok()) << Errors(result);
  const SeasonDatabase& db = *result.db;
  EXPECT_EQ(db.Year(3), 1998);
  EXPECT_EQ(db.Year(4), 1999);
  EXPECT_EQ(db.Year(2), 0);
  EXPECT_EQ(db.WeekCount(2), 0);
  // 1999: Cleveland, Miami, New England, Tennessee; then Buffalo, gone since.
  const std::vector<std::string> current = {"Cleveland", "Miami", "New England", "Tennessee"};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(DisplayName(db.Team(4, t)), current[t - 1]);
  EXPECT_EQ(db.TeamCount(4), 4);
  EXPECT_TRUE(db.Team(4, 5).IsNoTeam());
  EXPECT_EQ(db.TeamCount(3), 5);
  EXPECT_EQ(DisplayName(db.Team(3, 5)), "Buffalo");
  EXPECT_EQ(db.Team(3, 5).Division(), 1);
  EXPECT_EQ(db.Team(3, 4).Location.View(), "Tennessee");
  EXPECT_EQ(db.Team(3, 4).Nickname.View(), "Oilers");
  EXPECT_EQ(db.Team(4, 4).Nickname.View(), "Titans");
  EXPECT_EQ(db.Team(3, 4).Division(), 2);
  EXPECT_EQ(db.Entry(3, 2, 1).Opponent(), 4);  // Miami met the Oilers' slot in both seasons
  EXPECT_EQ(db.Entry(4, 2, 1).Opponent(), 4);
  // The Browns did not play in 1998: reserved there under their name, without games.
  EXPECT_TRUE(db.Team(3, 1).Reserved());
  EXPECT_EQ(DisplayName(db.Team(3, 1)), "Cleveland");
  EXPECT_EQ(db.Entry(3, 1, 1).Opponent(), 0);
  EXPECT_FALSE(db.Entry(3, 1, 1).IsBye());
  EXPECT_EQ(db.TeamCount(1), 5);
  EXPECT_EQ(DisplayName(db.Team(1, 5)), "Buffalo");
  EXPECT_EQ(db.Entry(1, 2, 1).GameWord(), kGameWordErased);
}

}  // namespace
}  // namespace pylonix::league
