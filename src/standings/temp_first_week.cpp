// TEMPORARY until the week queries land on main: removed at the merge.
#if !__has_include("season/week_queries.h")
#include "season/season_database.h"

namespace pylonix {

// Walks seasons, weeks and slots in that order and returns season * 256 + week, so season 3, week
// 5 is 773.
int FirstWeekWithoutResult(const SeasonDatabase& db) {
  int s = 1, w = 0, t = 0;
  for (s = 1; s <= kSeasons; ++s) {
    for (w = 1; w <= db.WeekCount(s); ++w) {
      for (t = 1; t <= db.TeamCount(s); ++t) {
        if (db.Team(s, t).Reserved()) continue;
        if (!db.Entry(s, t, w).HasResult()) goto found;
      }
    }
    if (s == kSeasons) break;
    if (db.WeekCount(s) >= 1) w = db.WeekCount(s);
  }
  s = kSeasons;
  w = db.WeekCount(kSeasons);
  t = db.TeamCount(kSeasons);
found:
  // A gap at slot 1 in week 1 of a later season gives the previous season's last week: 2 * 256 +
  // 17 = 529.
  if (w == 1 && t == 1 && s > 1) return (s - 1) * 256 + db.WeekCount(s - 1);
  return s * 256 + w;
}

}  // namespace pylonix
#endif
