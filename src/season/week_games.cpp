/*
 * Picks out the week's visitors with a date key beside each, sorts the pairs and copies at most 20
 * into the list.
 */
#include "season/week_games.h"

#include <algorithm>
#include <utility>

namespace pylonix {

WeekGames CollectWeekGames(const SeasonDatabase& db, int season, int week, VisitorsKept kept) {
  const bool by_slot = kept == VisitorsKept::kLowestSlots;
  std::array<int, kTeamSlots + 1> teams{};
  std::array<int, kTeamSlots + 1> keys{};
  int found = 0;
  for (int t = 1; t <= db.TeamCount(season); ++t) {
    const WeekEntry& entry = db.Entry(season, t, week);
    if (!entry.Away() || entry.IsBye()) continue;
    // Stopping here keeps the lowest slots; otherwise all visitors are sorted and the cut to 20
    // drops the latest dates.
    if (by_slot && found == WeekGames::kMaxGames) break;
    ++found;
    teams[found] = t;
    // September 14 gives 914 and a January 4, as month 13, gives 1304, after December.
    keys[found] = 100 * entry.Month() + entry.Day();
  }
  // Swapping only on a strictly greater key keeps games of one date in slot order.
  for (int pass = 1; pass < found; ++pass)
    for (int i = 1; i <= found - pass; ++i)
      if (keys[i] > keys[i + 1]) {
        std::swap(keys[i], keys[i + 1]);
        std::swap(teams[i], teams[i + 1]);
      }
  WeekGames games;
  games.count = std::min(found, WeekGames::kMaxGames);
  for (int i = 1; i <= games.count; ++i) games.visitors[i] = teams[i];
  return games;
}

}  // namespace pylonix
