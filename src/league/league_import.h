// Building a statistics file of one to four seasons from the public scores data set: the
// chosen seasons' regular-season games placed into football weeks, each club in one slot
// across the seasons, results and spreads on both sides of every game, byes marked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/club_names.h"
#include "league/game_weeks.h"
#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

// The first season a statistics file holds.
inline constexpr int kFirstImportYear = 1980;

struct SeasonSummary {
  int year = 0;
  int weeks = 0;
  int clubs = 0;
  int games = 0;
  int results = 0;
  int spreads = 0;
  int totals = 0;  // games with a closing total
  int byes = 0;    // club-weeks without a game
  int moved = 0;
  int playoffs = 0;                // playoff games skipped
  std::vector<std::string> dated;  // games dated in another week, summed up by week
};

struct ImportResult {
  std::unique_ptr<SeasonDatabase> db;         // complete only when `errors` is empty
  std::vector<SeasonSummary> seasons;         // oldest first
  std::vector<LineNote> teams_notes;          // the teams file beside the club table
  std::vector<LineNote> odd_favourites;       // games brought in without their spread
  std::vector<LineNote> other_favourite_ids;  // favourites read by another file's id
  std::vector<LineNote> totals_left_out;      // games come in without a total they cannot keep
  std::vector<LineNote> left_out;             // bad lines left out (--skip-bad-lines)
  std::vector<std::string> left_out_clubs;    // the clubs they leave without a game (LeftOutClubs)
  std::vector<LineNote> errors;               // line 0: about the whole import
  int other_seasons = 0;                      // rows of seasons not asked for

  bool Ok() const { return errors.empty(); }
};

struct ImportOptions {
  std::vector<int> years;       // ascending, one to four of them
  bool skip_bad_lines = false;  // leave out the lines that cannot be read, instead of failing
};

// `scores` is the scores file or the nflverse schedule file (told apart by its heading).
// `teams` may be null: the club table names the clubs and gives their divisions; a teams file
// adds its names.
ImportResult ImportLeague(const CsvTable& scores, const CsvTable* teams,
                          const ImportOptions& options);

// The season slot that holds `year`, or 0.
int SeasonOfYear(const SeasonDatabase& db, int year);
// The playing slot of a season whose display name is the club's, or 0.
int SlotNamed(const SeasonDatabase& db, int season, const TeamName& club);

// For each line left out whose season and week can still be read, the clubs it could mean that
// have no game that week in `db`: "2025 week 5, line 14154 left out: New Orleans, and N.Y.
// Giants or N.Y. Jets, without a game". A line whose clubs all have their game names none.
std::vector<std::string> LeftOutClubs(const SeasonDatabase& db, const CsvTable& table,
                                      const std::vector<LineNote>& left_out, ClubDirectory& clubs);

// A week entry as an import sets it up before its game: the week's Sunday as its date, no
// spread, no result, and for a club playing that season a bye mark until a game fills it.
void SetUpWeek(WeekEntry& entry, const SeasonWeeks& weeks, int week, bool playing);
// Both entries of a placed game, from the visitor's and from the home club's side.
void SetGame(SeasonDatabase& db, int season, const PlacedGame& game, int visitor, int home);

// Which rows of the scores file an import of `years` reads.
CsvFilter ImportFilter(const std::vector<int>& years);

// The validation report: per season its counts and the games dated in another week, then the
// teams file's notes, the games without their spread, the lines left out and the errors, each
// with its line number. `quiet`: the errors alone.
std::string FormatImportReport(const ImportResult& result, bool quiet = false);

}  // namespace pylonix::league
