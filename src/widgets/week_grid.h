// The week grid: one line per game of a week, visitor left and home team right, in date order.
// The results and spreads screens type into it; the review by week shows it with each team's
// record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "season/season_database.h"
#include "season/week_games.h"
#include "widgets/key_table.h"
#include "widgets/spread_cells.h"

namespace pylonix {

enum class GridMode {
  kReview = 1,   // records and scores, nothing typed
  kResults = 2,  // final scores
  kSpreads = 3,  // point spreads
};

enum class GridSide { kVisitor, kHome };

// The grid's keys F5..F9 beside the season keys F1..F4: the entry screens save with F5, the
// spreads take a half point with F7 or F8, every mode leaves with F9; the others do nothing.
enum class GridAction { kSave, kExit, kHalfPoint, kNothing };
using GridKeys = KeyTable<GridAction, 5>;
inline constexpr GridKeys kReviewGridKeys{{{
    {9, GridAction::kExit, 7, "EXIT"},
    {5, GridAction::kNothing, kOffKeyLine},
    {6, GridAction::kNothing, kOffKeyLine},
    {7, GridAction::kNothing, kOffKeyLine},
    {8, GridAction::kNothing, kOffKeyLine},
}}};
inline constexpr GridKeys kResultsGridKeys{{{
    {5, GridAction::kSave, 7, "SAVE"},
    {9, GridAction::kExit, 4, "EXIT"},
    {6, GridAction::kNothing, kOffKeyLine},
    {7, GridAction::kNothing, kOffKeyLine},
    {8, GridAction::kNothing, kOffKeyLine},
}}};
inline constexpr GridKeys kSpreadsGridKeys{{{
    {5, GridAction::kSave, 7, "SAVE"},
    {9, GridAction::kExit, 4, "EXIT"},
    {6, GridAction::kNothing, kOffKeyLine},
    {7, GridAction::kHalfPoint, kOffKeyLine},
    {8, GridAction::kHalfPoint, kOffKeyLine},
}}};

// The keys of `mode`.
constexpr const GridKeys& GridKeysOf(GridMode mode) {
  switch (mode) {
    case GridMode::kReview:
      break;
    case GridMode::kResults:
      return kResultsGridKeys;
    case GridMode::kSpreads:
      return kSpreadsGridKeys;
  }
  return kReviewGridKeys;
}

// Clears the screen and draws the header, the footer and the week's game lines.
WeekGames BuildWeekGrid(Console& con, const SeasonDatabase& db, int season, int week,
                        GridMode mode);

// One team's cell of a game line from the cursor column: the display name and, by mode, the
// record and score, the score, or (for a visitor's cell, left of column 51) the spread.
void DrawGridTeam(Console& con, const SeasonDatabase& db, int season, int week, int team,
                  GridMode mode);

// A score cell at the cursor: two digits, or two blanks while no result is entered.
void WriteScore(Console& con, int points);

// Paints one cursor cell: row 0 is the week number in the header, rows 1..count the games; the
// results layout has a cell per side, the spreads layout one cell per game.
void MarkGridCell(Console& con, GridMode mode, int row, GridSide side, bool highlighted);

// Where the grid's cells sit.
namespace week_grid {
inline constexpr int kWeekRow = 1;
inline constexpr int kWeekColumn = 49;
inline constexpr int kFirstGameRow = 4;
// The screen row of game 1..count.
constexpr int GameRow(int game) {
  return kFirstGameRow - 1 + game;
}
inline constexpr int kVisitorScoreColumn = 39;
inline constexpr int kHomeScoreColumn = 68;
inline constexpr int kSpreadCellColumn = 39;
inline constexpr int kSpreadFieldColumn = 43;
}  // namespace week_grid

}  // namespace pylonix
