// The league tool's import, export and update on the real seasons of the test data folder,
// checked against a second writer and against counts made straight from the CSV lines.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "analysis/evaluation.h"
#include "analysis/upcoming_scans.h"
#include "league/csv_table.h"
#include "league/league_export.h"
#include "league/league_fixture.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "schedule/schedule_check.h"
#include "season/display_name.h"
#include "season/statistics_file.h"
#include "season/week_games.h"
#include "season/week_queries.h"
#include "standings/team_tally.h"
#include "support/real_seasons.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace pylonix::league {
namespace {

// The raw lines of the scores extract and of the teams file, and both parsed.
class RealScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using pylonix::testing::TestDataFile;
    scores_text_ = pylonix::testing::ReadFileBytes(TestDataFile(pylonix::testing::kScoresFile));
    teams_text_ = pylonix::testing::ReadFileBytes(TestDataFile(pylonix::testing::kTeamsFile));
    ASSERT_FALSE(scores_text_.empty() || teams_text_.empty())
        << "no scores extract or teams file in " << pylonix::testing::TestDataFolder();
    auto scores_table = ParseCsv(scores_text_);
    ASSERT_TRUE(scores_table) << scores_table.Message();
    auto teams_table = ParseCsv(teams_text_);
    ASSERT_TRUE(teams_table) << teams_table.Message();
    scores_ = std::move(scores_table).Value();
    teams_ = std::move(teams_table).Value();
  }

  ImportResult ImportYears(const std::vector<int>& years) const {
    ImportResult result = ImportLeague(scores_, &teams_, {years});
    EXPECT_TRUE(result.Ok()) << FormatImportReport(result);
    return result;
  }

  // The lines of the file split at every comma (the extract quotes nothing), heading dropped.
  static std::vector<std::vector<std::string>> Split(const std::string& text) {
    return testing::SplitAtCommas(text);
  }

  std::string scores_text_, teams_text_;
  CsvTable scores_, teams_;
};

// The slot of a club shown by its full name in a season, 0 when none.
int SlotOfFullName(const SeasonDatabase& db, int season, const std::string& name) {
  for (int t = 1; t <= db.TeamCount(season); ++t)
    if (!db.Team(season, t).Reserved() && FullName(db.Team(season, t)) == name) return t;
  return 0;
}

// The test league of 1983-1986 is written by its own builder, from its own reading of the
// extract, with slots in the teams file's order: every entry agrees once the slots are mapped.
// That builder keeps no totals: the spare bytes agree on the bye mark, and the totals are
// checked against the CSV's own lines below.
TEST_F(RealScoresTest, AgreesWithASecondWriterOnEveryEntry) {
  const auto data = pylonix::testing::ReadTestRealData();
  ASSERT_TRUE(data) << "the 1983-1986 games do not read";
  std::string error;
  const pylonix::testing::RealSeasons other = pylonix::testing::BuildRealSeasons(*data, error);
  ASSERT_EQ(error, "");
  const ImportResult result = ImportYears({1983, 1984, 1985, 1986});
  const SeasonDatabase& db = *result.db;
  ASSERT_EQ(db.TeamCount(4), 28);
  std::map<int, int> their_slot;  // our slot -> theirs
  for (int t = 1; t <= 28; ++t) {
    their_slot[t] = other.SlotOfName(*data, FullName(db.Team(4, t)));
    ASSERT_NE(their_slot[t], 0) << FullName(db.Team(4, t));
  }
  int compared = 0;
  for (int s = 1; s <= 4; ++s) {
    ASSERT_EQ(db.Year(s), other.db.Year(s));
    ASSERT_EQ(db.WeekCount(s), other.db.WeekCount(s));
    for (int t = 1; t <= 28; ++t) {
      const TeamRecord& ours = db.Team(s, t);
      const TeamRecord& theirs = other.db.Team(s, their_slot[t]);
      EXPECT_EQ(ours.Location.View(), theirs.Location.View());
      EXPECT_EQ(ours.Nickname.View(), theirs.Nickname.View());
      EXPECT_EQ(ours.Division(), theirs.Division());
      for (int w = 1; w <= db.WeekCount(s); ++w, ++compared) {
        const WeekEntry& a = ours.Week(w);
        const WeekEntry& b = theirs.Week(w);
        ASSERT_NE(a.Opponent(), 0);
        EXPECT_EQ(their_slot[a.Opponent()], b.Opponent()) << s << " " << t << " " << w;
        EXPECT_EQ(std::vector<int>({a.Away(), a.Day(), a.Month(), a.Spread, a.PointsFor,
                                    a.PointsAgainst, a.spare & 1}),
                  std::vector<int>({b.Away(), b.Day(), b.Month(), b.Spread, b.PointsFor,
                                    b.PointsAgainst, b.spare}))
            << db.Year(s) << " " << FullName(ours) << " week " << w;
      }
    }
  }
  EXPECT_EQ(compared, 4 * 28 * 16);
}

