// A won-lost-tied record and its winning percentage: the one record the standings, the analysis
// report, the week grid and the upcoming games count games into. Nothing here touches the screen.
#pragma once

#include "season/season_database.h"

namespace pylonix {

// The outcome of a game for one side.
enum class GameResult { kNone, kWon, kLost, kTied };

// A win when ours is greater, a loss when theirs is, a tie otherwise.
constexpr GameResult CompareScores(int ours, int theirs) {
  if (ours > theirs) return GameResult::kWon;
  if (theirs > ours) return GameResult::kLost;
  return GameResult::kTied;
}

struct WinLossTie {
  int won = 0;
  int lost = 0;
  int tied = 0;

  // kNone counts nowhere.
  void Count(GameResult result) {
    if (result == GameResult::kWon) ++won;
    if (result == GameResult::kLost) ++lost;
    if (result == GameResult::kTied) ++tied;
  }
  friend bool operator==(const WinLossTie&, const WinLossTie&) = default;
};

// The winning percentage in thousandths, a tie counting half a win, an exact half rounding up:
// 0 for no games, 1000 for an unbeaten record with a win. Only an unbeaten record reaches 1000;
// beyond 999 games a record with a loss or a tie stops at 999.
int WinningPct(const WinLossTie& record);

// The straight-up record of one team over weeks 1..last_week (never past week 30), counting
// only the weeks played (WeekEntry::Played: both scores entered, no bye).
WinLossTie RecordThroughWeek(const SeasonDatabase& db, int season, int slot, int last_week);

}  // namespace pylonix
