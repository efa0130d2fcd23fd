// The league tool's import of four real seasons from the test data's scores extract: the scores
// file read in chunks with the other seasons' rows dropped as they are parsed, the teams file
// read, and the statistics file's store built, as `pylonix-league import` does between
// checking its output path and writing the result. tools/measure-import.sh measures the whole
// process beside `cat` and `pylonix-league --version`.
#include "league/league_import.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/csv_table.h"
#include "support/test_data.h"

namespace {

void ImportFourSeasons(benchmark::State& state, std::vector<int> years, bool with_teams) {
  using pylonix::testing::TestDataFile;
  const std::filesystem::path scores = TestDataFile(pylonix::testing::kScoresFile);
  const std::filesystem::path teams = TestDataFile(pylonix::testing::kTeamsFile);
  // A missing file fails the run, as it fails the tests.
  for (const std::filesystem::path& file : {scores, teams})
    if (!std::filesystem::exists(file)) {
      std::fprintf(stderr, "%s is missing\n", file.c_str());
      std::exit(1);
    }
  const pylonix::league::CsvFilter filter = pylonix::league::ImportFilter(years);
  for (auto _ : state) {
    const auto scores_table = pylonix::league::ReadCsvFile(scores, &filter);
    std::optional<pylonix::league::CsvTable> teams_table;
    std::string error = scores_table.Message();
    if (with_teams && scores_table) {
      auto read = pylonix::league::ReadCsvFile(teams);
      if (read) teams_table = std::move(read).Value();
      error = read.Message();
    }
    if (!scores_table || (with_teams && !teams_table)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto result = pylonix::league::ImportLeague(*scores_table,
                                                teams_table ? &*teams_table : nullptr, {years});
    if (!result.Ok()) state.SkipWithError("the import failed");
    benchmark::DoNotOptimize(result.db);
  }
}

BENCHMARK_CAPTURE(ImportFourSeasons, 1983_1986, std::vector<int>{1983, 1984, 1985, 1986}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportFourSeasons, 1998_2001, std::vector<int>{1998, 1999, 2000, 2001}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportFourSeasons, 2011_2022_no_teams, std::vector<int>{2011, 2012, 2021, 2022},
                  false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
