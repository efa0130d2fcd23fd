// How long the evaluation takes over a full store (full_store.h). A screen report of such a run
// is bounded by drawing and paging; this shows that walking and testing every game costs a few
// nanoseconds an entry, and beside a plain tally of the same store with no query what the walk
// and the query cost on top of counting.
#include "analysis/evaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "full_store.h"

namespace pylonix {
namespace {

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

// The walk of a report run: every match is counted in the three records, from the entries the
// walk hands over (the opponent's is read where the walk stands, only for a game with a total
// code of its own).
void Measure(benchmark::State& state, const SeasonDatabase& db, const AnalysisQuery& query) {
  for (auto _ : state) {
    AnalysisRecords records;
    int matches = 0;
    ForEachMatch(query, db, [&](const MatchedGame& game, const GameEntries& entries) {
      records.Count(game, entries);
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

// Every game matches and has a total: each one's code is checked against its opponent's entry
// (the mirror rule). Within 1.5 times BM_PlainTally, which counts the same games with no query
// and no such check.
void BM_EveryGameWithTotal(benchmark::State& state) {
  const SeasonDatabase db = FullStoreWithTotals();
  const AnalysisQuery query = EveryGame();
  Measure(state, db, query);
}
BENCHMARK(BM_EveryGameWithTotal)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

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

// The floor the walks above are measured against: one loop over the full store with totals and
// no query, every entry with an opponent counted straight up, against the spread and over/under
// against its own total code. `MirrorRule`: the game's total as GameTotal gives it instead (the
// opponent's entry names the team back and holds the same code), which shows what the rule
// itself costs a loop that reads the store slot by slot.
template <bool MirrorRule>
void PlainTally(benchmark::State& state) {
  const SeasonDatabase db = FullStoreWithTotals();
  for (auto _ : state) {
    AnalysisRecords records;
    int games = 0;
    for (int s = 1; s <= kSeasons; ++s) {
      const SeasonBlock& season = db.Season(s);
      for (int t = 1; t <= db.TeamCount(s); ++t)
        for (int w = 1; w <= season.WeekCount(); ++w) {
          const WeekEntry& entry = season.Teams[t - 1].Games[w - 1];
          const int o = entry.Opponent();
          if (o == 0) continue;
          records.Count(entry, MirrorRule ? GameTotal(entry, season.Teams[o - 1].Games[w - 1], t)
                                          : entry.TotalCode());
          ++games;
        }
    }
    benchmark::DoNotOptimize(records);
    state.counters["matches"] = games;
  }
}
void BM_PlainTally(benchmark::State& state) {
  PlainTally<false>(state);
}
BENCHMARK(BM_PlainTally)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
void BM_PlainTallyByMirrorRule(benchmark::State& state) {
  PlainTally<true>(state);
}
BENCHMARK(BM_PlainTallyByMirrorRule)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace pylonix
