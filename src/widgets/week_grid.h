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

// The grid's keys beside the season keys F1..F4: the entry screens save with F5, every mode
// leaves with F9.
enum class GridAction { kSave, kExit };
inline constexpr KeyTable<GridAction, 2> kEntryGridKeys{{{
    {5, GridAction::kSave, 8, "SAVE"},
    {9, GridAction::kExit, 4, "EXIT"},
}}};
inline constexpr KeyTable<GridAction, 1> kReviewGridKeys{{{
    {9, GridAction::kExit, 8, "EXIT"},
}}};

// The action of `key` in `mode`'s table, or nothing.
constexpr std::optional<GridAction> GridKeyAction(GridMode mode, const FieldCode& key) {
  return mode == GridMode::kReview ? kReviewGridKeys.ActionFor(key) : kEntryGridKeys.ActionFor(key);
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
