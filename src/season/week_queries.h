// The first week of the four seasons that still lacks point spreads, or final scores: where the
// spreads and results screens, the week review, the standings and the upcoming games start.
#pragma once

#include "season/season_database.h"

namespace pylonix {

// Each returns season x 256 + week.
int FirstWeekWithoutSpread(const SeasonDatabase& db);
int FirstWeekWithoutResult(const SeasonDatabase& db);

}  // namespace pylonix