// Seasons with byes and with games moved by their dates: every club's record, points, home and
// away records and its records against the spread as the standings count them agree with a
// count made from the CSV lines alone; every week without a game is a bye.
TEST_F(RealScoresTest, StandingsAgreeWithACountFromTheCsv) {
  const std::vector<int> years = {1998, 1999, 2000, 2001};
  const ImportResult result = ImportYears(years);
  const SeasonDatabase& db = *result.db;

  std::map<std::string, std::string> id_of;  // team name -> team_id
  for (const auto& row : Split(teams_text_)) id_of[row[0]] = row[2];
  struct Count {
    WinLossTie all, home, away, home_fav, away_fav, home_dog, away_dog;
    int scored = 0, allowed = 0, games = 0;
  };
  std::map<std::pair<int, std::string>, Count> counts;
  for (const auto& f : Split(scores_text_)) {
    const int year = std::stoi(f[1]);
    if (f[3] != "FALSE" || year < years.front() || year > years.back()) continue;
    const int home_score = std::stoi(f[5]), away_score = std::stoi(f[6]);
    std::string favourite = f[8] == "LVR" ? "OAK" : f[8];  // the file's later id of the Raiders
    const int half_points = f[9].empty() ? -1 : static_cast<int>(-2 * std::stod(f[9]));
    for (const bool at_home : {true, false}) {
      const std::string& name = at_home ? f[4] : f[7];
      Count& c = counts[{year, name}];
      const int pf = at_home ? home_score : away_score, pa = at_home ? away_score : home_score;
      const GameResult su = CompareScores(pf, pa);
      c.all.Count(su);
      (at_home ? c.home : c.away).Count(su);
      c.scored += pf;
      c.allowed += pa;
      ++c.games;
      if (half_points < 0) continue;
      // A pick'em is stored with the favourite bit on the home side.
      const bool gives = favourite == id_of[name] || (favourite == "PICK" && at_home);
      const GameResult ats = gives ? CompareScores(2 * pf, 2 * pa + half_points)
                                   : CompareScores(2 * pf + half_points, 2 * pa);
      if (at_home)
        (gives ? c.home_fav : c.home_dog).Count(ats);
      else
        (gives || half_points < 2 ? c.away_fav : c.away_dog).Count(ats);
    }
  }
  int clubs = 0;
  for (int s = 1; s <= 4; ++s) {
    const int year = years[s - 1];
    ASSERT_EQ(db.Year(s), year);
    for (const auto& [key, c] : counts) {
      if (key.first != year) continue;
      ++clubs;
      const int slot = SlotOfFullName(db, s, key.second);
      ASSERT_NE(slot, 0) << key.second << " " << year;
      const TeamTally tally = TallyTeam(db, s, slot, db.WeekCount(s));
      EXPECT_EQ(tally.OverallRecord, c.all) << key.second << " " << year;
      EXPECT_EQ(tally.HomeRecord, c.home) << key.second << " " << year;
      EXPECT_EQ(tally.AwayRecord, c.away) << key.second << " " << year;
      EXPECT_EQ(tally.HomeFavRecord, c.home_fav) << key.second << " " << year;
      EXPECT_EQ(tally.HomeDogRecord, c.home_dog) << key.second << " " << year;
      EXPECT_EQ(tally.AwayFavRecord, c.away_fav) << key.second << " " << year;
      EXPECT_EQ(tally.AwayDogRecord, c.away_dog) << key.second << " " << year;
      EXPECT_EQ(tally.Scored, c.scored);
      EXPECT_EQ(tally.Allowed, c.allowed);
      int games = 0, byes = 0;
      for (int w = 1; w <= db.WeekCount(s); ++w) {
        const WeekEntry& e = db.Entry(s, slot, w);
        games += e.Opponent() != 0;
        byes += e.IsBye();
        EXPECT_NE(e.Opponent() != 0, e.IsBye()) << key.second << " week " << w;
      }
      EXPECT_EQ(games, c.games);
      EXPECT_EQ(byes, db.WeekCount(s) - c.games);
    }
  }
  EXPECT_EQ(clubs, 30 + 31 + 31 + 31);
  // 2001 lost the week after 11 September: the scores file labels its weeks as played, each
  // on its own Sunday, so nothing is dated elsewhere and the season has 17 weeks.
  EXPECT_EQ(db.WeekCount(4), 17);
  EXPECT_EQ(result.seasons[3].moved, 0);
  EXPECT_TRUE(result.seasons[3].dated.empty());
  EXPECT_EQ(result.seasons[3].byes, 31 * 17 - 2 * 248);
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{4, 17}));
  EXPECT_EQ(FirstWeekWithoutSpread(db), (SeasonWeek{4, 17}));
}

