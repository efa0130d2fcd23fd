#include "season/week_queries.h"

#include <algorithm>

namespace pylonix {

namespace {

// Walks every season's weeks and, within a week, its teams (reserved slots and byes skipped:
// neither is a game to enter, whatever a bye was given by hand) up to the first open entry, or to
// the last position visited when none is open. The week starts every season at 0, the team index
// only moves when a team is visited, so a season without weeks leaves week 0 and the previous
// season's team index. An end on team 1 of week 1 means the previous season is complete: it names
// that season's last week instead.
template <typename IsOpen>
SeasonWeek FirstOpenWeek(const SeasonDatabase& db, IsOpen is_open) {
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
          const WeekEntry& entry = db.Entry(season, t, w);
          if (!db.Team(season, t).Reserved() && !entry.IsBye() && is_open(entry)) return true;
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
  return {season, week};
}

}  // namespace

SeasonWeek FirstWeekWithoutSpread(const SeasonDatabase& db) {
  return FirstOpenWeek(db, [](const WeekEntry& e) { return e.Spread == kSpreadUnset; });
}

SeasonWeek FirstWeekWithoutResult(const SeasonDatabase& db) {
  return FirstOpenWeek(db, [](const WeekEntry& e) {
    return e.PointsFor == kScoreUnset || e.PointsAgainst == kScoreUnset;
  });
}

namespace {

bool HasWeeks(const SeasonDatabase& db, int season) {
  return db.Year(season) != 0 && db.WeekCount(season) >= 1;
}

}  // namespace

SeasonWeek StartingWeek(const SeasonDatabase& db, SeasonWeek first_open) {
  const int season = first_open.season;
  const int week = first_open.week;
  if (season >= 1 && season <= kSeasons && HasWeeks(db, season) && week >= 1 &&
      week <= db.WeekCount(season))
    return {season, week};
  for (int s = std::max(season, 1); s <= kSeasons; ++s)
    if (HasWeeks(db, s)) return {s, 1};
  for (int s = kSeasons; s >= 1; --s)
    if (HasWeeks(db, s)) return {s, db.WeekCount(s)};
  // No season holds a week: the current season's slot, on an empty grid.
  return {kSeasons, 1};
}

bool HoldsResults(const SeasonDatabase& db, int season) {
  for (int t = 1; t <= db.TeamCount(season); ++t)
    for (int w = 1; w <= db.WeekCount(season); ++w)
      if (db.Entry(season, t, w).HasResult()) return true;
  return false;
}

bool HasGames(const SeasonDatabase& db, int slot) {
  for (int s = 1; s <= kSeasons; ++s)
    for (int w = 1; w <= db.WeekCount(s); ++w)
      if (db.Entry(s, slot, w).Opponent() != 0) return true;
  return false;
}

}  // namespace pylonix
