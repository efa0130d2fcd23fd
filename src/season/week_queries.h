// The first week of the four seasons that still lacks point spreads, or final scores: where the
// spreads and results screens, the week review, the standings and the upcoming games start.
#pragma once

#include "season/season_database.h"

namespace pylonix {

// A season slot and a week of it.
struct SeasonWeek {
  int season = 4;
  int week = 1;

  friend bool operator==(const SeasonWeek&, const SeasonWeek&) = default;
};

// Each names a season 1..4 and a week 0..29 of it; week 0 when the open game is the first of
// its season and the season before holds no weeks.
SeasonWeek FirstWeekWithoutSpread(const SeasonDatabase& db);
SeasonWeek FirstWeekWithoutResult(const SeasonDatabase& db);

// The week a screen opens on, from a first open week. A week 0 or a season without weeks opens
// on week 1 of the next season that has weeks, or failing one on the last week of the latest
// season that has weeks; with no weeks anywhere, week 1 of the current season.
SeasonWeek StartingWeek(const SeasonDatabase& db, SeasonWeek first_open);

// Whether a season holds any final score (of its teams, in its weeks): what setting up a new
// season over it or erasing its schedule would lose.
bool HoldsResults(const SeasonDatabase& db, int season);

// Whether the club in `slot` has a game (an opponent typed) in any week of any season.
bool HasGames(const SeasonDatabase& db, int slot);

}  // namespace pylonix
