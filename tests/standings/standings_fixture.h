// A small season built in code for the standings tests: teams with names and divisions, and
// games written on both sides the way the results and spreads screens store them.
#pragma once

#include <cstdint>
#include <string_view>

#include "season/season_database.h"
#include "support/spread_bytes.h"

namespace pylonix::testing {

class SeasonFixture {
 public:
  // Every season gets the given year (0 leaves it without one) and week count; all slots start
  // unused.
  SeasonFixture(int season, int year, int weeks) : season_(season) {
    for (int s = 1; s <= kSeasons; ++s)
      for (int slot = 1; slot <= kTeamSlots; ++slot) db.Team(s, slot).Location.Set(kNoTeam);
    SetSeason(season, year, weeks);
  }

  void SetSeason(int season, int year, int weeks) {
    db.Season(season).Year = static_cast<std::int16_t>(year);
    db.Season(season).SetWeekCount(weeks);
  }

  // Teams and games are added to this season from now on.
  void Use(int season) { season_ = season; }

  // The next slot of the season in use.
  int AddTeam(std::string_view location, std::string_view nickname, int division) {
    const int slot = db.TeamCount(season_) + 1;
    TeamRecord& team = db.Team(season_, slot);
    team.Location.Set(location);
    team.Nickname.Set(nickname);
    team.SetDivision(static_cast<std::uint8_t>(division));
    db.CountTeams();
    return slot;
  }

  // One side only, as a damaged or half-typed store may hold it.
  void Side(int slot, int week, bool away, int points_for, int points_against,
            std::uint8_t spread = kSpreadUnset, int opponent = 0) {
    WeekEntry& entry = db.Entry(season_, slot, week);
    entry.SetOpponent(opponent);
    entry.SetAway(away);
    entry.Spread = spread;
    entry.PointsFor = static_cast<std::uint8_t>(points_for);
    entry.PointsAgainst = static_cast<std::uint8_t>(points_against);
  }

  // A game on both sides; `home_spread` is the home team's byte, the visitor's differs in bit 7.
  void Game(int week, int home, int away, int home_score, int away_score,
            std::uint8_t home_spread = kSpreadUnset) {
    const std::uint8_t away_spread =
        home_spread == kSpreadUnset ? kSpreadUnset : static_cast<std::uint8_t>(home_spread ^ 0x80);
    Side(home, week, false, home_score, away_score, home_spread, away);
    Side(away, week, true, away_score, home_score, away_spread, home);
  }

  SeasonDatabase db;

 private:
  int season_;
};

}  // namespace pylonix::testing
