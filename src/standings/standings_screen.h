// The division standings screen: one season up to a chosen week, compact for both conferences
// or expanded for one conference with the home, away and against-the-spread splits.
#pragma once

#include "app/context.h"
#include "console/console.h"
#include "season/season_database.h"

namespace pylonix {

// MAIN MENU F1: the standings screen, on the first week without results, until F9.
void StandingsScreen(Context& ctx);

// 1 both conferences compact, 2 the AFC expanded, 3 the NFC expanded.
enum class StandingsView { kCompact = 1, kFirstConference = 2, kSecondConference = 3 };

// Clears the screen, computes and draws the standings of the season for weeks 1..week.
void ShowStandings(Console& con, const SeasonDatabase& db, int season, int week,
                   StandingsView view);

// Three cells at the cursor: a value outside 0..999 shows as 0; with blank_leading a zero
// hundreds digit is a blank, and a zero tens digit after it too.
void WriteNum3(Console& con, int value, bool blank_leading);

// Highlights `count` cells of the cursor's row from one column left of the cursor.
void MarkCells(Console& con, int count);

// Seven cells: two blanks and the three counts one digit each, blank-separated.
void WriteTriple(Console& con, int a, int b, int c);

}  // namespace pylonix
