/*
 * Writes a record's counts and its percentage as cells of fixed width at the cursor.
 */
#include "widgets/record_cells.h"

namespace pylonix {

void WriteWonLostTied(Console& con, const WinLossTie& record) {
  con.WriteChar('(');
  con.WriteNum2(record.won);
  con.WriteChar('-');
  con.WriteNum2(record.lost);
  con.WriteChar('-');
  con.WriteNum2(record.tied);
  con.WriteChar(')');
}

void WritePct(Console& con, int pct) {
  if (pct == 1000) {
    con.WriteName("1.000");
    return;
  }
  if (pct < 0 || pct > 999) pct = 0;
  con.WriteName(" .");
  // For 625 the digits are 6, then 62 % 10 = 2, then 5.
  con.WriteDigit(pct / 100);
  con.WriteDigit(pct / 10 % 10);
  con.WriteDigit(pct % 10);
}

}  // namespace pylonix
