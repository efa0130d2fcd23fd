// The header and the key line of the screens that show one week of one season: the year and
// week on row 1, and the season keys F1..F4 with the four seasons' years on row 25.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "season/season_database.h"
#include "widgets/key_table.h"

namespace pylonix {

// The season keys of every week screen: F1..F4 choose season slot 1..4 (the action is the
// slot), each shown with the slot's Year, or "NO YEAR" when it is not above 0.
void WriteSeasonYear(Console& con, const SeasonDatabase& db, int season);
inline constexpr KeyTable<int, kSeasons> kSeasonKeys{{{
    {1, 1, 0, {}, WriteSeasonYear},
    {2, 2, 8, {}, WriteSeasonYear},
    {3, 3, 8, {}, WriteSeasonYear},
    {4, 4, 8, {}, WriteSeasonYear},
}}};

// The season slot a season key F1..F4 names, or nothing for any other key.
inline std::optional<int> SeasonKey(const FieldCode& key) {
  return kSeasonKeys.ActionFor(key);
}

// Row 1: "Year :       Week :" at column 29, `year` as four digits at column 36 and `week` as
// two digits at column 49 (the week field). `highlighted` lays the highlight on columns 28..51.
void WriteYearWeekHeader(Console& con, int year, int week, bool highlighted);

// Row 25 from `column`: the season keys and straight after them `keys`, the screen's own key
// line; then each season's year after its key's label, over the blanks (or, on a line whose
// keys follow closely, over the start of the next key).
void WriteSeasonKeyLine(Console& con, const SeasonDatabase& db, int column, std::string_view keys);

}  // namespace pylonix
