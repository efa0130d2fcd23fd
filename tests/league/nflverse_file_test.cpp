// The nflverse schedule file read beside the scores file: its lines checked as the scores file's
// are, and its real seasons of 1999, 2000 and 2022 (tests/data/nflverse/) imported to the same
// entries as the scores file's wherever the two files agree on a game.
#include "league/nflverse_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "league/club_names.h"
#include "league/games_file.h"
#include "league/league_export.h"
#include "league/league_fixture.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "season/display_name.h"
#include "season/statistics_file.h"
#include "support/spread_bytes.h"
#include "support/temp_folder.h"

namespace pylonix::league {
namespace {

using pylonix::testing::Dog;
using pylonix::testing::Fav;

// The heading of the published file, 46 columns: the tool finds the ones it reads wherever
// they stand.
const std::string kHeading =
    "game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,"
    "home_score,location,result,total,overtime,old_game_id,gsis,nfl_detail_id,pfr,pff,espn,ftn,"
    "away_rest,home_rest,away_moneyline,home_moneyline,spread_line,away_spread_odds,"
    "home_spread_odds,total_line,under_odds,over_odds,div_game,roof,surface,temp,wind,away_qb_id,"
    "home_qb_id,away_qb_name,home_qb_name,away_coach,home_coach,referee,stadium_id,stadium\n";

// One line of the published file; `total` and `result` are outcomes, not lines, and hold
// numbers the reader must not take for the closing total or the spread.
std::string Line(const std::string& season, const std::string& type, const std::string& week,
                 const std::string& day, const std::string& away, const std::string& away_score,
                 const std::string& home, const std::string& home_score,
                 const std::string& spread = "", const std::string& total = "",
                 const std::string& location = "Home") {
  return "x," + season + "," + type + "," + week + "," + day + ",Sunday,13:00," + away + "," +
         away_score + "," + home + "," + home_score + "," + location + ",3,99,0,,,,,,,,7,7,,," +
         spread + ",,," + total + ",,,0,dome,grass,,,,,,,,,,,\n";
}

ImportResult ImportLines(const std::string& lines, std::vector<int> years = {2022}) {
  return ImportLeague(testing::Parse(kHeading + lines), nullptr, {std::move(years)});
}

int Slot(const SeasonDatabase& db, const std::string& display_name) {
  for (int t = 1; t <= db.TeamCount(4); ++t)
    if (DisplayName(db.Team(4, t)) == display_name) return t;
  return 0;
}

// The home side's line in either sign, a pick'em, none, and a neutral site: the same entries
// as the scores file's lines of the same games.
TEST(NflverseFile, ReadsTheHomeSidesLineAsTheScoresFileReadsTheFavourites) {
  const struct {
    const char* what;
    std::string nflverse;
    std::string scores;  // the same game in the scores file
    std::uint8_t visitor_spread;
  } cases[] = {
      {"home favourite by 3 and a half",
       Line("2022", "REG", "1", "2022-09-11", "NYJ", "9", "BAL", "24", "3.5", "44"),
       testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "24", "9", "New York Jets", "BAL",
                     "-3.5", "44"),
       Dog(3, true)},
      {"visitor favourite by 7",
       Line("2022", "REG", "1", "2022-09-11", "NYJ", "9", "BAL", "24", "-7", "41.5"),
       testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "24", "9", "New York Jets", "NYJ",
                     "-7", "41.5"),
       Fav(7)},
      {"a pick'em", Line("2022", "REG", "1", "2022-09-11", "NYJ", "9", "BAL", "24", "0"),
       testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "24", "9", "New York Jets", "PICK",
                     "0"),
       Dog(0)},
      {"no line, not played yet", Line("2022", "REG", "1", "2022-09-11", "NYJ", "", "BAL", ""),
       testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "", "", "New York Jets"),
       kSpreadUnset},
      {"a neutral site keeps the listed home team",
       Line("2022", "REG", "1", "2022-09-11", "NYJ", "9", "BAL", "24", "-2.5", "", "Neutral"),
       testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "24", "9", "New York Jets", "NYJ",
                     "-2.5"),
       Fav(2, true)},
  };
  for (const auto& c : cases) {
    const ImportResult nflverse = ImportLines(c.nflverse);
    const ImportResult scores = testing::Import(c.scores, {2022}, "");
    ASSERT_TRUE(nflverse.Ok() && scores.Ok()) << c.what << "\n" << testing::Errors(nflverse);
    EXPECT_TRUE(DatabaseImage(*nflverse.db) == DatabaseImage(*scores.db)) << c.what;
    const SeasonDatabase& db = *nflverse.db;
    EXPECT_EQ(db.Entry(4, Slot(db, "N.Y. Jets"), 1).Spread, c.visitor_spread) << c.what;
    EXPECT_TRUE(db.Entry(4, Slot(db, "N.Y. Jets"), 1).Away()) << c.what;
  }
}

