// The league tool's import of four real seasons from the shared scores extract: the two CSV
// files parsed and the statistics file's store built, as `pylonix-league import` does between
// reading the files and writing the result.
#include "league/league_import.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "league/csv_table.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ImportFourSeasons(benchmark::State& state, std::vector<int> years) {
  const std::string data = PYLONIX_SHARED_DATA;
  const std::string scores = ReadText(data + "/spreadspoke-scores-extract.csv");
  const std::string teams = ReadText(data + "/nfl-teams.csv");
  if (scores.empty() || teams.empty()) {
    state.SkipWithError(("no shared data folder at " + data).c_str());
    return;
  }
  for (auto _ : state) {
    std::string error;
    const auto scores_table = pylonix::league::ParseCsv(scores, error);
    const auto teams_table = pylonix::league::ParseCsv(teams, error);
    auto result = pylonix::league::ImportLeague(*scores_table, *teams_table, years);
    if (!result.Ok()) state.SkipWithError("the import failed");
    benchmark::DoNotOptimize(result.db);
  }
}

BENCHMARK_CAPTURE(ImportFourSeasons, 1983_1986, std::vector<int>{1983, 1984, 1985, 1986})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportFourSeasons, 1998_2001, std::vector<int>{1998, 1999, 2000, 2001})
    ->Unit(benchmark::kMillisecond);

}  // namespace
