// The week grid screen: one entry loop for the review by week, the results and the spreads,
// each mode given by a small policy: what is typed on a game row and how it is stored, what a
// change marks and the question when leaving, and which keys (the mode's key table).
#pragma once

#include "app/context.h"
#include "grid/grid_session.h"
#include "season/week_queries.h"
#include "widgets/week_grid.h"

namespace pylonix {

// The field of the cursor's game: the column it starts at, the value it shows (field::kBlank
// for none) and the largest value it takes.
struct GridField {
  int column = 0;
  int shown = field::kBlank;
  int maximum = 0;
};

// What is typed on a game row. All but `sideways` are called with the cursor on a game row.
struct GridTyping {
  GridField (*field)(WeekGridSession& grid);
  // Stores the value taken with Enter and shows it in its cell.
  void (*store)(WeekGridSession& grid, int value);
  // Stores the value standing in the field with a half point (the keys of kHalfPoint); false
  // when it is none the field takes, so nothing is stored. Null: the mode has no half points.
  bool (*store_half)(WeekGridSession& grid, int value);
  // Shows what is stored again in a field left without Enter.
  void (*redraw)(WeekGridSession& grid);
  // Left or Right, on any row: the cursor's side, or what the cell holds.
  void (*sideways)(WeekGridSession& grid, bool left);
};

struct GridPolicy {
  // How the grid is drawn, and its keys F5..F9 (GridKeysOf, widgets/week_grid.h).
  GridMode mode;
  // The first week that lacks what the mode shows or types; the screen opens there.
  SeasonWeek (*first_open)(const SeasonDatabase& db);
  GridSaving saving;
  // Null where nothing is typed: the cursor stays on the week number.
  const GridTyping* typing = nullptr;
};

// Runs the grid in the policy's mode until F9.
void RunWeekGrid(Context& ctx, const GridPolicy& policy);

}  // namespace pylonix