// The bye rule on a real season: Kansas City 26-23 Denver of 16 December 2001 with the bye mark
// on both sides (among other bits of the spare byte) is still a game everywhere and is still
// checked, and Arizona's first bye given "at" and 30-10 by hand counts and lists nowhere:
// every record, every week's games and the first open weeks are those of the file as imported.
TEST_F(RealScoresTest, AMarkedGameAndAByeGivenScoresChangeNoReader) {
  const ImportResult result = ImportYears({1998, 1999, 2000, 2001});
  SeasonDatabase db = *result.db;
  const SeasonDatabase& imported = *result.db;
  const int chiefs = SlotOfFullName(db, 4, "Kansas City Chiefs");
  const int broncos = SlotOfFullName(db, 4, "Denver Broncos");
  const int cardinals = SlotOfFullName(db, 4, "Arizona Cardinals");
  const int weeks = db.WeekCount(4);
  int game_week = 0;
  int bye_week = 0;
  for (int w = weeks; w >= 1; --w) {
    const WeekEntry& e = db.Entry(4, chiefs, w);
    if (e.Opponent() == broncos && e.Month() == 12 && e.Day() == 16) game_week = w;
    if (db.Entry(4, cardinals, w).IsBye()) bye_week = w;
  }
  ASSERT_NE(game_week, 0);
  ASSERT_NE(bye_week, 0);
  db.Entry(4, chiefs, game_week).spare = 0x5B;
  db.Entry(4, broncos, game_week).spare = 0x01;
  WeekEntry& bye = db.Entry(4, cardinals, bye_week);
  bye.SetAway(true);
  bye.PointsFor = 30;
  bye.PointsAgainst = 10;

  EXPECT_EQ(TallyTeam(db, 4, cardinals, weeks).OverallRecord, (WinLossTie{7, 9, 0}));
  EXPECT_EQ(TallyTeam(db, 4, chiefs, weeks).OverallRecord, (WinLossTie{6, 10, 0}));
  for (int t = 1; t <= db.TeamCount(4); ++t) {
    EXPECT_EQ(TallyTeam(db, 4, t, weeks), TallyTeam(imported, 4, t, weeks)) << t;
    for (const GameSide side : {GameSide::kAway, GameSide::kHome}) {
      const TeamForm form = ComputeTeamForm(db, 4, weeks, t, side);
      const TeamForm before = ComputeTeamForm(imported, 4, weeks, t, side);
      EXPECT_EQ(form.overall, before.overall) << t;
      EXPECT_EQ(form.venue, before.venue) << t;
      EXPECT_EQ(form.against_spread, before.against_spread) << t;
    }
  }
  for (int w = 1; w <= weeks; ++w) {
    EXPECT_EQ(CollectWeekGames(db, 4, w).visitors, CollectWeekGames(imported, 4, w).visitors);
    EXPECT_EQ(UpcomingGameList(db, 4, w).visitors, UpcomingGameList(imported, 4, w).visitors);
  }
  EXPECT_EQ(FirstWeekWithoutResult(db), FirstWeekWithoutResult(imported));
  EXPECT_EQ(FirstWeekWithoutSpread(db), FirstWeekWithoutSpread(imported));

  EXPECT_TRUE(CheckSeasonSchedule(db, 4).failures.empty());
  db.Entry(4, broncos, game_week).SetDay(17);
  const ScheduleCheck check = CheckSeasonSchedule(db, 4);
  ASSERT_EQ(check.failures.size(), 2u);
  EXPECT_EQ(check.failures[0].week, game_week);
  EXPECT_EQ(check.failures[1].week, game_week);
}

