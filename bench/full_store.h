// A full store for the benchmarks: four seasons of 40 teams and 30 weeks, every week a game for
// every team, each with a result and a spread.
#pragma once

#include "season/season_database.h"

namespace pylonix {

inline SeasonDatabase FullStore() {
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

// The full store with a closing total on every game (30 to 54 and a half points), its code on
// both entries.
inline SeasonDatabase FullStoreWithTotals() {
  SeasonDatabase db = FullStore();
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= kWeekSlots; ++w) {
        WeekEntry& entry = db.Entry(s, t, w);
        const int o = entry.Opponent();
        if (o < t) continue;
        const int code = TotalCodeOf(2 * (30 + (t + w) % 25) + (w & 1));
        entry.SetTotalCode(code);
        db.Entry(s, o, w).SetTotalCode(code);
      }
  return db;
}

}  // namespace pylonix
