// MAIN MENU F3 "Enter results": final scores typed on the week grid, each stored on both teams
// of the game, mirrored.
#include "grid/grid_session.h"
#include "results/results_screens.h"
#include "season/week_queries.h"

namespace pylonix {

namespace {

// The visitor side holds the visitor's PointsFor, the home side the home team's.
void StoreScore(WeekGridSession& grid, int points) {
  WeekEntry& visitor = grid.VisitorEntry();
  WeekEntry* home = grid.HomeEntry();
  const auto value = static_cast<std::uint8_t>(points);
  if (grid.side() == GridSide::kVisitor) {
    visitor.PointsFor = value;
    if (home) home->PointsAgainst = value;
  } else {
    if (home) home->PointsFor = value;
    visitor.PointsAgainst = value;
  }
}

int ShownScore(WeekGridSession& grid) {
  if (grid.side() == GridSide::kVisitor) return FieldInitial(grid.VisitorEntry().PointsFor);
  const WeekEntry* home = grid.HomeEntry();
  return home ? FieldInitial(home->PointsFor) : field::kBlank;
}

int ScoreColumn(GridSide side) {
  return side == GridSide::kVisitor ? week_grid::kVisitorScoreColumn : week_grid::kHomeScoreColumn;
}

// Puts the stored value back into a field that was left without Enter, so the grid never
// shows a number that is not stored.
void RedrawField(Console& con, WeekGridSession& grid) {
  if (grid.row() == 0) return;
  con.MoveTo(week_grid::GameRow(grid.row()), ScoreColumn(grid.side()));
  WriteScore(con, ShownScore(grid));
}

}  // namespace

void EnterResults(Context& ctx) {
  WeekGridSession grid(ctx, GridMode::kResults, FirstWeekWithoutResult(ctx.db),
                       ctx.flags.ResultsChanged,
                       {24, kGridQuestionColumn, "Reloading previous results"});
  grid.Rebuild();
  while (!grid.Leaving()) {
    const FieldCode key = grid.ReadField(ScoreColumn(grid.side()), ShownScore(grid), 99);
    if (key.kind == FieldCode::kValue && grid.row() != 0) {
      StoreScore(grid, key.value);
      RedrawField(ctx.con, grid);  // a home side without a team stays blank
      grid.AdvanceAfterStore();
      continue;
    }
    if (key.kind == FieldCode::kFunction && key.function >= 6) continue;  // F6..F8 do nothing
    RedrawField(ctx.con, grid);
    if (grid.TakeSharedKey(key)) continue;
    if (key.kind == FieldCode::kLeft || key.kind == FieldCode::kRight) grid.SwitchSide();
  }
}

}  // namespace pylonix
