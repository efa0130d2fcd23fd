/*
 * Turns a record into thousandths and builds a team's record by counting its played weeks.
 */
#include "season/win_loss_tie.h"

#include <cmath>

namespace pylonix {

int WinningPct(const WinLossTie& record) {
  // Without this return an empty record would divide by zero games.
  if (record.lost + record.tied == 0) return record.won == 0 ? 0 : 1000;
  // One division, after the exact product: an exact half stays exact and goes up.
  const double games = static_cast<double>(record.won) + record.lost + record.tied;
  // 2 won and 1 lost give 666.67, so 667; 1 won and 15 lost give 62.5, so 63.
  const double thousandths = 1000.0 * (record.won + record.tied / 2.0) / games;
  const int p = static_cast<int>(std::floor(thousandths + 0.5));
  return p > 999 ? 999 : p;
}

WinLossTie RecordThroughWeek(const SeasonDatabase& db, int season, int slot, int last_week) {
  WinLossTie record;
  for (int week = 1; week <= last_week && week <= kWeekSlots; ++week) {
    const WeekEntry& entry = db.Entry(season, slot, week);
    if (!entry.Played()) continue;
    record.Count(CompareScores(entry.PointsFor, entry.PointsAgainst));
  }
  return record;
}

}  // namespace pylonix