// Franchise moves and renames keep a club's slot; the Browns of 1999 are the Browns of 1995,
// not the Ravens; a club that is gone by the newest season stands after the current ones.
TEST_F(RealScoresTest, ClubsKeepTheirSlotsThroughMovesAndRenames) {
  {
    const ImportResult result = ImportYears({1994, 1995, 1997, 1999});
    const SeasonDatabase& db = *result.db;
    const int rams = SlotOfFullName(db, 1, "Los Angeles Rams");
    EXPECT_EQ(SlotOfFullName(db, 2, "St. Louis Rams"), rams);
    EXPECT_EQ(SlotOfFullName(db, 4, "St. Louis Rams"), rams);
    const int raiders = SlotOfFullName(db, 1, "Los Angeles Raiders");
    EXPECT_EQ(SlotOfFullName(db, 2, "Oakland Raiders"), raiders);
    const int oilers = SlotOfFullName(db, 1, "Houston Oilers");
    EXPECT_EQ(SlotOfFullName(db, 3, "Tennessee Oilers"), oilers);
    EXPECT_EQ(SlotOfFullName(db, 4, "Tennessee Titans"), oilers);
    const int browns = SlotOfFullName(db, 2, "Cleveland Browns");
    const int ravens = SlotOfFullName(db, 3, "Baltimore Ravens");
    EXPECT_NE(browns, ravens);
    EXPECT_EQ(SlotOfFullName(db, 4, "Cleveland Browns"), browns);
    EXPECT_TRUE(db.Team(3, browns).Reserved());
    EXPECT_TRUE(db.Team(1, ravens).Reserved());
    EXPECT_TRUE(db.Team(2, ravens).Reserved());
    EXPECT_TRUE(db.Team(1, SlotOfFullName(db, 4, "Jacksonville Jaguars")).Reserved());
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(db.TeamCount(s), 31) << s;
    EXPECT_EQ(DisplayName(db.Team(4, 1)), "Arizona");  // current clubs by display name
  }
  {
    const ImportResult result = ImportYears({1993, 1994, 1995, 1996});
    const SeasonDatabase& db = *result.db;
    EXPECT_EQ(db.TeamCount(4), 30);
    EXPECT_TRUE(db.Team(4, 31).IsNoTeam());
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(db.TeamCount(s), 31);
      EXPECT_EQ(FullName(db.Team(s, 31)), "Cleveland Browns");
      EXPECT_EQ(db.Team(s, 31).Reserved(), false);
    }
    EXPECT_TRUE(db.Team(3, SlotOfFullName(db, 4, "Baltimore Ravens")).Reserved());
  }
}

