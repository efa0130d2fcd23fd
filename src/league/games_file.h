// A table of games from either public file, the scores file or the nflverse schedule file, told
// apart by its heading and read into the same rows: what the import, the update and any other
// reader of games start from.
#pragma once

#include <functional>
#include <optional>

#include "league/csv_table.h"
#include "league/scores_file.h"

namespace pylonix::league {

class ClubDirectory;

// The file a table of games is in, in words: "the scores file", "the nflverse file".
const char* SourceName(GamesFormat format);

// ReadNflverse for a heading of the nflverse file, ReadScores for any other.
ScoresFile ReadGames(const CsvTable& table, ClubDirectory& clubs,
                     const std::function<bool(int)>& wanted);

// What a line that cannot be read still says: its season and week, and for each of its clubs
// the one its name names, or the candidates of a name that names none or several (for the
// nflverse file: the club an abbreviation of another season stands for).
struct LineClubs {
  int season = 0, week = 0;                             // week 0: not read
  std::vector<const TeamName*> named;                   // visitor first
  std::vector<std::vector<const TeamName*>> unsettled;  // the candidates of each other name
};
// What the row of the table that starts on `line` still says; nullopt when there is no such
// row or its season cannot be read, week 0 when its week cannot. The fields are taken where the
// heading has them, as far as the row reaches.
std::optional<LineClubs> LineClubsOf(const CsvTable& table, int line, ClubDirectory& clubs);

}  // namespace pylonix::league
