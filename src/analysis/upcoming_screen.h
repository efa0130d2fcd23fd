// The upcoming-games screen: one game of a week at a time, with the two teams' form, their last
// meetings and the opponents both have played. F1..F4 choose the season, F5 and F6 step through
// the week's games, a typed week is shown from its game of the same number.
#pragma once

#include "analysis/upcoming_scans.h"
#include "console/console.h"
#include "season/season_database.h"
#include "season/tables.h"

namespace pylonix {

// What DrawUpcomingWeek showed: the number of games the week lists, and the number of the game
// shown (1-based).
struct UpcomingWeek {
  int games = 0;
  int game = 1;
};

// Draws the week with its game number `game` (1-based) on a cleared screen: header, key line
// and, when the week lists that game and its visitor has an opponent, the game. A game number
// beyond the week's list shows the first game, and 1 is the game shown; a week without games
// gives the number back as it came. A week the season does not hold shows nothing below the
// header.
UpcomingWeek DrawUpcomingWeek(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                              int season, int week, int game);

// A team's name and its form over weeks 1..weeks: the visitor in the left half, the home team
// in the right half.
void ShowTeamForm(Console& con, const SeasonDatabase& db, int season, int weeks, int team,
                  GameSide side);

// The last four played meetings of away team a and home team h before week `week`, newest at
// the left.
void ShowRecentMatchups(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                        int season, int week, int away, int home);

// The opponents both teams met before week `week`, newest season first, the first 11 shown.
void ShowCommonOpponents(Console& con, const SeasonDatabase& db, int season, int week, int away,
                         int home);

}  // namespace pylonix
