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

}  // namespace pylonix
