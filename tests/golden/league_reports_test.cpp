// The league tool's import and update reports on the test data's scores extract against the
// reports captured with its command line, totals taken out: the same, but for the count of totals
// on each season's line, the totals an update fills in, and the list of totals left out. The
// goldens were captured on the whole extract of the shared data folder, which holds more seasons
// than the test data: the count of lines of other seasons is checked against the file read here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/csv_table.h"
#include "league/league_import.h"
#include "league/league_update.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace pylonix::golden {
namespace {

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

// The report with the count of lines of other seasons ("N lines of other seasons not read",
// "N lines of seasons the file does not hold") written as N; `count` receives it (-1: none).
std::string WithLinesOfOtherSeasonsAsN(const std::string& report, int& count) {
  count = -1;
  const auto words = report.find(" lines of ");
  if (words == std::string::npos) return report;
  auto digits = words;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(report[digits - 1]))) --digits;
  if (digits == words) return report;
  count = std::stoi(report.substr(digits, words - digits));
  return report.substr(0, digits) + "N" + report.substr(words);
}

class LeagueReports : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scores_table = league::ReadCsvFile(testing::TestDataFile(testing::kScoresFile));
    ASSERT_TRUE(scores_table) << scores_table.Message();
    auto teams_table = league::ReadCsvFile(testing::TestDataFile(testing::kTeamsFile));
    ASSERT_TRUE(teams_table) << teams_table.Message();
    scores_ = std::move(scores_table).Value();
    teams_ = std::move(teams_table).Value();
  }

  // The lines of the scores file of any season but `years`, counted here.
  int LinesOutside(const std::vector<int>& years) const {
    const std::size_t season = *scores_.Column("schedule_season");
    return static_cast<int>(
        std::count_if(scores_.rows.begin(), scores_.rows.end(), [&](const auto& row) {
          return std::find(years.begin(), years.end(),
                           std::stoi(std::string(row.fields[season]))) == years.end();
        }));
  }

  // Today's report against the golden `name`, totals taken out, the count of lines of other
  // seasons against `outside`; the lines of totals left out are appended to `left_out`.
  void ExpectGoldenReport(const std::string& report, const std::string& name,
                          const std::vector<int>& outside, std::vector<std::string>& left_out) {
    int today = 0, captured = 0;
    EXPECT_EQ(WithLinesOfOtherSeasonsAsN(WithoutTotals(report, left_out), today),
              WithLinesOfOtherSeasonsAsN(Golden(name), captured))
        << name;
    EXPECT_GT(captured, 0) << name;
    EXPECT_EQ(today, testing::LargerTestData() ? captured : LinesOutside(outside)) << name;
  }

  league::CsvTable scores_, teams_;
};

TEST_F(LeagueReports, ImportReportsReadAsBeforeButForTheirTotals) {
  const league::ImportResult a = league::ImportLeague(scores_, &teams_, {{1983, 1984, 1985, 1986}});
  const league::ImportResult b = league::ImportLeague(scores_, &teams_, {{1991, 1992, 1993, 1994}});
  ASSERT_TRUE(a.Ok() && b.Ok());
  std::vector<std::string> left_out;
  ExpectGoldenReport(league::FormatImportReport(a), "league-import-1983.txt",
                     {1983, 1984, 1985, 1986}, left_out);
  EXPECT_TRUE(left_out.empty());
  const std::string report = league::FormatImportReport(b);
  ExpectGoldenReport(report, "league-import-1991.txt", {1991, 1992, 1993, 1994}, left_out);
  EXPECT_EQ(left_out.size(), 2u);
  EXPECT_NE(report.find("Season 1993: 18 weeks, 28 clubs, 224 games, 224 results, 224 spreads, "
                        "222 totals, 56 byes"),
            std::string::npos)
      << report;
}

// 1994 imported with no results and spreads from week 10 on (its totals kept), then updated
// from the whole extract, twice.
TEST_F(LeagueReports, UpdateReportsReadAsBeforeButForTheirTotals) {
  league::CsvTable partial =
      league::ReadCsvFile(testing::TestDataFile(testing::kScoresFile)).Value();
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
  league::ImportResult imported =
      league::ImportLeague(partial, &teams_, {{1991, 1992, 1993, 1994}});
  ASSERT_TRUE(imported.Ok());
  const std::vector<int> held = {1991, 1992, 1993, 1994};
  std::vector<std::string> left_out;
  ExpectGoldenReport(league::FormatImportReport(imported), "league-import-partial.txt", held,
                     left_out);

  const league::UpdateResult first = league::UpdateLeague(*imported.db, scores_, &teams_, {});
  EXPECT_EQ(first.totals_filled, 0) << "the totals came in with the schedule";
  left_out.clear();
  ExpectGoldenReport(league::FormatUpdateReport(first, {}), "league-update-1994.txt", held,
                     left_out);
  EXPECT_EQ(left_out.size(), 2u) << "the two totals of 1993 it cannot keep";
  const league::UpdateResult again = league::UpdateLeague(*imported.db, scores_, &teams_, {});
  EXPECT_FALSE(again.Changed());
  ExpectGoldenReport(league::FormatUpdateReport(again, {}), "league-update-again.txt", held,
                     left_out);
}

}  // namespace
}  // namespace pylonix::golden
