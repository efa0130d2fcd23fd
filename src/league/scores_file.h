// The public scores data set as the league tool reads it: the optional teams file (one row per
// name a club has played under, with the club's id and its divisions) and the scores file (one
// row per game), checked row by row into plain records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/csv_table.h"
#include "platform/result.h"
#include "season/season_database.h"

namespace pylonix::league {

// A message about one line of an input file.
struct LineNote {
  int line = 0;
  std::string text;
};

// Appends "title:" and one indented line per note ("  line 12: text") to `out`; nothing for
// no notes.
void AppendNotes(std::string& out, const char* title, const std::vector<LineNote>& notes);
// Appends to `out` "title:" and one indented line per text; nothing for none.
void AppendLines(std::string& out, const char* title, const std::vector<std::string>& lines);

// The notes an import and an update both end their report with: about the teams file, games
// without their spread, favourites read by another file's id and totals left out (not with
// --quiet), then the lines left out with the clubs they leave without a game, and the errors.
template <typename Result>
void AppendClosingNotes(std::string& out, const Result& result, bool quiet) {
  if (!quiet) {
    AppendNotes(out, "Teams file", result.teams_notes);
    AppendNotes(out, "Games without their spread", result.odd_favourites);
    AppendNotes(out, "Favourites named by another file's id", result.other_favourite_ids);
    AppendNotes(out, "Totals left out", result.totals_left_out);
  }
  AppendNotes(out, "Lines left out", result.left_out);
  AppendLines(out, "Clubs without a game for a line left out", result.left_out_clubs);
  AppendNotes(out, "Errors", result.errors);
}

// A name a club has played under: a row of the teams file, or a club of one season as the
// club table names it.
struct TeamName {
  std::string name;      // "Los Angeles Raiders"
  std::string nickname;  // "Raiders"
  std::string id;        // the club: the same for every name it played under ("OAK")
  std::string pfr_id;    // a second id some files use for the favourite (may be empty)
  int division = 0;      // the club's division code in its season (1..6, 9..16); 0 when none
  std::string location;  // as the program shows it: "L.A."
  int line = 0;          // of the teams file
  std::string division_name, division_name_pre2002;  // the teams file's columns, as written

  // The name the program shows for the club: "Miami", "L.A. Raiders".
  std::string DisplayName() const;
};

class TeamsFile {
 public:
  std::vector<TeamName> names;
  const TeamName* Named(std::string_view name) const;
};

// The teams file's rows; errors (a missing column, an empty name or id) are appended to
// `errors`.
TeamsFile ReadTeams(const CsvTable& table, std::vector<LineNote>& errors);

struct GameDate {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const GameDate&, const GameDate&) = default;
};

// The favourite of a game as the scores file gives it.
enum class Favoured { kNoSpread, kPick, kHome, kAway };

struct ScoreRow {
  int line = 0;
  int season = 0;         // schedule_season
  int week = 0;           // schedule_week (regular season)
  std::string week_text;  // as written ("Wildcard" for a playoff game)
  std::string matchup;    // "visitor at home", the names as written
  bool playoff = false;
  GameDate date;
  const TeamName* home = nullptr;
  const TeamName* away = nullptr;
  std::optional<int> home_score, away_score;  // both or neither
  Favoured favoured = Favoured::kNoSpread;
  int half_points = 0;  // the line in half points, 0..101
  // The closing total (over_under_line, optional) as its code, and why a value that is there
  // was left out (the game comes in without a total).
  int total_code = kTotalNone;
  std::string total_problem;

  bool HasResult() const { return home_score.has_value(); }
  bool HasSpread() const { return favoured != Favoured::kNoSpread; }
  // The visitor's Spread byte as the spreads screen stores the same line typed by hand: the
  // whole points, the half, and the favourite bit when the visitor gives the points. A pick'em
  // is 0 points with the bit on the home side. The home team's byte differs in bit 7 alone.
  std::uint8_t VisitorSpread() const;
};

class ClubDirectory;

// The public files of games the tool reads, each recognised by its heading.
enum class GamesFormat {
  kScores,    // the spreadspoke scores file: schedule_season, team_home, team_favorite_id, ...
  kNflverse,  // the nflverse schedule file: season, game_type, home_team, spread_line, ...
};

// The regular-season games and playoff games of the seasons `wanted` accepts, as read from one
// of the files; rows of other seasons are only counted (also those the reader dropped),
// playoff rows read no further than their week. Every other row is checked (date, teams named
// as one club of that season each, scores 0..99, a spread the Spread byte holds: 0..50 and a
// half); a bad row is an error and is not returned. A favourite that is neither club of its
// game brings the game in without a spread, noted in `odd_favourites`; one named by an id the
// club table knows from another file keeps its spread, noted in `other_favourite_ids`. A
// total that cannot be kept is never an error: the row comes without it, saying why.
struct ScoresFile {
  GamesFormat format = GamesFormat::kScores;
  std::vector<ScoreRow> games;     // regular season
  std::vector<ScoreRow> playoffs;  // counted and skipped
  int other_seasons = 0;           // rows of seasons not asked for
  std::vector<LineNote> odd_favourites;
  std::vector<LineNote> other_favourite_ids;
  bool totals = false;           // the file has a column of totals
  std::vector<LineNote> errors;  // the rows that cannot be read; line 1: the heading
};
// The spreadspoke scores file.
ScoresFile ReadScores(const CsvTable& table, ClubDirectory& clubs,
                      const std::function<bool(int)>& wanted);

// The reader's filter for either file: rows whose season (schedule_season, or season) is a year
// `wanted` refuses are dropped as they are read (a field that is no year is kept, to be
// reported).
CsvFilter SeasonFilter(std::function<bool(int)> wanted);

// "1987-1990", "1987,1989,1990" or "1990": the years in ascending order, or the reason they are
// not (kMalformed for text that names no years, kOutOfRange for too many or a range backwards).
// At most `most` years: the four a statistics file holds unless given.
Result<std::vector<int>> ParseSeasonList(std::string_view text, int most = kSeasons);

}  // namespace pylonix::league
