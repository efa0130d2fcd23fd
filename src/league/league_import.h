// Building a statistics file of one to four seasons from the public scores data set: the
// chosen seasons' regular-season games placed by their dates into football weeks, each club in
// one slot across the seasons, results and spreads on both sides of every game, byes marked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

// The store's years in the six-division era the Division byte can describe.
inline constexpr int kFirstImportYear = 1980;
inline constexpr int kLastImportYear = 2001;
// The most weeks a season can be set up with.
inline constexpr int kMostImportWeeks = 20;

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
  int playoffs = 0;  // playoff games skipped
};

struct ImportResult {
  std::unique_ptr<SeasonDatabase> db;     // complete only when `errors` is empty
  std::vector<SeasonSummary> seasons;     // oldest first
  std::vector<LineNote> moved;            // games placed in another week than labelled
  std::vector<LineNote> skipped;          // playoff games
  std::vector<LineNote> totals_left_out;  // games come in without a total they cannot keep
  std::vector<LineNote> errors;           // line 0: about the whole import
  int other_seasons = 0;                  // rows of seasons not asked for

  bool Ok() const { return errors.empty(); }
};

// `years` ascending, one to four of them. The teams file names every club; its division
// column of the years before 2002 gives the divisions.
ImportResult ImportLeague(const CsvTable& scores, const CsvTable& teams,
                          const std::vector<int>& years);

// The validation report: per season its counts, then moved games, skipped lines and errors,
// each with its line number.
std::string FormatImportReport(const ImportResult& result);

}  // namespace pylonix::league
