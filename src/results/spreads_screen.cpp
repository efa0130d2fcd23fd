// MAIN MENU F4 "Las Vegas point spread": spreads typed on the week grid. The visitor's Spread
// byte is typed; the home team's is always the same byte with the favourite bit inverted.
#include "results/grid_session.h"
#include "season/week_queries.h"
#include "shell/screens.h"

namespace pylonix {

namespace {

constexpr std::uint8_t kFavouriteBit = 0x80;
constexpr std::uint8_t kHalfBit = 0x40;
constexpr int kMostPoints = 50;

void StoreSpread(Console& con, WeekGridSession& grid, std::uint8_t spread) {
  grid.VisitorEntry().Spread = spread;
  if (WeekEntry* home = grid.HomeEntry()) home->Spread = spread ^ kFavouriteBit;
  con.MoveTo(3 + grid.row(), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, spread);
}

int ShownPoints(const WeekEntry& visitor) {
  const int points = visitor.SpreadPoints();
  if (points == kSpreadUnset || (points == 0 && visitor.SpreadHalf())) return 100;
  return points;
}

void RedrawField(Console& con, WeekGridSession& grid) {
  if (grid.row() == 0) {
    con.MoveTo(week_grid::kWeekRow, week_grid::kWeekColumn);
    con.WriteNum2(grid.week());
    return;
  }
  con.MoveTo(3 + grid.row(), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, grid.VisitorEntry().Spread);
}

}  // namespace

void EnterSpreads(Context& ctx) {
  Console& con = ctx.con;
  bool& changed = ctx.flags.SpreadsChanged;
  WeekGridSession grid(ctx, GridMode::kSpreads, FirstWeekWithoutSpread(ctx.db));
  changed = false;
  grid.Rebuild();
  for (;;) {
    int code = 0;
    if (grid.row() == 0)
      con.ReadNumber(week_grid::kWeekRow, week_grid::kWeekColumn, grid.week(), 1,
                     ctx.db.WeekCount(grid.season()), code);
    else
      con.ReadNumber(3 + grid.row(), week_grid::kSpreadFieldColumn,
                     ShownPoints(grid.VisitorEntry()), 0, kMostPoints, code);
    const FieldCode key = DecodeField(code);
    const bool on_game = grid.row() != 0;
    if (key.kind == FieldCode::kValue) {
      if (!on_game) {
        grid.ShowWeek(key.value);
        continue;
      }
      const std::uint8_t v = grid.VisitorEntry().Spread;
      StoreSpread(con, grid, static_cast<std::uint8_t>((v & kFavouriteBit) + key.value));
      changed = true;
      grid.AdvanceAfterStore();
      continue;
    }
    if (key.kind == FieldCode::kFunction && (key.function == 7 || key.function == 8)) {
      // A number above 50 standing in the field is no spread: the key is ignored.
      if (!on_game || key.value > kMostPoints) continue;
      const std::uint8_t v = grid.VisitorEntry().Spread;
      StoreSpread(con, grid, static_cast<std::uint8_t>(((v & 0xC0) + key.value) | kHalfBit));
      changed = true;
      grid.AdvanceAfterStore();
      continue;
    }
    if (key.kind == FieldCode::kFunction && key.function == 6) continue;
    RedrawField(con, grid);
    switch (key.kind) {
      case FieldCode::kUp:
      case FieldCode::kDown:
        grid.MoveVertically(code);
        break;
      case FieldCode::kLeft:
      case FieldCode::kRight:
        if (on_game) {
          const std::uint8_t v = grid.VisitorEntry().Spread;
          StoreSpread(con, grid,
                      key.kind == FieldCode::kLeft ? static_cast<std::uint8_t>(v | kFavouriteBit)
                                                   : static_cast<std::uint8_t>(v & ~kFavouriteBit));
          changed = true;
        }
        break;
      case FieldCode::kFunction:
        if (key.function <= 4)
          grid.SwitchSeason(key.function);
        else
          grid.Save(changed);
        break;
      case FieldCode::kExit:
        if (grid.Finish(changed, 23, "Reloading previous spreads")) return;
        break;
      case FieldCode::kValue:
        break;
    }
  }
}

}  // namespace pylonix
