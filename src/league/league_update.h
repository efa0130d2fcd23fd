// The weekly task: bringing a statistics file up to date from a newer scores file: results and
// spreads filled in, and for a season still being played the schedule as the scores file has
// it now (weeks added or filled, unplayed games moved or removed).
#pragma once

#include <string>
#include <vector>

#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

struct UpdateOptions {
  bool overwrite = false;       // the scores file wins over played games and stored values
  bool skip_bad_lines = false;  // leave out the lines that cannot be read, instead of failing
};

struct UpdateResult {
  int results_filled = 0;
  int spreads_filled = 0;
  int results_replaced = 0;  // conflicts settled by the scores file (overwrite)
  int spreads_replaced = 0;
  int games_added = 0;
  int games_moved = 0;
  int games_removed = 0;
  int weeks_added = 0;
  int weeks_dropped = 0;  // trailing weeks the update left without a game
  int dates_changed = 0;  // games kept in their week on another day
  // Totals, when the scores file has them: filled where GameTotal finds none, replaced like
  // spreads; the values that cannot be kept are listed and leave the file's total as it is.
  bool totals = false;
  int totals_filled = 0;
  int totals_replaced = 0;
  std::vector<LineNote> totals_left_out;
  std::vector<LineNote> added;      // games that came in
  std::vector<LineNote> changes;    // games moved or removed
  std::vector<LineNote> redated;    // games kept in their week on another day
  std::vector<LineNote> conflicts;  // a value or a played game that differs
  std::vector<LineNote> missing;    // games of the scores file the file's schedule lacks
  // Games of the file that the scores file lists only on a line left out, perhaps: kept.
  std::vector<LineNote> kept_for_left_out;
  std::vector<std::string> dated;     // games dated in another week, summed up by week
  std::vector<LineNote> teams_notes;  // the teams file beside the club table
  std::vector<LineNote> odd_favourites;
  std::vector<LineNote> other_favourite_ids;
  std::vector<LineNote> left_out;           // bad lines left out (--skip-bad-lines)
  std::vector<std::string> left_out_clubs;  // the clubs they leave without a game
  std::vector<LineNote> errors;             // then nothing is changed
  int playoffs = 0;                         // playoff games skipped
  int other_seasons = 0;                    // rows of seasons the file does not hold

  bool Ok() const { return errors.empty(); }
  bool Changed() const {
    return results_filled + spreads_filled + results_replaced + spreads_replaced + totals_filled +
               totals_replaced + games_added + games_moved + games_removed + weeks_added +
               weeks_dropped + dates_changed >
           0;
  }
};

// Each regular-season game of a season `db` holds is found by its two clubs (by display name)
// in its week, else in the week of its date; its result, spread and total are written to both
// entries where the file has none. A value that differs is listed as a conflict and replaced only
// with `overwrite`. A game the file's schedule lacks comes in when its week lies beyond the
// season's weeks (they are added, up to 20) or holds no game yet; an unplayed game of the file
// that the scores file now has in another week is moved there, one it no longer lists is
// removed (a played one only with `overwrite`). On a bad row nothing is changed.
UpdateResult UpdateLeague(SeasonDatabase& db, const CsvTable& scores, const CsvTable* teams,
                          const UpdateOptions& options);

// Which rows of the scores file an update of `db` reads.
CsvFilter UpdateFilter(const SeasonDatabase& db);

std::string FormatUpdateReport(const UpdateResult& result, const UpdateOptions& options,
                               bool quiet = false);

}  // namespace pylonix::league
