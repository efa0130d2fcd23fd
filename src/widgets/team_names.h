// How a team is named on screen, and the framed two-column list of a season's teams.
#pragma once

#include "console/console.h"
#include "season/display_name.h"
#include "season/season_database.h"

namespace pylonix {

// The display name (season/display_name.h) at the program cursor. A slot below 1 writes nothing.
void WriteTeamName(Console& con, const SeasonDatabase& db, int season, int slot);

// The numbered list of slots 1..TeamCount in two columns, framed, top-left corner at (top, left).
void ShowTeamList(Console& con, const SeasonDatabase& db, int season, int top, int left);

}  // namespace pylonix
