// How long the evaluation takes over a full store: four seasons of 40 teams and 30 weeks, every
// week a game for every team. A screen report of such a run is bounded by drawing and paging;
// this shows that walking and testing every game costs a few nanoseconds an entry.
#include "analysis/evaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace pylonix {
namespace {

SeasonDatabase FullStore() {
  SeasonDatabase db;
  for (int s = 1; s <= kSeasons; ++s) {
    db.Season(s).Year = static_cast<std::int16_t>(1982 + s);
    db.Season(s).SetWeekCount(kWeekSlots);
    for (int t = 1; t <= kTeamSlots; ++t) {
      TeamRecord& team = db.Team(s, t);
      team.Location.Set("Club");
      team.Nickname.Set("Club");
      team.SetDivision(static_cast<std::uint8_t>((t - 1) % 6 + 1));
    }
    // Round-robin pairings (the circle method over slots 1..39, slot 40 in the middle), so
    // that every slot plays every week: 600 games a season, 4,800 entries in all.
    for (int w = 1; w <= kWeekSlots; ++w) {
      const int round = (w - 1) % 39;
      for (int i = 0; i < 39; ++i) {
        const int j = ((round - i) % 39 + 39) % 39;
        const int t = i + 1;
        const int o = j == i ? kTeamSlots : j + 1;
        if (o < t) continue;
        WeekEntry& home = db.Entry(s, t, w);
        WeekEntry& away = db.Entry(s, o, w);
        home.SetOpponent(o);
        away.SetOpponent(t);
        away.SetAway(true);
        home.SetMonth(10);
        home.SetDay(w);
        away.SetMonth(10);
        away.SetDay(w);
        home.PointsFor = static_cast<std::uint8_t>((t * 7 + w * 3) % 45);
        home.PointsAgainst = static_cast<std::uint8_t>((o * 5 + w) % 40);
        away.PointsFor = home.PointsAgainst;
        away.PointsAgainst = home.PointsFor;
        home.Spread =
            static_cast<std::uint8_t>(((t + w) % 14) | ((w & 1) ? 0x80 : 0) | ((t & 2) ? 0x40 : 0));
        away.Spread = static_cast<std::uint8_t>(home.Spread ^ 0x80);
      }
    }
  }
  db.CountTeams();
  return db;
}

AnalysisQuery EveryGame() {
  AnalysisQuery query;
  query.Clear();
  query(kTeamBlock, kAllTeams) = 1;
  query(kOpponentBlock, kAllTeams) = 1;
  return query;
}

// With --benchmark_repetitions, the fastest repetition beside the mean and the median: on a busy
// machine the least disturbed one.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// The walk of a report run: every match is counted in both records.
void Measure(benchmark::State& state, const SeasonDatabase& db, const AnalysisQuery& query) {
  for (auto _ : state) {
    AnalysisRecords records;
    int matches = 0;
    ForEachMatch(query, db, [&](const MatchedGame& game) {
      records.Count(db.Entry(game.season, game.slot, game.week));
      ++matches;
      return true;
    });
    benchmark::DoNotOptimize(records);
    state.counters["matches"] = matches;
  }
}

// Every game of the store matches.
void BM_EveryGameMatches(benchmark::State& state) {
  const SeasonDatabase db = FullStore();
  const AnalysisQuery query = EveryGame();
  Measure(state, db, query);
}
BENCHMARK(BM_EveryGameMatches)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Every game is tested on every block: spreads on both sides, the previous week's event with a
// weekday condition (a weekday computed per game).
void BM_EveryBlockTested(benchmark::State& state) {
  const SeasonDatabase db = FullStore();
  AnalysisQuery query = EveryGame();
  query(kTeamBlock, kDogMoreThan) = 2;
  query(kTeamBlock, kFavLessThan) = 7 + 64;
  query(kOpponentBlock, kFavMoreThan) = kZeroBound;
  query(kTimeBlock, kWeekAfterEvent) = 1;
  query(kEventBlock, kScoreMoreThan) = 10;
  query(kEventBlock, kLoseLessThan) = 14;
  query(kEventBlock, kTotalMoreThan) = 20;
  query(kEventBlock, kGameDay) = 4;
  Measure(state, db, query);
}
BENCHMARK(BM_EveryBlockTested)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace pylonix
