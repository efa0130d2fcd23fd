// MAIN MENU F3 "Enter results": final scores typed on the week grid, each stored on both teams
// of the game, mirrored.
#include "results/grid_session.h"
#include "season/week_queries.h"
#include "shell/screens.h"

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
  return home ? FieldInitial(home->PointsFor) : kScoreUnset;
}

int ScoreColumn(GridSide side) {
  return side == GridSide::kVisitor ? week_grid::kVisitorScoreColumn : week_grid::kHomeScoreColumn;
}

// Puts the stored value back into a field that was left without Enter, so the grid never
// shows a number that is not stored.
void RedrawField(Console& con, WeekGridSession& grid) {
  if (grid.row() == 0) {
    con.MoveTo(week_grid::kWeekRow, week_grid::kWeekColumn);
    con.WriteNum2(grid.week());
    return;
  }
  con.MoveTo(3 + grid.row(), ScoreColumn(grid.side()));
  const int shown = ShownScore(grid);
  if (shown == kScoreUnset)
    con.WriteBlanks2();
  else
    con.WriteNum2(shown);
}

}  // namespace

void EnterResults(Context& ctx) {
  Console& con = ctx.con;
  bool& changed = ctx.flags.ResultsChanged;
  WeekGridSession grid(ctx, GridMode::kResults, FirstWeekWithoutResult(ctx.db));
  changed = false;
  grid.Rebuild();
  for (;;) {
    int code = 0;
    if (grid.row() == 0)
      con.ReadNumber(week_grid::kWeekRow, week_grid::kWeekColumn, grid.week(), 1,
                     ctx.db.WeekCount(grid.season()), code);
    else
      con.ReadNumber(3 + grid.row(), ScoreColumn(grid.side()), ShownScore(grid), 0, 99, code);
    const FieldCode key = DecodeField(code);
    if (key.kind == FieldCode::kValue) {
      if (grid.row() == 0) {
        grid.ShowWeek(key.value);
      } else {
        StoreScore(grid, key.value);
        RedrawField(con, grid);  // a home side without a team stays blank
        changed = true;
        grid.AdvanceAfterStore();
      }
      continue;
    }
    if (key.kind == FieldCode::kFunction && key.function >= 6) continue;  // F6..F8 do nothing
    RedrawField(con, grid);
    switch (key.kind) {
      case FieldCode::kUp:
      case FieldCode::kDown:
        grid.MoveVertically(code);
        break;
      case FieldCode::kLeft:
      case FieldCode::kRight:
        grid.SwitchSide();
        break;
      case FieldCode::kFunction:
        if (key.function <= 4)
          grid.SwitchSeason(key.function);
        else
          grid.Save(changed);
        break;
      case FieldCode::kExit:
        if (grid.Finish(changed, 24, "Reloading previous results")) return;
        break;
      case FieldCode::kValue:
        break;
    }
  }
}

}  // namespace pylonix
