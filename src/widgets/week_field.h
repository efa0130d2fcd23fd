// The week field of the screens that show one week of a chosen season (standings, upcoming
// games): a week number typed in the header, F1..F4 for the four season slots.
#pragma once

#include <optional>

#include "console/console.h"
#include "season/season_database.h"
#include "season/week_queries.h"

namespace pylonix {

// Reads the week at row 1, column 49, accepting 1..WeekCount of the season shown. A confirmed
// week or F1..F4 (a slot without a Year leaves the season as it is) changes `shown` and returns
// nothing: the screen is to be drawn again. Any other key is returned for the screen to act on.
// Digits typed before a function key do not count.
std::optional<FieldCode> ReadWeekField(Console& con, const SeasonDatabase& db, SeasonWeek& shown);

}  // namespace pylonix
