// Writing a statistics file's games out in the public scores file's format, so that other tools
// read them and an import of the export gives back the same week entries.
#pragma once

#include <string>
#include <vector>

#include "season/season_database.h"

namespace pylonix::league {

// The heading of the scores file.
inline constexpr const char* kScoresHeading =
    "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
    "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
    "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail";

// A club's full name as the teams file writes it: the location written out ("L.A." is
// "Los Angeles") and the nickname, in UTF-8 as the screens show the names' code page 437.
std::string FullName(const TeamRecord& team);

struct LeagueExport {
  std::string csv;
  // The values of the store that no scores file can hold (a damaged score above 100, a spread
  // of more than 50 and a half points), each named with its game: written as none; and the
  // games of a date no calendar has, named and left out.
  std::vector<std::string> left_out;
};

// Every game of every season the store holds, once (from the visitor's side, or from the home
// side where the visitor's entry does not name it), season by season and week by week: the
// date, the clubs by full name, the scores when both are entered, and the favourite (by the
// club table's id where the club is one the public data set knows, else by its full name) with
// its line. Columns the store has nothing for are empty. The store's seasons are taken as they
// are: a caller checks first that they are believable (BelievableSeasons).
LeagueExport ExportLeague(const SeasonDatabase& db);

}  // namespace pylonix::league
