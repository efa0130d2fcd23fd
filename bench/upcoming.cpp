// How long the upcoming-games screen takes to draw one game over a full store (full_store.h):
// the week's game list, both teams' form, the meetings and the common opponents of four seasons
// of 29 weeks, and every cell written. A key press redraws exactly this.
#include <benchmark/benchmark.h>

#include "analysis/upcoming_screen.h"
#include "full_store.h"

namespace pylonix {
namespace {

// A screen that shows nothing and a keyboard that never has a key: drawing only.
class NoTerminal : public Platform {
 public:
  bool KeyWaiting() override { return false; }
  KeyPress ReadKey() override { return {}; }
  void FlushKeys() override {}
  void WaitForKey() override {}
  void Present(const VideoBuffer&, int, int) override {}
  bool Monochrome() const override { return false; }
  CalendarDate Today() override { return {1986, 9, 7}; }
  int Seconds() override { return 0; }
  void Sleep(int) override {}
  void SleepUntilSecond(int) override {}
  bool PrinterPresent() override { return false; }
  bool PrintCharacter(std::uint8_t) override { return false; }
  bool EndPrintJob() override { return false; }
};

// The last week of the newest season: every earlier week of all four seasons is scanned.
void BM_DrawOneGameOfTheLastWeek(benchmark::State& state) {
  const SeasonDatabase db = FullStore();
  NoTerminal platform;
  Console con(platform);
  GameLineLayout layout;
  const int week = db.WeekCount(kSeasons);
  int games = 0;
  for (auto _ : state) {
    games = DrawUpcomingWeek(con, db, layout, kSeasons, week, 1).games;
    benchmark::DoNotOptimize(con.Buffer());
  }
  const int away = UpcomingGameList(db, kSeasons, week).Visitor(1);
  const int home = db.Entry(kSeasons, away, week).Opponent();
  state.counters["games"] = games;
  state.counters["common"] = FindCommonOpponents(db, kSeasons, week, away, home).count;
  state.counters["meetings"] = FindRecentMatchups(db, kSeasons, week, away, home).count;
}
BENCHMARK(BM_DrawOneGameOfTheLastWeek)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pylonix