// Every game of 1991-1994 keeps the CSV's total on both entries, but the two 1993 lines of
// "36.6", which come in without one; clearing bits 1..7 gives the file an import without the
// column writes; and the analysis counts over/under exactly as the CSV's lines do.
TEST_F(RealScoresTest, TotalsComeInOnEveryGameAndCountAsTheCsvDoes) {
  const std::vector<int> years = {1991, 1992, 1993, 1994};
  const ImportResult result = ImportYears(years);
  const SeasonDatabase& db = *result.db;
  std::vector<int> odd_lines;  // the CSV's lines of "36.6", the heading being line 1
  for (int line = 2; const auto& f : Split(scores_text_)) {
    if (f.size() > 10 && f[10] == "36.6") odd_lines.push_back(line);
    ++line;
  }
  ASSERT_EQ(odd_lines.size(), 2u);
  ASSERT_EQ(result.totals_left_out.size(), 2u);
  EXPECT_EQ(result.totals_left_out[0].line, odd_lines[0]);
  EXPECT_EQ(result.totals_left_out[1].line, odd_lines[1]);
  EXPECT_NE(
      FormatImportReport(result).find("Totals left out:\n  line " + std::to_string(odd_lines[0]) +
                                      ": Tampa Bay Buccaneers at Minnesota Vikings: total "
                                      "\"36.6\" is not in whole or half points from 20 to "
                                      "82.5\n"),
      std::string::npos)
      << FormatImportReport(result);

  WinLossTie counted;  // over, under, push from the CSV, at home
  int totals = 0;
  for (const auto& f : Split(scores_text_)) {
    const int year = std::stoi(f[1]);
    if (f[3] != "FALSE" || year < years.front() || year > years.back()) continue;
    const int s = year - years.front() + 1;
    const int home = SlotOfFullName(db, s, f[4]), away = SlotOfFullName(db, s, f[7]);
    ASSERT_TRUE(home && away) << f[4] << " " << f[7];
    int week = 0;
    for (int w = 1; w <= db.WeekCount(s) && week == 0; ++w)
      if (db.Entry(s, home, w).Opponent() == away && !db.Entry(s, home, w).Away()) week = w;
    ASSERT_NE(week, 0) << f[7] << " at " << f[4] << " " << year;
    const int code = GameTotal(db, s, home, week);
    EXPECT_EQ(db.Entry(s, home, week).TotalCode(), db.Entry(s, away, week).TotalCode());
    if (f[10] == "36.6") {
      EXPECT_EQ(code, kTotalNone);
      continue;
    }
    const double total = std::stod(f[10]);
    ASSERT_EQ(code, TotalCodeOf(static_cast<int>(2 * total))) << f[7] << " at " << f[4];
    ++totals;
    const int points = std::stoi(f[5]) + std::stoi(f[6]);
    counted.Count(CompareScores(2 * points, static_cast<int>(2 * total)));
  }
  int reported = 0;
  for (const SeasonSummary& season : result.seasons) reported += season.totals;
  EXPECT_EQ(reported, totals);
  EXPECT_GT(totals, 4 * 220);

  AnalysisQuery query;
  query.Clear();
  query(kTeamBlock, kAllTeams) = 1;
  query(kTeamBlock, kHomeOnly) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  query(kTimeBlock, kEveryYear) = 1;
  AnalysisRecords records;
  ForEachMatch(query, db, [&](const MatchedGame& game) {
    records.Count(db, game);
    return true;
  });
  EXPECT_EQ(records.over_under, counted);
  EXPECT_GT(counted.won, 100);
  EXPECT_GT(counted.lost, 100);
  EXPECT_GT(counted.tied, 0);

  // The same seasons from the CSV without its total column: the file of an import that knew
  // nothing of totals, equal to this one with bits 1..7 cleared.
  CsvTable without = ParseCsv(scores_text_).Value();
  const std::size_t column = *without.Column("over_under_line");
  without.heading.erase(without.heading.begin() + static_cast<std::ptrdiff_t>(column));
  for (CsvRow& row : without.rows)
    row.fields.erase(row.fields.begin() + static_cast<std::ptrdiff_t>(column));
  const ImportResult plain = ImportLeague(without, &teams_, {years});
  ASSERT_TRUE(plain.Ok());
  SeasonDatabase cleared = db;
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) cleared.Entry(s, t, w).SetTotalCode(kTotalNone);
  EXPECT_TRUE(DatabaseImage(cleared) == DatabaseImage(*plain.db));
  EXPECT_FALSE(DatabaseImage(cleared) == DatabaseImage(db));
  for (const SeasonSummary& season : plain.seasons) EXPECT_EQ(season.totals, 0);
  EXPECT_TRUE(plain.totals_left_out.empty());
}

// The export names every game once, and importing it gives back the same file byte for byte.
TEST_F(RealScoresTest, ExportAndImportAgainGiveTheSameFile) {
  const std::vector<int> years = {1995, 1996, 1999, 2001};
  const ImportResult first = ImportYears(years);
  const std::string exported = ExportLeague(*first.db).csv;
  const auto table = ParseCsv(exported);
  ASSERT_TRUE(table) << table.Message();
  int games = 0;
  for (const SeasonSummary& s : first.seasons) games += s.games;
  EXPECT_EQ(static_cast<int>(table->rows.size()), games);
  const ImportResult again = ImportLeague(*table, &teams_, {years});
  ASSERT_TRUE(again.Ok()) << FormatImportReport(again);
  EXPECT_TRUE(DatabaseImage(*first.db) == DatabaseImage(*again.db));
  for (const SeasonSummary& s : again.seasons)  // the export writes the weeks games were placed in
    EXPECT_TRUE(s.dated.empty()) << s.year;
}