// Every rule of the scores file's lines holds: a bad line is named with its reason, and a
// playoff game is counted and skipped unread.
TEST(NflverseFile, RefusesBadLinesWithTheLineAndReason) {
  const std::string good = Line("2022", "REG", "1", "2022-09-11", "NYJ", "9", "BAL", "24", "-7");
  const struct {
    const char* what;
    std::string line;
    const char* reason;
  } cases[] = {
      {"a missing team", Line("2022", "REG", "2", "2022-09-18", "", "9", "BAL", "24"),
       "no away (away_team is empty)"},
      {"a club by another season's abbreviation",
       Line("2022", "REG", "2", "2022-09-18", "OAK", "9", "BAL", "24"),
       "unknown team \"OAK\": no club of 2022 has that abbreviation (Las Vegas Raiders is LV in "
       "2022)"},
      {"an abbreviation no club has",
       Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "XYZ", "24"),
       "unknown team \"XYZ\": no club of 2022 has that abbreviation"},
      {"a spread that is not a number",
       Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", "24", "-3x"),
       "spread \"-3x\" is not a number"},
      {"a spread of a quarter point",
       Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", "24", "2.25"),
       "spread 2.25 is not in whole or half points"},
      {"a spread the byte cannot hold",
       Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", "24", "-51"),
       "spread -51 is more than the 50 and a half points it can hold"},
      {"a date outside its season", Line("2022", "REG", "2", "2023-06-18", "NYJ", "9", "BAL", "24"),
       "date 6/18/2023 lies outside the season 2022"},
      {"a day that is no date", Line("2022", "REG", "2", "2022-09-31", "NYJ", "9", "BAL", "24"),
       "gameday \"2022-09-31\" is not a date (year-month-day)"},
      {"a game type of no season", Line("2022", "PRE", "2", "2022-08-18", "NYJ", "9", "BAL", "24"),
       "game_type \"PRE\" is none of REG, WC, DIV, CON and SB"},
      {"one score without the other", Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", ""),
       "one score without the other"},
      {"a score above 99", Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", "100"),
       "score 100 is more than the 99 a score can hold"},
      {"a site of no kind",
       Line("2022", "REG", "2", "2022-09-18", "NYJ", "9", "BAL", "24", "", "", "Away"),
       "location \"Away\" is neither Home nor Neutral"},
      {"a club against itself", Line("2022", "REG", "2", "2022-09-18", "BAL", "9", "BAL", "24"),
       "Baltimore Ravens plays itself"},
      {"a week that is no number",
       Line("2022", "REG", "two", "2022-09-18", "NYJ", "9", "BAL", "24"),
       "week \"two\" is not a week number"},
  };
  for (const auto& c : cases) {
    const ImportResult result = ImportLines(good + c.line);
    EXPECT_FALSE(result.db) << c.what;
    ASSERT_EQ(result.errors.size(), 1u) << c.what << "\n" << testing::Errors(result);
    EXPECT_EQ(result.errors[0].line, 3) << c.what;
    EXPECT_EQ(result.errors[0].text, c.reason) << c.what;
  }
  const ImportResult playoffs =
      ImportLines(good + Line("2022", "WC", "19", "2023-01-14", "NYJ", "9", "BAL", "24") +
                  Line("2022", "SB", "22", "2023-02-12", "NYJ", "", "XYZ", "") +
                  Line("2021", "REG", "1", "2021-09-12", "NYJ", "9", "BAL", "24"));
  ASSERT_TRUE(playoffs.Ok()) << testing::Errors(playoffs);
  EXPECT_EQ(playoffs.seasons[0].playoffs, 2);
  EXPECT_EQ(playoffs.seasons[0].games, 1);
  EXPECT_EQ(playoffs.other_seasons, 1);
  const ImportResult without_total =
      ImportLeague(testing::Parse("season,game_type,week,gameday,away_team,away_score,home_team,"
                                  "home_score,spread_line,location\n2022,REG,1,2022-09-11,NYJ,9,"
                                  "BAL,24,,Home\n"),
                   nullptr, {{2022}});
  ASSERT_EQ(without_total.errors.size(), 1u);
  EXPECT_EQ(without_total.errors[0].text, "the nflverse schedule file has no column total_line");
}

