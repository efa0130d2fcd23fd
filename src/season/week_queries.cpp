#include "season/week_queries.h"

namespace pylonix {

namespace {

// Walks every season's weeks and, within a week, its teams (reserved slots skipped) up to the
// first open entry, or to the last position visited when none is open. The week starts every
// season at 0, the team index only moves when a team is visited, so a season without weeks
// leaves week 0 and the previous season's team index. An end on team 1 of week 1 means the
// previous season is complete: it names that season's last week instead.
template <typename IsOpen>
int FirstOpenWeek(const SeasonDatabase& db, IsOpen is_open) {
  int season = 1;
  int week = 0;
  int team = 0;
  auto walk = [&] {
    for (season = 1; season <= kSeasons; ++season) {
      week = 0;
      for (int w = 1; w <= db.WeekCount(season); ++w) {
        week = w;
        for (int t = 1; t <= db.TeamCount(season); ++t) {
          team = t;
          if (!db.Team(season, t).Reserved() && is_open(db.Entry(season, t, w))) return true;
        }
      }
    }
    return false;
  };
  if (!walk()) season = kSeasons;
  if (week == 1 && team == 1 && season > 1) {
    --season;
    week = db.WeekCount(season);
  }
  return season * 256 + week;
}

}  // namespace

int FirstWeekWithoutSpread(const SeasonDatabase& db) {
  return FirstOpenWeek(db, [](const WeekEntry& e) { return e.Spread == kSpreadUnset; });
}

int FirstWeekWithoutResult(const SeasonDatabase& db) {
  return FirstOpenWeek(db, [](const WeekEntry& e) {
    return e.PointsFor == kScoreUnset || e.PointsAgainst == kScoreUnset;
  });
}

}  // namespace pylonix
