/*
 * Decodes a spread byte into points, half sign and favourite, and writes them in fixed widths so
 * that grid columns line up.
 */
#include "widgets/spread_cells.h"

#include "platform/cp437.h"
#include "season/season_database.h"

namespace pylonix {

void WriteHalfPoints(Console& con, int value) {
  const int whole = value & kSpreadPointsMask;
  const bool half = (value & kSpreadHalfBit) != 0;
  if (whole == 0 && half)
    con.WriteBlanks2();
  else
    con.WriteNum2(whole);
  con.WriteChar(half ? cp437::kHalfSign : ' ');
}

void DrawSpreadCell(Console& con, std::uint8_t spread) {
  // A scratch entry lends its accessors to decode the byte.
  WeekEntry entry;
  entry.Spread = spread;
  if (entry.Favourite())
    con.WriteText("<=");
  else
    con.WriteBlanks2();
  con.WriteBlanks2();
  // An unset spread blanks the points but still shows a half sign if that bit is set.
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
