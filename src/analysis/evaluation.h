// Which games of the store answer an analysis query, in the order the report lists them
// (season, then team slot, then week), and how a matching game counts straight up and against
// the spread. Nothing here touches the screen.
#pragma once

#include <vector>

#include "analysis/analysis_query.h"
#include "season/season_database.h"
#include "season/win_loss_tie.h"

namespace pylonix {

// A game seen from the listed team: WeekEntry (season, slot, week) against slot opponent.
struct MatchedGame {
  int season = 0;
  int slot = 0;
  int week = 0;
  int opponent = 0;

  friend bool operator==(const MatchedGame&, const MatchedGame&) = default;
};

// The three scales a pair of bounds is read on. Spread bounds are unset at 63; event bounds are
// unset at 0, and an event pair with both bounds unset admits everything.
enum class BoundScale {
  kSpread,       // value and bounds in tenths (Tenths)
  kEventPoints,  // value = points x 10, bounds decoded with Tenths
  kEventTotal,   // value = whole points, bounds decoded as bound AND 127
};

// "More than" admits values >= its bound, "less than" values <= its bound. With both bounds set
// and the less-than bound below the more-than bound, the values outside the gap are admitted.
// A missing value (an unplayed game's score or margin) fails every bound that is set.
bool InRange(int value, int more, int less, BoundScale scale, bool missing = false);

bool SeasonSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season);
// The TEAM (block 1) or OPPONENT (block 2) choice of team, division, conference or all teams.
bool TeamSelected(const AnalysisQuery& query, int block, const SeasonDatabase& db, int season,
                  int slot);
bool WeekSelected(const AnalysisQuery& query, int week);
// Home/away choice of the block, judged on that team's own entry.
bool VenueSelected(const AnalysisQuery& query, int block, const WeekEntry& entry);
// Spread bounds of the block, judged on that team's own entry.
bool SpreadSelected(const AnalysisQuery& query, int block, const WeekEntry& entry);
// The EVENT block on the game itself or on the team's previous week, as the TIME block asks.
bool EventTimingHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                      int week);
// The EVENT block's score, margin, total and weekday conditions on WeekEntry (season, slot, week).
bool EventHolds(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                int week);

// Every test of one game but the season and the listed team's own selection.
bool GameSelected(const AnalysisQuery& query, const SeasonDatabase& db, int season, int slot,
                  int week);

// Calls visit(const MatchedGame&) for every matching game in report order; visit returns false
// to stop the walk (a run cut short).
template <typename Visit>
void ForEachMatch(const AnalysisQuery& query, const SeasonDatabase& db, Visit&& visit) {
  for (int s = 1; s <= kSeasons; ++s) {
    if (!SeasonSelected(query, db, s)) continue;
    const int teams = db.TeamCount(s);
    const int weeks = db.WeekCount(s);
    for (int t = 1; t <= teams; ++t) {
      if (!TeamSelected(query, kTeamBlock, db, s, t)) continue;
      for (int w = 1; w <= weeks; ++w) {
        if (!WeekSelected(query, w) || !GameSelected(query, db, s, t, w)) continue;
        if (!visit(MatchedGame{s, t, w, db.Entry(s, t, w).Opponent()})) return;
      }
    }
  }
}

std::vector<MatchedGame> EvaluateQuery(const AnalysisQuery& query, const SeasonDatabase& db);

// The outcome of a game for the team that owns the entry. Straight up; kNone while either score is
// missing.
GameResult StraightUpResult(const WeekEntry& entry);
// Against the spread, in tenths of a point; kNone while a score or the spread is missing.
GameResult AgainstSpreadResult(const WeekEntry& entry);
// 'W', 'L' or 'T'; a blank for kNone.
char ResultLetter(GameResult result);

// The two records a report closes with.
struct AnalysisRecords {
  WinLossTie straight_up;
  WinLossTie against_spread;

  void Count(const WeekEntry& entry);
};

}  // namespace pylonix
