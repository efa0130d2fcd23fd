// pylonix-league analyze on four real seasons, 1999-2002 (the last three of the six divisions and
// the first of the eight): over their statistics file against the program's own printed report
// of the same query, line by line; and over the scores file they were imported from against the
// statistics file, season by season.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_run.h"
#include "league/csv_table.h"
#include "league/league_analyze.h"
#include "league/league_file.h"
#include "league/league_import.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace pylonix::league {
namespace {

const std::filesystem::path kScores =
    std::filesystem::path(PYLONIX_TEST_DATA) / "analyze" / "scores-1999-2002.csv";

std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t stop = text.find(end, at);
    lines.push_back(text.substr(at, stop - at));
    if (stop == std::string::npos) break;
    at = stop + end.size();
  }
  return lines;
}

std::string Trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// One query in the program's items and as the command line gives it.
struct QueryCase {
  const char* what;
  std::function<void(AnalysisQuery&)> query;
  std::function<void(AnalyzeOptions&)> options;
  bool counts_fit = true;  // every count within the report's three-digit cells
};

class LeagueAnalyzeReal : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto table = ReadCsvFile(kScores);
    ASSERT_TRUE(table) << table.Message() << " (the fixture of these tests)";
    ImportResult imported = ImportLeague(*table, nullptr, {{1999, 2000, 2001, 2002}});
    ASSERT_TRUE(imported.Ok());
    db_ = std::move(imported.db);
    file_ = (folder_ / "pyldata.dat").string();
    ASSERT_EQ(WriteLeagueFile(file_, *db_, ExistingFile::kKeep).status, WriteOutcome::kWritten);
  }

  // The slot of season 4's club of that nickname, as the program's team list numbers it.
  int Slot(std::string_view nickname) const {
    for (int t = 1; t <= db_->TeamCount(4); ++t)
      if (db_->Team(4, t).Nickname.View() == nickname) return t;
    ADD_FAILURE() << "no " << nickname;
    return 0;
  }

  // The program's printed report of the query: its lines after the header's rule, without the
  // trailing blanks, the half sign in UTF-8.
  std::vector<std::string> ProgramReport(const AnalysisQuery& query) const {
    pylonix::testing::ScriptedPlatform platform;
    Console con(platform);
    con.ClearScreen();
    EXPECT_FALSE(RunAnalysis(con, *db_, query, ReportMode::kPrinted));
    std::vector<std::string> lines;
    bool after_rule = false;
    for (std::string line : Lines(platform.printed, "\r\n")) {
      if (!after_rule) {
        after_rule = line == std::string(77, '-') + "   ";
        continue;
      }
      std::string shown;
      for (const char c : Trimmed(line))
        shown += static_cast<unsigned char>(c) == 171 ? std::string("\xC2\xBD") : std::string(1, c);
      lines.push_back(shown);
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last line end
    return lines;
  }

  // analyze's lines after its header.
  static std::vector<std::string> Analyzed(const AnalyzeOptions& options) {
    const AnalyzeOutcome outcome = Analyze(options, TextStyle{true});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::string out = outcome.Out();
    const std::size_t body = out.find("\n\n");
    if (body == std::string::npos) return {};
    std::vector<std::string> lines = Lines(out.substr(body + 2), "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  AnalyzeOptions Options(const QueryCase& c, const std::string& source) const {
    AnalyzeOptions options;
    options.sources = {source};
    c.options(options);
    return options;
  }

  std::vector<QueryCase> Cases() const {
    const int titans = Slot("Titans");
    const int packers = Slot("Packers");
    const int raiders = Slot("Raiders");
    return {
        {"one club in every season",
         [=](AnalysisQuery& q) {
           q(kTeamBlock, kTeamNo) = static_cast<std::int16_t>(titans);
           q(kOpponentBlock, kAllTeams) = 1;
           q(kTimeBlock, kEveryYear) = 1;
         },
         [](AnalyzeOptions& o) { o.team.team = "Titans"; }},
        {"a division across the realignment, at home, underdogs by 3 or more",
         [](AnalysisQuery& q) {
           q(kTeamBlock, kDivisionNo) = 1;
           q(kTeamBlock, kHomeOnly) = 1;
           q(kTeamBlock, kDogMoreThan) = 3;
           q(kOpponentBlock, kAllTeams) = 1;
         },
         [](AnalyzeOptions& o) {
           o.team.division = "AFC East";
           o.team.home = true;
           o.team.dog_more_than = "3";
         }},
        {"the NFC against the AFC in weeks 1-8, favourites by 7 or less",
         [](AnalysisQuery& q) {
           q(kTeamBlock, kConferenceNo) = 2;
           q(kTeamBlock, kFavLessThan) = 7;
           q(kOpponentBlock, kConferenceNo) = 1;
           q.SetWeeks(WeekRange{1, 8});
         },
         [](AnalyzeOptions& o) {
           o.team.conference = "NFC";
           o.opponent.conference = "AFC";
           o.team.fav_less_than = "7";
           o.weeks = "1-8";
         }},
        {"away after a Sunday loss by 14 or more",
         [](AnalysisQuery& q) {
           q(kTeamBlock, kAllTeams) = 1;
           q(kTeamBlock, kAwayOnly) = 1;
           q(kOpponentBlock, kAllTeams) = 1;
           q(kTimeBlock, kWeekAfterEvent) = 1;
           q(kEventBlock, kLoseMoreThan) = 14;
           q(kEventBlock, kGameDay) = 1;
         },
         [](AnalyzeOptions& o) {
           o.team.away = true;
           o.event_week_before = true;
           o.event.lose_more_than = "14";
           o.event.day = "Sun";
         }},
        {"one club as a favourite by more than 3 and a half, winning by 7 or more",
         [=](AnalysisQuery& q) {
           q(kTeamBlock, kTeamNo) = static_cast<std::int16_t>(packers);
           q(kTeamBlock, kFavMoreThan) = 3 + kSpreadHalfBit;
           q(kOpponentBlock, kAllTeams) = 1;
           q(kTimeBlock, kWeekOfEvent) = 1;
           q(kEventBlock, kWinMoreThan) = 7;
         },
         [](AnalyzeOptions& o) {
           o.team.team = "Packers";
           o.team.fav_more_than = "3.5";
           o.event_same_week = true;
           o.event.win_more_than = "7";
         }},
        {"one club's opponents in two seasons, games of 50 points or more",
         [=](AnalysisQuery& q) {
           q(kTeamBlock, kAllTeams) = 1;
           q(kOpponentBlock, kTeamNo) = static_cast<std::int16_t>(raiders);
           q(kTimeBlock, kSeasonChosen3) = 1;
           q(kTimeBlock, kSeasonChosen4) = 1;
           q(kTimeBlock, kWeekOfEvent) = 1;
           q(kEventBlock, kTotalMoreThan) = 50;
         },
         [](AnalyzeOptions& o) {
           o.opponent.team = "Raiders";
           o.seasons = "2001-2002";
           o.event_same_week = true;
           o.event.total_more_than = "50";
         }},
        {"every club against every club: a count beyond the report's cells",
         [](AnalysisQuery& q) {
           q(kTeamBlock, kAllTeams) = 1;
           q(kOpponentBlock, kAllTeams) = 1;
         },
         [](AnalyzeOptions&) {}, false},
    };
  }

  pylonix::testing::TempFolder folder_;
  std::unique_ptr<SeasonDatabase> db_;
  std::string file_;
};

TEST_F(LeagueAnalyzeReal, OverTheStatisticsFileTheSameLinesAsTheProgramsReport) {
  for (const QueryCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    AnalysisQuery query;
    query.Clear();
    c.query(query);
    const std::vector<std::string> program = ProgramReport(query);
    const std::vector<std::string> analyzed = Analyzed(Options(c, file_));
    ASSERT_GT(program.size(), 4u) << "a report of a few games at least";
    if (c.counts_fit) {
      EXPECT_EQ(analyzed, program);
      continue;
    }
    // Every line alike but the over/under record, whose 1000 unders the report's three cells
    // write as 0 and the grown cells in full.
    ASSERT_EQ(analyzed.size(), program.size());
    EXPECT_TRUE(std::equal(program.begin(), program.end() - 1, analyzed.begin()));
    EXPECT_EQ(program.back(), std::string(33, ' ') + "over/under : 974-  0-26  .494");
    EXPECT_EQ(analyzed.back(), std::string(33, ' ') + "over/under : 974-1000-26  .494");
  }
}

// The scores file's seasons, each imported alone, give the games and records of the statistics
// file imported from it; within a season the games may stand in another order of the clubs.
TEST_F(LeagueAnalyzeReal, OverTheScoresFileTheSameGamesSeasonBySeason) {
  for (const QueryCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> from_file = Analyzed(Options(c, file_));
    const std::vector<std::string> from_scores = Analyzed(Options(c, kScores.string()));
    const auto by_season = [](const std::vector<std::string>& lines) {
      std::map<std::string, std::vector<std::string>> seasons;
      std::string season;
      for (const std::string& line : lines) {
        if (line.starts_with("---")) season = line;
        seasons[season].push_back(line);
      }
      for (auto& [heading, games] : seasons) std::sort(games.begin(), games.end());
      return seasons;
    };
    ASSERT_GT(from_file.size(), 4u);
    EXPECT_EQ(by_season(from_scores), by_season(from_file));
  }
}

}  // namespace
}  // namespace pylonix::league
