/*
 * Turns a spread byte into a cell of fixed width: whichever branch is taken, the arrows and the
 * points fill the same number of columns, so the columns after them stay aligned.
 */
#include "widgets/spread_cells.h"

#include "platform/cp437.h"
#include "season/number_cells.h"
#include "season/season_database.h"

namespace pylonix {

void WriteHalfPoints(Console& con, int value) {
  con.WriteName(HalfPointsCells(value & kSpreadPointsMask, (value & kSpreadHalfBit) != 0));
}

void DrawSpreadCell(Console& con, std::uint8_t spread) {
  WeekEntry entry;
  entry.Spread = spread;
  if (entry.Favourite())
    con.WriteText("<=");
  else
    con.WriteBlanks2();
  con.WriteBlanks2();
  // An unset spread bypasses WriteHalfPoints, so three columns still pass but no digits show.
  if (entry.SpreadPoints() == kSpreadUnset) {
    con.WriteBlanks2();
    con.WriteChar(entry.SpreadHalf() ? cp437::kHalfSign : ' ');
  } else {
    WriteHalfPoints(con, entry.Spread);
  }
  con.WriteBlanks2();
  if (entry.Favourite())
    con.WriteBlanks2();
  else
    con.WriteText("=>");
}

}  // namespace pylonix
