// The small league of tests/support with the game dates given outright, and the visitor's side
// first, as the upcoming-games screen lists a game.
#pragma once

#include <cstdint>
#include <string_view>

#include "season/season_database.h"
#include "support/league.h"
#include "support/spread_bytes.h"

namespace pylonix::testing {

class UpcomingLeague : public League {
 public:
  // Names a slot of a season whose weeks are set (the same club keeps its slot every season).
  void Club(int season, int slot, std::string_view location, std::string_view nickname,
            int division = 1) {
    Team(season, slot, location, nickname, division);
  }

  // Both entries of a game: the visitor at the home team on the date (month code, day), with
  // the scores (100: none yet) and the visitor's Spread byte (the home team's differs in bit 7).
  void Game(int season, int week, int month, int day, int visitor, int home,
            int visitor_score = kScoreUnset, int home_score = kScoreUnset,
            std::uint8_t visitor_spread = kSpreadUnset) {
    const std::uint8_t home_spread =
        visitor_spread == kSpreadUnset
            ? kSpreadUnset
            : static_cast<std::uint8_t>(visitor_spread ^ kSpreadFavouriteBit);
    League::Game(season, week, home, visitor, home_score, visitor_score, home_spread);
    SetDate(db.Entry(season, visitor, week), {month, day});
    SetDate(db.Entry(season, home, week), {month, day});
  }

  // One team's entry alone, on the date given.
  void Side(int season, int week, int month, int day, int team, int opponent, bool away,
            int points_for, int points_against, std::uint8_t spread = kSpreadUnset) {
    League::Side(season, week, team, opponent, away, points_for, points_against, spread);
    SetDate(db.Entry(season, team, week), {month, day});
  }
};

}  // namespace pylonix::testing
