// MAIN MENU F4 "Las Vegas point spread": spreads typed on the week grid. The visitor's Spread
// byte is typed; the home team's is always the same byte with the favourite bit inverted.
#include "grid/grid_screen.h"
#include "results/results_screens.h"
#include "season/week_queries.h"

namespace pylonix {

namespace {

constexpr int kMostPoints = 50;

// Stores the visitor's byte and its mirror, and shows the spread cell.
void StoreSpread(WeekGridSession& grid, std::uint8_t spread) {
  grid.VisitorEntry().Spread = spread;
  if (WeekEntry* home = grid.HomeEntry()) home->Spread = spread ^ kSpreadFavouriteBit;
  Console& con = grid.GetContext().con;
  con.MoveTo(week_grid::GameRow(grid.Row()), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, spread);
}

int ShownPoints(const WeekEntry& visitor) {
  const int points = visitor.SpreadPoints();
  if (points == kSpreadUnset || (points == 0 && visitor.SpreadHalf())) return field::kBlank;
  return points;
}

void RedrawSpread(WeekGridSession& grid) {
  Console& con = grid.GetContext().con;
  con.MoveTo(week_grid::GameRow(grid.Row()), week_grid::kSpreadCellColumn);
  DrawSpreadCell(con, grid.VisitorEntry().Spread);
}

// Whole points: the half point goes, the favourite stays.
void StoreWholePoints(WeekGridSession& grid, int points) {
  const std::uint8_t v = grid.VisitorEntry().Spread;
  StoreSpread(grid, static_cast<std::uint8_t>((v & kSpreadFavouriteBit) + points));
}

// A number above 50 standing in the field is no spread: the key is ignored.
bool StoreHalfPoint(WeekGridSession& grid, int points) {
  if (points > kMostPoints) return false;
  const std::uint8_t v = grid.VisitorEntry().Spread;
  StoreSpread(grid, static_cast<std::uint8_t>(
                        ((v & (kSpreadFavouriteBit | kSpreadHalfBit)) + points) | kSpreadHalfBit));
  return true;
}

// Left favours the visitor, Right the home team; the favourite changes at once and the cursor
// stays on the game. Nothing on the week number.
void PointFavourite(WeekGridSession& grid, bool left) {
  if (grid.Row() == 0) return;
  const std::uint8_t v = grid.VisitorEntry().Spread;
  StoreSpread(grid,
              static_cast<std::uint8_t>(left ? v | kSpreadFavouriteBit : v & ~kSpreadFavouriteBit));
  grid.MarkChanged();
}

constexpr GridTyping kSpreads{
    .field =
        [](WeekGridSession& grid) {
          return GridField{week_grid::kSpreadFieldColumn, ShownPoints(grid.VisitorEntry()),
                           kMostPoints};
        },
    .store = StoreWholePoints,
    .store_half = StoreHalfPoint,
    .redraw = RedrawSpread,
    .sideways = PointFavourite,
};

}  // namespace

void EnterSpreads(Context& ctx) {
  RunWeekGrid(ctx, {GridMode::kSpreads,
                    FirstWeekWithoutSpread,
                    {&ChangedFlags::SpreadsChanged,
                     {23, kGridQuestionColumn, "Reloading previous spreads"}},
                    &kSpreads});
}

}  // namespace pylonix
