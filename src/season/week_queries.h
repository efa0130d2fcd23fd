// The first week of the four seasons that still lacks point spreads, or final scores: where the
// spreads and results screens, the week review, the standings and the upcoming games start.
#pragma once

#include "season/season_database.h"

namespace pylonix {

// Each returns season x 256 + week.
int FirstWeekWithoutSpread(const SeasonDatabase& db);
int FirstWeekWithoutResult(const SeasonDatabase& db);

struct SeasonWeek {
  int season = 4;
  int week = 1;
};

// The week a screen opens on, from a first open week given as season x 256 + week. A week 0 (the
// open game is the first of its season and the slot before holds no weeks) or a season without
// weeks opens on week 1 of the next season that has weeks, or failing one on the last week of
// the latest season that has weeks; with no weeks anywhere, week 1 of the current season.
SeasonWeek StartingWeek(const SeasonDatabase& db, int first_open);

}  // namespace pylonix
