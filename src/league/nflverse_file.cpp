/*
 * Turns an nflverse schedule table into the ScoreRow records that the scores file also yields.
 * IsNflverseHeading tells the format from the column names; ReadNflverse then finds its columns
 * and hands a per-row reader to ReadGameRows, which collects the results. The row reader answers
 * with an empty string for a usable row and with the reason for a bad one. It uses game.season to
 * look up the clubs but does not set it itself, so the season has to be in the record before that
 * lookup.
 */
#include "league/nflverse_file.h"

#include <array>
#include <string>
#include <string_view>

#include "league/club_names.h"
#include "league/club_table.h"
#include "league/game_fields.h"
#include "league/game_totals.h"
#include "league/visible_text.h"

namespace pylonix::league {

namespace {

// ReadNflverse takes the positions by index, so the order here is fixed: spread_line is entry 8
// and is read as column[8]. A new column needs the array size and that index list changed too.
constexpr std::array<std::string_view, 11> kNflverseColumns = {
    "season",    "game_type",  "week",        "gameday",    "away_team", "away_score",
    "home_team", "home_score", "spread_line", "total_line", "location"};

constexpr std::array<std::string_view, 4> kPlayoffTypes = {"WC", "DIV", "CON", "SB"};

// The club an abbreviation names in `year`, or why it names none: an abbreviation the club table
// gives a club in another season names that club and the one it has this season.
const TeamName* AbbreviatedClub(const SeasonClubs& season, std::string_view abbreviation,
                                const char* side, std::string& problem) {
  if (const TeamName* team = season.WithAbbreviation(abbreviation)) return team;
  const std::string year = std::to_string(season.Year());
  if (abbreviation.empty()) {
    problem = std::string("no ") + side + " (" + side + "_team is empty)";
    return nullptr;
  }
  problem = "unknown team \"" + Visible(abbreviation) + "\": no club of " + year +
            " has that abbreviation";
  // The hint is added only when the id belongs to a known club and that club has a name in this
  // season; the second test also covers the dereferences of NameIn below.
  if (const Club* club = ClubWithId(abbreviation); club && club->NameIn(season.Year()))
    problem += " (" + std::string(club->NameIn(season.Year())->location) + " " +
               std::string(club->NameIn(season.Year())->nickname) + " is " +
               std::string(club->AbbreviationIn(season.Year())) + " in " + year + ")";
  return nullptr;
}

}  // namespace

std::span<const std::string_view> NflverseColumns() {
  return kNflverseColumns;
}

bool IsNflverseHeading(const CsvTable& table) {
  // Either column is enough, so a heading with only one of them still comes here and has the other
  // reported as missing.
  return !table.Column("schedule_season") && (table.Column("game_type") || table.Column("gameday"));
}

ScoresFile ReadNflverse(const CsvTable& table, ClubDirectory& clubs,
                        const std::function<bool(int)>& wanted) {
  ScoresFile games;
  games.format = GamesFormat::kNflverse;
  games.other_seasons = table.dropped;
  // total_line is one of the required columns, so the flag is set even when the total fields are
  // empty.
  games.totals = true;
  std::string missing;
  const auto columns = Columns(table, kNflverseColumns, missing);
  if (!columns) {
    games.errors.push_back({1, "the nflverse schedule file has no column " + missing});
    return games;
  }
  // Named one by one: clang 14 lets no lambda capture a structured binding.
  const std::array<std::size_t, 11>& column = *columns;
  const std::size_t season = column[0];
  const std::size_t type = column[1];
  const std::size_t week = column[2];
  const std::size_t day = column[3];
  const std::size_t away = column[4];
  const std::size_t away_score = column[5];
  const std::size_t home = column[6];
  const std::size_t home_score = column[7];
  const std::size_t line = column[8];
  const std::size_t total = column[9];
  const std::size_t location = column[10];
  const auto read = [&](const CsvRow& row, ScoreRow& game) -> std::string {
    const auto& f = row.fields;
    // The week text and the matchup are filled in before the first return, so playoff rows and
    // rejected rows carry them too.
    game.week_text = std::string(f[week]);
    game.matchup = Visible(f[away]) + " at " + Visible(f[home]);
    if (f[type] != "REG") {
      for (std::string_view playoff : kPlayoffTypes) game.playoff |= f[type] == playoff;
      return game.playoff
                 ? ""  // counted and skipped unread
                 : "game_type \"" + Visible(f[type]) + "\" is none of REG, WC, DIV, CON and SB";
    }
    std::string problem;
    if (!ParseWeekAndDate(f[week], f[day], "gameday", "year-month-day", game, problem))
      return problem;
    if (f[location] != "Home" && f[location] != "Neutral" && !f[location].empty())
      return "location \"" + Visible(f[location]) + "\" is neither Home nor Neutral";
    const SeasonClubs& season_clubs = clubs.Season(game.season);
    game.away = AbbreviatedClub(season_clubs, f[away], "away", problem);
    // The home side is looked up only once the visitor is known, so a message about the visitor is
    // not overwritten.
    game.home = game.away ? AbbreviatedClub(season_clubs, f[home], "home", problem) : nullptr;
    if (!game.away || !game.home || !TwoClubs(game, problem) ||
        !ParseScores(f[home_score], f[away_score], game, problem))
      return problem;
    // An empty line leaves favoured at kNoSpread, and the game is still accepted.
    if (!f[line].empty()) {
      int home_line = 0;
      if (!ParseHalfPoints(f[line], LineSign::kAny, home_line, problem)) return problem;
      // The sign picks the side and the size is stored without it: 3.5 is 7 half points for the
      // home team, -3 is -6 and becomes 6 for the visitor.
      game.favoured = home_line > 0   ? Favoured::kHome
                      : home_line < 0 ? Favoured::kAway
                                      : Favoured::kPick;
      game.half_points = home_line < 0 ? -home_line : home_line;
    }
    // ReadTotal gives no verdict here, so a total cannot turn the row into an error.
    ReadTotal(f[total], game);
    return "";
  };
  ReadGameRows(table, season, wanted, read, games);
  return games;
}

}  // namespace pylonix::league
