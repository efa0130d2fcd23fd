// The nflverse schedule file (games.csv of the nflverse nfldata repository) as the league tool
// reads it: one line per game from 1999 on, its clubs by the team abbreviations of each season,
// the home side's closing line and the closing total.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "league/csv_table.h"
#include "league/scores_file.h"

namespace pylonix::league {

class ClubDirectory;

// True when the heading is that of the nflverse file (it has game_type or gameday and no
// schedule_season), so that its rows are read by ReadNflverse.
bool IsNflverseHeading(const CsvTable& table);

// The games of the seasons `wanted` accepts, checked as ReadScores checks the scores file's:
// the columns season, game_type, week, gameday, away_team, away_score, home_team, home_score,
// spread_line, total_line and location, wherever they stand. game_type REG is the regular
// season, WC, DIV, CON and SB playoff games (counted), any other type a bad line; gameday the
// date; the teams are the club table's abbreviations of that season; both scores empty is a
// game not played yet; spread_line the home side's line (positive: the home team is favoured,
// 0 a pick'em, empty none); total_line the closing total; location Home or Neutral, where the
// listed home team stays home.
ScoresFile ReadNflverse(const CsvTable& table, ClubDirectory& clubs,
                        const std::function<bool(int)>& wanted);

// The columns ReadNflverse reads.
std::span<const std::string_view> NflverseColumns();

}  // namespace pylonix::league
