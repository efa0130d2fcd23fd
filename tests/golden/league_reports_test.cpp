// The league tool's import and update reports on the shared scores extract against the reports
// captured with its command line, totals taken out: the same, but for the count of totals on
// each season's line, the totals an update fills in, and the list of totals left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/csv_table.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "support/temp_folder.h"

namespace pylonix::golden {
namespace {

const std::string kData = PYLONIX_SHARED_DATA;

std::string Golden(const std::string& name) {
  return testing::ReadFileBytes(std::filesystem::path(PYLONIX_GOLDEN_DIR) / name);
}

// Today's report as it read before totals: ", N totals" out of the season lines, the update's
// "R results, S spreads and T totals" back to "R results and S spreads", the list of totals left
// out dropped. `left_out` receives that list's lines.
std::string WithoutTotals(const std::string& report, std::vector<std::string>& left_out) {
  std::istringstream in(report);
  std::string out, line;
  bool in_list = false;
  while (std::getline(in, line)) {
    if (line == "Totals left out:") {
      in_list = true;
      continue;
    }
    if (in_list && line.starts_with("  ")) {
      left_out.push_back(line);
      continue;
    }
    in_list = false;
    if (line.starts_with("Season ")) {
      const auto spreads = line.find(" spreads, ");
      const auto totals = line.find(" totals, ");
      if (spreads != std::string::npos && totals != std::string::npos)
        line.erase(spreads + 8, totals + 7 - (spreads + 8));
    }
    for (const char* filled : {" filled in", " replaced"}) {
      const auto at = line.find(std::string(" totals") + filled);
      if (at == std::string::npos) continue;
      const auto and_at = line.rfind(" spreads and ", at);
      line.erase(and_at + 8, at + 7 - (and_at + 8));
      const auto comma = line.rfind(" results, ", and_at);
      line.replace(comma, 10, " results and ");
    }
    out += line + "\n";
  }
  return out;
}

class LeagueReports : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scores_table = league::ReadCsvFile(kData + "/spreadspoke-scores-extract.csv");
    auto teams_table = league::ReadCsvFile(kData + "/nfl-teams.csv");
    if (!scores_table || !teams_table) GTEST_SKIP() << "no shared data folder at " << kData;
    scores = std::move(scores_table).Value();
    teams = std::move(teams_table).Value();
  }
  league::CsvTable scores, teams;
};

TEST_F(LeagueReports, ImportReportsReadAsBeforeButForTheirTotals) {
  const league::ImportResult a = league::ImportLeague(scores, &teams, {{1983, 1984, 1985, 1986}});
  const league::ImportResult b = league::ImportLeague(scores, &teams, {{1991, 1992, 1993, 1994}});
  ASSERT_TRUE(a.Ok() && b.Ok());
  std::vector<std::string> left_out;
  EXPECT_EQ(WithoutTotals(league::FormatImportReport(a), left_out),
            Golden("league-import-1983.txt"));
  EXPECT_TRUE(left_out.empty());
  const std::string report = league::FormatImportReport(b);
  EXPECT_EQ(WithoutTotals(report, left_out), Golden("league-import-1991.txt"));
  EXPECT_EQ(left_out.size(), 2u);
  EXPECT_NE(report.find("Season 1993: 18 weeks, 28 clubs, 224 games, 224 results, 224 spreads, "
                        "222 totals, 56 byes"),
            std::string::npos)
      << report;
}

// 1994 imported with no results and spreads from week 10 on (its totals kept), then updated
// from the whole extract, twice.
TEST_F(LeagueReports, UpdateReportsReadAsBeforeButForTheirTotals) {
  league::CsvTable partial = league::ReadCsvFile(kData + "/spreadspoke-scores-extract.csv").Value();
  const std::size_t season = *partial.Column("schedule_season");
  const std::size_t week = *partial.Column("schedule_week");
  const std::size_t playoff = *partial.Column("schedule_playoff");
  for (league::CsvRow& row : partial.rows) {
    auto& f = row.fields;
    if (f[season] != "1994" || f[playoff] != "FALSE" || std::stoi(std::string(f[week])) < 10)
      continue;
    for (const char* column : {"score_home", "score_away", "team_favorite_id", "spread_favorite"})
      f[*partial.Column(column)] = {};
  }
  league::ImportResult imported = league::ImportLeague(partial, &teams, {{1991, 1992, 1993, 1994}});
  ASSERT_TRUE(imported.Ok());
  std::vector<std::string> left_out;
  EXPECT_EQ(WithoutTotals(league::FormatImportReport(imported), left_out),
            Golden("league-import-partial.txt"));

  const league::UpdateResult first = league::UpdateLeague(*imported.db, scores, &teams, {});
  EXPECT_EQ(first.totals_filled, 0) << "the totals came in with the schedule";
  left_out.clear();
  EXPECT_EQ(WithoutTotals(league::FormatUpdateReport(first, {}), left_out),
            Golden("league-update-1994.txt"));
  EXPECT_EQ(left_out.size(), 2u) << "the two totals of 1993 it cannot keep";
  const league::UpdateResult again = league::UpdateLeague(*imported.db, scores, &teams, {});
  EXPECT_FALSE(again.Changed());
  EXPECT_EQ(WithoutTotals(league::FormatUpdateReport(again, {}), left_out),
            Golden("league-update-again.txt"));
}

}  // namespace
}  // namespace pylonix::golden
