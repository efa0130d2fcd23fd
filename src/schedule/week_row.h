// The "at" and opponent cells of one week of a team's schedule, drawn alike by the schedule
// editor and the review by team: a bye reads "bye" and is never "at".
#pragma once

#include <string_view>

#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

inline constexpr std::string_view kByeText = "bye";

// At the cursor: "at" for an away game, two blanks for a home game and for a bye.
void WriteAwayCell(Console& con, const WeekEntry& entry);

// 16 blanks from (row, column), then there the opponent's display name, or "bye" on a bye week.
void WriteOpponentCell(Console& con, const SeasonDatabase& db, int season, const WeekEntry& entry,
                       int row, int column);

}  // namespace pylonix
