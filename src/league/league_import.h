// Building a statistics file of one to four seasons from the public scores data set: the
// chosen seasons' regular-season games placed into football weeks, each club in one slot
// across the seasons, results and spreads on both sides of every game, byes marked.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
  std::unique_ptr<SeasonDatabase> db;     // complete only when `errors` is empty
  std::vector<SeasonSummary> seasons;     // oldest first
  std::vector<LineNote> teams_notes;      // the teams file beside the club table
  std::vector<LineNote> odd_favourites;   // games brought in without their spread
  std::vector<LineNote> totals_left_out;  // games come in without a total they cannot keep
  std::vector<LineNote> left_out;         // bad lines left out (--skip-bad-lines)
  std::vector<LineNote> errors;           // line 0: about the whole import
  int other_seasons = 0;                  // rows of seasons not asked for

  bool Ok() const { return errors.empty(); }
};

struct ImportOptions {
  std::vector<int> years;       // ascending, one to four of them
  bool skip_bad_lines = false;  // leave out the lines that cannot be read, instead of failing
};

// `teams` may be null: the club table names the clubs and gives their divisions; a teams file
// adds its names.
ImportResult ImportLeague(const CsvTable& scores, const CsvTable* teams,
                          const ImportOptions& options);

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

// Appends to `out` "title:" and one indented line per text; nothing for none.
void AppendLines(std::string& out, const char* title, const std::vector<std::string>& lines);

}  // namespace pylonix::league
