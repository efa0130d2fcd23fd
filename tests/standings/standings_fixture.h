// The standings tests' season, built on the small league of tests/support.
#pragma once

#include <cstdint>
#include <string_view>

#include "season/season_database.h"
#include "support/league.h"
#include "support/spread_bytes.h"

namespace pylonix::testing {

// A season of the small league, with teams added slot by slot and single sides for what only a
// damaged or half-typed store holds.
class SeasonFixture : public League {
 public:
  // The season gets the given year (0 leaves it without one) and week count; all slots start
  // unused.
  SeasonFixture(int season, int year, int weeks) : season_(season) {
    SetSeason(season, year, weeks);
  }

  void SetSeason(int season, int year, int weeks) { League::Season(season, year, weeks); }

  // Teams and games are added to this season from now on.
  void Use(int season) { season_ = season; }

  // The next slot of the season in use.
  int AddTeam(std::string_view location, std::string_view nickname, int division) {
    const int slot = db.TeamCount(season_) + 1;
    Team(season_, slot, location, nickname, division);
    return slot;
  }

  // One side only, as a damaged or half-typed store may hold it.
  void Side(int slot, int week, bool away, int points_for, int points_against,
            std::uint8_t spread = kSpreadUnset, int opponent = 0) {
    League::Side(season_, week, slot, opponent, away, points_for, points_against, spread);
  }

  // A game on both sides; `home_spread` is the home team's byte, the visitor's differs in bit 7.
  void Game(int week, int home, int away, int home_score, int away_score,
            std::uint8_t home_spread = kSpreadUnset) {
    League::Game(season_, week, home, away, home_score, away_score, home_spread);
  }

 private:
  int season_;
};

}  // namespace pylonix::testing