// The import and the update name the file they read as what it is.
TEST(NflverseFile, TheReportsNameTheNflverseFile) {
  const ImportResult playoffs_only =
      ImportLines(Line("2022", "WC", "19", "2023-01-14", "NYJ", "9", "BAL", "24"));
  ASSERT_EQ(playoffs_only.errors.size(), 1u) << testing::Errors(playoffs_only);
  EXPECT_EQ(playoffs_only.errors[0].text, "the nflverse file has no regular-season game of 2022");

  ImportResult imported = testing::Import(
      testing::Game("9/11/2022", 2022, 1, "Baltimore Ravens", "24", "9", "New York Jets"), {2022},
      "");
  ASSERT_TRUE(imported.Ok()) << testing::Errors(imported);
  const UpdateResult update = UpdateLeague(
      *imported.db,
      testing::Parse(kHeading + Line("2022", "REG", "1", "2022-09-11", "NYJ", "10", "BAL", "24")),
      nullptr, {});
  ASSERT_EQ(update.conflicts.size(), 1u) << FormatUpdateReport(update, {});
  EXPECT_EQ(update.conflicts[0].text,
            "2022 week 1 New York Jets at Baltimore Ravens: result 9-24 in the file, 10-24 in the "
            "nflverse file: kept");
}

// The two public files of the same seasons: each regular-season game paired by its date and
// scores, each club's abbreviation taken from those pairs alone.
class BothFiles : public ::testing::Test {
 protected:
  static std::string Read(const char* name) {
    const auto path = std::filesystem::path(PYLONIX_TEST_DATA) / "nflverse" / name;
    const std::string text = pylonix::testing::ReadFileBytes(path);
    EXPECT_FALSE(text.empty()) << "no fixture " << path;
    return text;
  }
  // The file's lines split at every comma (neither file quotes a field), heading dropped.
  static std::vector<std::vector<std::string>> Split(const std::string& text) {
    return testing::SplitAtCommas(text);
  }

  void SetUp() override {
    scores_text_ = Read("spreadspoke-1999-2000-2022.csv");
    nflverse_text_ = Read("games-1999-2000-2022.csv");
    ASSERT_FALSE(scores_text_.empty() || nflverse_text_.empty());
    // Scores file: schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,
    // score_home,score_away,team_away,team_favorite_id,spread_favorite,over_under_line.
    // nflverse file: season,game_type,week,gameday,away_team,away_score,home_team,home_score,
    // location,spread_line,total_line.
    std::map<std::string, std::vector<std::vector<std::string>>> by_day;  // "date away-home"
    for (const auto& f : Split(scores_text_)) {
      if (f[3] != "FALSE") continue;
      const auto slash1 = f[0].find('/'), slash2 = f[0].rfind('/');
      const int month = std::stoi(f[0].substr(0, slash1));
      const int day = std::stoi(f[0].substr(slash1 + 1, slash2 - slash1 - 1));
      char iso[16];
      std::snprintf(iso, sizeof iso, "%s-%02d-%02d", f[0].substr(slash2 + 1).c_str(), month, day);
      by_day[std::string(iso) + " " + f[6] + "-" + f[5]].push_back(f);
    }
    // A game whose day and scores no other game has names its two clubs; those names then
    // settle the games that share their day and scores with another.
    std::vector<std::vector<std::string>> shared;
    for (const auto& n : Split(nflverse_text_)) {
      if (n[1] != "REG") continue;
      const auto& candidates = by_day[n[3] + " " + n[5] + "-" + n[7]];
      if (candidates.size() != 1) {
        shared.push_back(n);
        continue;
      }
      names_[{n[0], n[4]}] = candidates[0][7];
      names_[{n[0], n[6]}] = candidates[0][4];
      games_.push_back({candidates[0], n});
    }
    for (const auto& n : shared)
      for (const auto& f : by_day[n[3] + " " + n[5] + "-" + n[7]])
        if (names_[{n[0], n[4]}] == f[7] && names_[{n[0], n[6]}] == f[4]) games_.push_back({f, n});
  }