// A season imported before its last weeks were played opens on the first unplayed week, byes
// passed; the weekly update then fills in every result and spread, and gives the same file as
// importing the whole season at once.
TEST_F(RealScoresTest, UpdateFillsInTheWeeksPlayedSince) {
  std::string early = scores_text_.substr(0, scores_text_.find('\n') + 1);
  for (const auto& f : Split(scores_text_)) {
    if (f[1] != "1999" || f[3] != "FALSE") continue;
    std::vector<std::string> row = f;
    if (std::stoi(f[2]) >= 10) row[5] = row[6] = row[8] = row[9] = row[10] = "";
    for (std::size_t i = 0; i < row.size(); ++i) early += (i ? "," : "") + row[i];
    early += "\n";
  }
  ImportResult result = ImportLeague(ParseCsv(early).Value(), &teams_, {{1999}});
  ASSERT_TRUE(result.Ok()) << FormatImportReport(result);
  SeasonDatabase& db = *result.db;
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{4, 10}));
  EXPECT_EQ(FirstWeekWithoutSpread(db), (SeasonWeek{4, 10}));
  const auto schedule_before = DatabaseImage(db);

  const UpdateResult update = UpdateLeague(db, scores_, &teams_, {});
  ASSERT_TRUE(update.Ok());
  EXPECT_GT(update.results_filled, 100);
  EXPECT_EQ(update.results_filled, update.spreads_filled);
  EXPECT_EQ(update.totals_filled, update.spreads_filled);
  EXPECT_TRUE(update.conflicts.empty());
  EXPECT_TRUE(update.missing.empty());
  EXPECT_EQ(update.playoffs, 11);
  EXPECT_TRUE(DatabaseImage(db) == DatabaseImage(*ImportYears({1999}).db));
  EXPECT_EQ(FirstWeekWithoutResult(db), (SeasonWeek{4, 17}));
  EXPECT_FALSE(schedule_before == DatabaseImage(db));
}

// The import's filter has the reader parse no more than the columns the import reads: both
// files, each line given two columns more after its own as the published files have (a quoted
// one on some lines), import through it what the whole table gives, and the columns after are
// left empty on the lines without quotes.
TEST(ImportFilter, ReadsWhatTheImportReadsOfBothFiles) {
  struct FileCase {
    std::filesystem::path path;
    std::vector<int> years;
  };
  const FileCase cases[] = {
      {pylonix::testing::TestDataFile(pylonix::testing::kScoresFile), {1983, 1984, 1985, 1986}},
      {std::filesystem::path(PYLONIX_TEST_DATA) / "nflverse" / "games-1999-2000-2022.csv",
       {1999, 2000, 2022}},
  };
  pylonix::testing::TempFolder folder;
  for (const FileCase& file : cases) {
    const std::string text = pylonix::testing::ReadFileBytes(file.path);
    ASSERT_FALSE(text.empty()) << "no " << file.path;
    std::istringstream lines(text);
    std::string wider;
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n)
      wider += line +
               (n == 0       ? ",stadium,weather_detail"
                : n % 3 == 0 ? ",\"Big, Old Stadium\",rain"
                             : ",Field,") +
               "\n";
    folder.Write("wider.csv", wider);
    const CsvFilter filter = ImportFilter(file.years);
    const auto read = ReadCsvFile(folder / "wider.csv", &filter);
    const auto whole = ParseCsv(wider);
    ASSERT_TRUE(read && whole) << file.path;
    const ImportResult through_filter = ImportLeague(*read, nullptr, {file.years});
    const ImportResult from_whole = ImportLeague(*whole, nullptr, {file.years});
    ASSERT_TRUE(through_filter.Ok() && from_whole.Ok()) << FormatImportReport(from_whole);
    EXPECT_EQ(FormatImportReport(through_filter), FormatImportReport(from_whole)) << file.path;
    EXPECT_TRUE(DatabaseImage(*through_filter.db) == DatabaseImage(*from_whole.db)) << file.path;
    const std::size_t stadium = *read->Column("stadium");
    ASSERT_GT(read->rows.size(), 3u);
    EXPECT_EQ(read->rows[0].fields.size(), read->heading.size()) << file.path;
    EXPECT_EQ(read->rows[0].fields[stadium], "") << file.path;                  // line 2
    EXPECT_EQ(read->rows[2].fields[stadium], "Big, Old Stadium") << file.path;  // line 4
  }
}

}  // namespace
}  // namespace pylonix::league
