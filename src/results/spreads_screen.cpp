// MAIN MENU F4 "Las Vegas point spread": spreads typed on the week grid. The visitor's Spread
// byte is typed; the home team's is always the same byte with the favourite bit inverted.
#include "grid/grid_session.h"
#include "results/results_screens.h"
#include "season/week_queries.h"

namespace pylonix {

namespace {

constexpr int kMostPoints = 50;

void StoreSpread(Console& con, WeekGridSession& grid, std::uint8_t spread) {
  grid.VisitorEntry().Spread = spread;
  if (WeekEntry* home = grid.HomeEntry()) home->Spread = spread ^ kSpreadFavouriteBit;
  con.MoveTo(week_grid::GameRow(grid.row()), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, spread);
}

int ShownPoints(const WeekEntry& visitor) {
  const int points = visitor.SpreadPoints();
  if (points == kSpreadUnset || (points == 0 && visitor.SpreadHalf())) return field::kBlank;
  return points;
}

void RedrawField(Console& con, WeekGridSession& grid) {
  if (grid.row() == 0) return;
  con.MoveTo(week_grid::GameRow(grid.row()), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, grid.VisitorEntry().Spread);
}

}  // namespace

void EnterSpreads(Context& ctx) {
  WeekGridSession grid(ctx, GridMode::kSpreads, FirstWeekWithoutSpread(ctx.db),
                       ctx.flags.SpreadsChanged,
                       {23, kGridQuestionColumn, "Reloading previous spreads"});
  grid.Rebuild();
  while (!grid.Leaving()) {
    const bool on_game = grid.row() != 0;
    const FieldCode key =
        grid.ReadField(week_grid::kSpreadFieldColumn,
                       on_game ? ShownPoints(grid.VisitorEntry()) : field::kBlank, kMostPoints);
    if (key.kind == FieldCode::kValue && on_game) {
      const std::uint8_t v = grid.VisitorEntry().Spread;
      StoreSpread(ctx.con, grid, static_cast<std::uint8_t>((v & kSpreadFavouriteBit) + key.value));
      grid.AdvanceAfterStore();
      continue;
    }
    if (key.kind == FieldCode::kFunction && (key.function == 7 || key.function == 8)) {
      // A number above 50 standing in the field is no spread: the key is ignored.
      if (!on_game || key.value > kMostPoints) continue;
      const std::uint8_t v = grid.VisitorEntry().Spread;
      StoreSpread(ctx.con, grid,
                  static_cast<std::uint8_t>(
                      ((v & (kSpreadFavouriteBit | kSpreadHalfBit)) + key.value) | kSpreadHalfBit));
      grid.AdvanceAfterStore();
      continue;
    }
    if (key.kind == FieldCode::kFunction && key.function == 6) continue;
    RedrawField(ctx.con, grid);
    if (grid.TakeSharedKey(key)) continue;
    if (on_game && (key.kind == FieldCode::kLeft || key.kind == FieldCode::kRight)) {
      // The favourite changes at once; the cursor stays on the game.
      const std::uint8_t v = grid.VisitorEntry().Spread;
      StoreSpread(
          ctx.con, grid,
          static_cast<std::uint8_t>(key.kind == FieldCode::kLeft ? v | kSpreadFavouriteBit
                                                                 : v & ~kSpreadFavouriteBit));
      ctx.flags.SpreadsChanged = true;
    }
  }
}

}  // namespace pylonix
