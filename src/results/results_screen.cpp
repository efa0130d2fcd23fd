// MAIN MENU F3 "Enter results": final scores typed on the week grid, each stored on both teams
// of the game, mirrored.
#include "grid/grid_screen.h"
#include "results/results_screens.h"
#include "season/week_queries.h"

namespace pylonix {

namespace {

constexpr int kMostPoints = 99;

int ShownScore(WeekGridSession& grid) {
  if (grid.Side() == GridSide::kVisitor) return FieldInitial(grid.VisitorEntry().PointsFor);
  const WeekEntry* home = grid.HomeEntry();
  return home ? FieldInitial(home->PointsFor) : field::kBlank;
}

int ScoreColumn(GridSide side) {
  return side == GridSide::kVisitor ? week_grid::kVisitorScoreColumn : week_grid::kHomeScoreColumn;
}

// Puts the stored value back into a field that was left without Enter, so the grid never
// shows a number that is not stored.
void RedrawScore(WeekGridSession& grid) {
  Console& con = grid.GetContext().con;
  con.MoveTo(week_grid::GameRow(grid.Row()), ScoreColumn(grid.Side()));
  WriteScore(con, ShownScore(grid));
}

// The visitor side holds the visitor's PointsFor, the home side the home team's.
void StoreScore(WeekGridSession& grid, int points) {
  WeekEntry& visitor = grid.VisitorEntry();
  WeekEntry* home = grid.HomeEntry();
  const auto value = static_cast<std::uint8_t>(points);
  if (grid.Side() == GridSide::kVisitor) {
    visitor.PointsFor = value;
    if (home) home->PointsAgainst = value;
  } else {
    if (home) home->PointsFor = value;
    visitor.PointsAgainst = value;
  }
  RedrawScore(grid);  // a home side without a team stays blank
}

constexpr GridTyping kScores{
    .field =
        [](WeekGridSession& grid) {
          return GridField{ScoreColumn(grid.Side()), ShownScore(grid), kMostPoints};
        },
    .store = StoreScore,
    .store_half = nullptr,
    .redraw = RedrawScore,
    // Left and Right switch between the visitor's and the home team's score.
    .sideways = [](WeekGridSession& grid, bool) { grid.SwitchSide(); },
};

}  // namespace

void EnterResults(Context& ctx) {
  RunWeekGrid(ctx, {GridMode::kResults,
                    FirstWeekWithoutResult,
                    {&ChangedFlags::ResultsChanged,
                     {24, kGridQuestionColumn, "Reloading previous results"}},
                    &kScores});
}

}  // namespace pylonix
