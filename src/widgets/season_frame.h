// The header and the key line of the screens that show one week of one season: the year and
// week on row 1, and the season keys F1..F4 with the four seasons' years on row 25.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

// The columns of the seasons' years in a key line that starts at column 3.
inline constexpr std::array<int, kSeasons> kSeasonYearColumns = {8, 21, 34, 47};

// Row 1: "Year :       Week :" at column 29, `year` as four digits at column 36 and `week` as
// two digits at column 49 (the week field). `highlighted` lays the highlight on columns 28..51.
void WriteYearWeekHeader(Console& con, int year, int week, bool highlighted);

// Row 25 from `column`: "F1 :         F2 :         F3 :         F4 :" and straight after it
// `keys`; then at year_columns[s - 1] the Year of season s as four digits, or "NO YEAR" when it
// is not above 0.
void WriteSeasonKeyLine(Console& con, const SeasonDatabase& db, int column, std::string_view keys,
                        const std::array<int, kSeasons>& year_columns);

}  // namespace pylonix
