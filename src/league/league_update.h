// The weekly task: filling in the results and spreads of a statistics file's own games from a
// newer scores file, without touching a schedule.
#pragma once

#include <string>
#include <vector>

#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

struct UpdateResult {
  int results_filled = 0;
  int spreads_filled = 0;
  int results_replaced = 0;  // conflicts settled by the scores file (overwrite)
  int spreads_replaced = 0;
  // Totals, when the scores file has them: filled where GameTotal finds none, replaced like
  // spreads; the values that cannot be kept are listed and leave the file's total as it is.
  bool totals = false;
  int totals_filled = 0;
  int totals_replaced = 0;
  std::vector<LineNote> totals_left_out;
  std::vector<LineNote> conflicts;  // a value that differs from the scores file's
  std::vector<LineNote> missing;    // games of the scores file the file's schedule lacks
  std::vector<LineNote> errors;     // bad rows: then nothing is changed
  int playoffs = 0;                 // playoff games skipped
  int other_seasons = 0;            // rows of seasons the file does not hold

  bool Ok() const { return errors.empty(); }
  bool Changed() const {
    return results_filled + spreads_filled + results_replaced + spreads_replaced + totals_filled +
               totals_replaced >
           0;
  }
};

// Each regular-season game of a season `db` holds is found by the season's year, its week
// (the labelled one, else the week whose entry has the game's date) and its two clubs by their
// display names; its result, spread and total are written to both entries where the file has
// none.
// A value that differs is listed as a conflict and replaced only with `overwrite`. On a bad
// row nothing is changed.
UpdateResult UpdateLeague(SeasonDatabase& db, const CsvTable& scores, const CsvTable& teams,
                          bool overwrite);

std::string FormatUpdateReport(const UpdateResult& result, bool overwrite);

}  // namespace pylonix::league