  // The scores file's favourite as the home side's line, in half points; nullopt for none.
  std::optional<int> ScoresHomeLine(const std::vector<std::string>& f,
                                    const std::vector<std::string>& n) const {
    if (f[8].empty()) return std::nullopt;
    const int halves = static_cast<int>(std::lround(-2 * std::stod(f[9])));
    if (f[8] == "PICK") return 0;
    // The id is the home club's where it is one of its ids in either file.
    static const std::set<std::set<std::string>> kSameClub = {
        {"LVR", "OAK", "LV"}, {"LAR", "STL", "LA"}, {"LAC", "SD"}};
    const auto same = [](const std::string& a, const std::string& b) {
      if (a == b) return true;
      for (const auto& ids : kSameClub)
        if (ids.contains(a) && ids.contains(b)) return true;
      return false;
    };
    return same(f[8], n[6]) ? halves : same(f[8], n[4]) ? -halves : std::optional<int>();
  }

  std::string scores_text_, nflverse_text_;
  std::map<std::pair<std::string, std::string>, std::string> names_;  // (season, abbr) -> name
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> games_;
};

int SlotOfFullName(const SeasonDatabase& db, int season, const std::string& name) {
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (!db.Team(season, t).Reserved() && FullName(db.Team(season, t)) == name) return t;
  return 0;
}

