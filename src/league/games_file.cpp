/*
 * Tells by a table's heading which public file it came from and hands it to the matching reader.
 * For a single line, LineClubsOf takes season, week and clubs one by one, so that one bad field
 * need not lose the others.
 */
#include "league/games_file.h"

#include <algorithm>

#include "league/club_names.h"
#include "league/club_table.h"
#include "league/game_fields.h"
#include "league/nflverse_file.h"

namespace pylonix::league {

const char* SourceName(GamesFormat format) {
  return format == GamesFormat::kNflverse ? "the nflverse file" : "the scores file";
}

ScoresFile ReadGames(const CsvTable& table, ClubDirectory& clubs,
                     const std::function<bool(int)>& wanted) {
  return IsNflverseHeading(table) ? ReadNflverse(table, clubs, wanted)
                                  : ReadScores(table, clubs, wanted);
}

std::optional<LineClubs> LineClubsOf(const CsvTable& table, int line, ClubDirectory& clubs) {
  // The binary search needs the rows in ascending line order. It gives the first row at or after
  // `line`, so a number between two rows must be caught by the check that follows.
  const auto row = std::lower_bound(table.rows.begin(), table.rows.end(), line,
                                    [](const CsvRow& r, int wanted) { return r.line < wanted; });
  if (row == table.rows.end() || row->line != line) return std::nullopt;
  const bool nflverse = IsNflverseHeading(table);
  const auto field = [&](const char* scores_column, const char* nflverse_column) {
    return FieldOf(*row, table.Column(nflverse ? nflverse_column : scores_column));
  };
  LineClubs read;
  // The season decides which clubs a name can mean, so nothing is read without it; a bad week only
  // becomes 0.
  if (!ToInt(field("schedule_season", "season"), read.season)) return std::nullopt;
  if (!ToInt(field("schedule_week", "week"), read.week)) read.week = 0;
  const SeasonClubs& season = clubs.Season(read.season);
  for (const std::string_view name :
       {field("team_away", "away_team"), field("team_home", "home_team")}) {
    if (name.empty()) continue;
    SeasonClubs::Found found;
    if (!nflverse) {
      found = season.Find(name);
    } else if (!(found.team = season.WithAbbreviation(name))) {
      // Another season's abbreviation of a club of this one: that club, unsettled.
      const Club* club = ClubWithId(name);
      for (const TeamName& team : season.TeamNames())
        if (club && team.id == club->id) found.candidates.push_back(&team);
    }
    // A name with neither a club nor candidates goes into neither list, so the two may hold fewer
    // than two entries together.
    if (found.team)
      read.named.push_back(found.team);
    else if (!found.candidates.empty())
      read.unsettled.push_back(std::move(found.candidates));
  }
  return read;
}

}  // namespace pylonix::league
