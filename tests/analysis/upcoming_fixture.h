// Small leagues for the upcoming-games tests: seasons and clubs built in code, and games written
// on both teams' entries with their date, scores and the visitor's spread, the way the schedule,
// results and spreads screens store them.
#pragma once

#include <cstdint>
#include <string_view>

#include "season/season_database.h"
#include "standings/standings_fixture.h"  // Fav and Dog spread bytes

namespace pylonix::testing {

class UpcomingLeague {
 public:
  UpcomingLeague() {
    for (int s = 1; s <= kSeasons; ++s)
      for (int slot = 1; slot <= kTeamSlots; ++slot) db.Team(s, slot).Location.Set(kNoTeam);
  }

  void Season(int season, int year, int weeks) {
    db.Season(season).Year = static_cast<std::int16_t>(year);
    db.Season(season).SetWeekCount(weeks);
  }

  // Names a slot of a season (the same club keeps its slot in every season).
  void Club(int season, int slot, std::string_view location, std::string_view nickname,
            int division = 1) {
    TeamRecord& team = db.Team(season, slot);
    team.Location.Set(location);
    team.Nickname.Set(nickname);
    team.SetDivision(static_cast<std::uint8_t>(division));
    db.CountTeams();
  }

  // Both entries of a game: the visitor at the home team on the date (month code, day), with
  // the scores (100: none yet) and the visitor's Spread byte (the home team's differs in bit 7).
  void Game(int season, int week, int month, int day, int visitor, int home,
            int visitor_score = kScoreUnset, int home_score = kScoreUnset,
            std::uint8_t visitor_spread = kSpreadUnset) {
    const std::uint8_t home_spread = visitor_spread == kSpreadUnset
                                         ? kSpreadUnset
                                         : static_cast<std::uint8_t>(visitor_spread ^ 0x80);
    Side(season, week, month, day, visitor, home, true, visitor_score, home_score, visitor_spread);
    Side(season, week, month, day, home, visitor, false, home_score, visitor_score, home_spread);
  }

  // One team's entry alone.
  void Side(int season, int week, int month, int day, int team, int opponent, bool away,
            int points_for, int points_against, std::uint8_t spread = kSpreadUnset) {
    WeekEntry& entry = db.Entry(season, team, week);
    entry.SetOpponent(opponent);
    entry.SetAway(away);
    entry.SetMonth(month);
    entry.SetDay(day);
    entry.Spread = spread;
    entry.PointsFor = static_cast<std::uint8_t>(points_for);
    entry.PointsAgainst = static_cast<std::uint8_t>(points_against);
  }

  SeasonDatabase db;
};

}  // namespace pylonix::testing