// Where the two files agree on a game its entries are the same in both statistics files;
// where they differ only the spread and the total differ. Taking those from the scores file's
// import into the nflverse file's gives the scores file's import byte for byte: the weeks,
// dates, byes, clubs and slots are the same throughout.
TEST_F(BothFiles, TheNflverseImportHasTheScoresImportsEntriesWhereTheFilesAgree) {
  ASSERT_EQ(games_.size(), 248u + 248u + 271u);
  const std::vector<int> years = {1999, 2000, 2022};
  const ImportResult from_scores = ImportLeague(ParseCsv(scores_text_).Value(), nullptr, {years});
  const ImportResult from_nflverse =
      ImportLeague(ParseCsv(nflverse_text_).Value(), nullptr, {years});
  ASSERT_TRUE(from_scores.Ok() && from_nflverse.Ok()) << testing::Errors(from_nflverse);
  const SeasonDatabase& a = *from_scores.db;
  SeasonDatabase b = *from_nflverse.db;
  int agree = 0, spreads_differ = 0, totals_differ = 0;
  for (const auto& [f, n] : games_) {
    const int season = std::stoi(n[0]) == 2022 ? 4 : std::stoi(n[0]) == 2000 ? 3 : 2;
    const int visitor = SlotOfFullName(a, season, f[7]), home = SlotOfFullName(a, season, f[4]);
    ASSERT_TRUE(visitor && home) << f[7] << " at " << f[4];
    int week = 0;
    for (int w = 1; w <= a.WeekCount(season) && week == 0; ++w)
      if (a.Entry(season, visitor, w).Opponent() == home && a.Entry(season, visitor, w).Away())
        week = w;
    ASSERT_NE(week, 0) << f[7] << " at " << f[4];
    const std::optional<int> scores_line = ScoresHomeLine(f, n);
    const std::optional<int> nflverse_line =
        n[9].empty() ? std::nullopt
                     : std::optional<int>(static_cast<int>(std::lround(2 * std::stod(n[9]))));
    const bool same_spread = scores_line == nflverse_line;
    const bool same_total =
        f[10].empty() ? n[10].empty() : !n[10].empty() && std::stod(f[10]) == std::stod(n[10]);
    for (const int slot : {visitor, home}) {
      WeekEntry& ours = b.Entry(season, slot, week);
      const WeekEntry& theirs = a.Entry(season, slot, week);
      if (same_spread && same_total) {
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << f[7] << " at " << f[4];
        continue;
      }
      EXPECT_EQ(ours.Spread == theirs.Spread, same_spread) << f[7] << " at " << f[4];
      EXPECT_EQ(ours.TotalCode() == theirs.TotalCode(), same_total) << f[7] << " at " << f[4];
      ours.Spread = theirs.Spread;
      ours.SetTotalCode(theirs.TotalCode());
    }
    agree += same_spread && same_total;
    spreads_differ += !same_spread;
    totals_differ += !same_total;
  }
  EXPECT_TRUE(DatabaseImage(a) == DatabaseImage(b));
  EXPECT_GT(agree, 400);
  EXPECT_GT(spreads_differ, 50);  // 2022 above all
  EXPECT_GT(totals_differ, 50);

  // The update of the nflverse file's import from the scores file lists every difference as a
  // conflict and changes nothing without --overwrite; with it the file becomes the scores
  // file's import.
  SeasonDatabase updated = *from_nflverse.db;
  const UpdateResult kept =
      UpdateLeague(updated, ParseCsv(scores_text_).Value(), nullptr, UpdateOptions{});
  ASSERT_TRUE(kept.Ok());
  EXPECT_FALSE(kept.Changed());
  EXPECT_EQ(static_cast<int>(kept.conflicts.size()), spreads_differ + totals_differ);
  const UpdateResult replaced = UpdateLeague(updated, ParseCsv(scores_text_).Value(), nullptr,
                                             UpdateOptions{.overwrite = true});
  EXPECT_EQ(replaced.spreads_replaced, spreads_differ);
  EXPECT_EQ(replaced.totals_replaced, totals_differ);
  EXPECT_TRUE(DatabaseImage(updated) == DatabaseImage(a));
  // The export writes the scores file's format, whichever file the games came from.
  EXPECT_TRUE(ExportLeague(*from_nflverse.db).csv.starts_with(kScoresHeading));
}

// The weekly round from the nflverse file: 2022 imported before week 10 was played, then
// updated from the whole file, gives the file an import of the whole file gives.
TEST_F(BothFiles, AnUpdateFromTheNflverseFileFillsInTheWeeksPlayedSince) {
  std::string early =
      "season,game_type,week,gameday,away_team,away_score,home_team,home_score,"
      "location,spread_line,total_line\n";
  for (const auto& n : Split(nflverse_text_)) {
    if (n[0] != "2022") continue;
    std::vector<std::string> row = n;
    if (n[1] == "REG" && std::stoi(n[2]) >= 10) row[5] = row[7] = row[9] = row[10] = "";
    for (std::size_t i = 0; i < row.size(); ++i) early += (i ? "," : "") + row[i];
    early += "\n";
  }
  int played_since = 0;
  for (const auto& n : Split(nflverse_text_))
    played_since += n[0] == "2022" && n[1] == "REG" && std::stoi(n[2]) >= 10;
  ImportResult partial = ImportLeague(ParseCsv(early).Value(), nullptr, {{2022}});
  ASSERT_TRUE(partial.Ok()) << testing::Errors(partial);
  const UpdateResult update =
      UpdateLeague(*partial.db, ParseCsv(nflverse_text_).Value(), nullptr, UpdateOptions{});
  ASSERT_TRUE(update.Ok());
  EXPECT_EQ(update.results_filled, played_since);
  EXPECT_EQ(update.spreads_filled, played_since);
  EXPECT_EQ(update.totals_filled, played_since);
  EXPECT_TRUE(update.conflicts.empty());
  const ImportResult whole = ImportLeague(ParseCsv(nflverse_text_).Value(), nullptr, {{2022}});
  EXPECT_TRUE(DatabaseImage(*partial.db) == DatabaseImage(*whole.db));
  EXPECT_NE(FormatUpdateReport(update, {}).find("13 playoff games skipped"), std::string::npos);
}

}  // namespace
}  // namespace pylonix::league
