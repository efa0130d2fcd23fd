/*
 * Writes records and percentages at the current cursor, so callers place it first; 12-4-0 comes
 * out as "(12- 4- 0)".
 */
#include "widgets/record_cells.h"

#include "season/number_cells.h"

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
  con.WriteName(PctCells(pct));
}

}  // namespace pylonix
