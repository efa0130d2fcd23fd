// Small scores and teams files written in the tests, and the league tool's readers run on them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league/csv_table.h"
#include "league/league_import.h"

namespace pylonix::league::testing {

// Five clubs of the AFC East and one that moved and was renamed (one id, two names).
inline constexpr const char* kTeams =
    "team_name,team_name_short,team_id,team_id_pfr,team_conference,team_division,"
    "team_conference_pre2002,team_division_pre2002\n"
    "Miami Dolphins,Dolphins,MIA,MIA,AFC,AFC East,AFC,AFC East\n"
    "New York Jets,Jets,NYJ,NYJ,NFC,AFC East,NFC,AFC East\n"
    "Buffalo Bills,Bills,BUF,BUF,AFC,AFC East,AFC,AFC East\n"
    "New England Patriots,Patriots,NE,NWE,AFC,AFC East,AFC,AFC East\n"
    "Indianapolis Colts,Colts,IND,CLT,AFC,AFC South,AFC,AFC East\n"
    "Houston Oilers,Oilers,TEN,OTI,AFC,,AFC,AFC Central\n"
    "Tennessee Titans,Titans,TEN,OTI,AFC,AFC South,AFC,AFC Central\n";

inline constexpr const char* kScoresHeading =
    "schedule_date,schedule_season,schedule_week,schedule_playoff,team_home,score_home,"
    "score_away,team_away,team_favorite_id,spread_favorite,over_under_line,stadium,"
    "stadium_neutral,weather_temperature,weather_wind_mph,weather_humidity,weather_detail\n";

// One regular-season line of the scores file; the columns after the total stay empty.
inline std::string Game(const std::string& date, int season, int week, const std::string& home,
                        const std::string& home_score, const std::string& away_score,
                        const std::string& away, const std::string& favourite = "",
                        const std::string& line = "", const std::string& total = "") {
  return date + "," + std::to_string(season) + "," + std::to_string(week) + ",FALSE," + home + "," +
         home_score + "," + away_score + "," + away + "," + favourite + "," + line + "," + total +
         ",,,,,,\n";
}

inline CsvTable Parse(const std::string& text) {
  auto table = ParseCsv(text);
  EXPECT_TRUE(table) << table.Message();
  return table ? std::move(table).Value() : CsvTable{};
}

// The import of `years` from the scores lines; with `teams` empty, from the club table alone.
inline ImportResult Import(const std::string& scores_lines, const std::vector<int>& years,
                           const std::string& teams = kTeams, bool skip_bad_lines = false) {
  const CsvTable teams_table = teams.empty() ? CsvTable{} : Parse(teams);
  return ImportLeague(Parse(kScoresHeading + scores_lines), teams.empty() ? nullptr : &teams_table,
                      {years, skip_bad_lines});
}

// The lines of a file that quotes nothing, split at every comma, the heading dropped: the
// tests' own reading of the public files, beside the tool's.
inline std::vector<std::vector<std::string>> SplitAtCommas(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields(1);
    for (char c : line)
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    rows.push_back(fields);
  }
  return rows;
}

// Every error of a result on one line each, for failure messages.
inline std::string Errors(const ImportResult& result) {
  std::string text;
  for (const LineNote& note : result.errors)
    text += "line " + std::to_string(note.line) + ": " + note.text + "\n";
  return text;
}

}  // namespace pylonix::league::testing
