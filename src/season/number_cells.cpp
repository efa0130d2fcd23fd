/*
 * Formats numbers as text of fixed width; a value out of range is shown as 0.
 */
#include "season/number_cells.h"

#include "platform/cp437.h"

namespace pylonix {

std::string Num2Cells(int value) {
  if (value < 0 || value > 99) value = 0;
  std::string cells(2, ' ');
  if (value >= 10) cells[0] = static_cast<char>('0' + value / 10);
  cells[1] = static_cast<char>('0' + value % 10);
  return cells;
}

std::string Num4Cells(int value) {
  // At most four digits also keeps the unsigned 4 - size() below from wrapping.
  if (value < 0 || value > 9999) value = 0;
  std::string cells = std::to_string(value);
  return std::string(4 - cells.size(), ' ') + cells;
}

std::string HalfPointsCells(int whole, bool half) {
  // A lone half drops the zero: two blanks, then the sign.
  std::string cells = whole == 0 && half ? std::string(2, ' ') : Num2Cells(whole);
  cells += half ? static_cast<char>(cp437::kHalfSign) : ' ';
  return cells;
}

std::string PctCells(int pct) {
  // Tested first, since the range check would turn 1000 into 0; 56 gives " .056".
  if (pct == 1000) return "1.000";
  if (pct < 0 || pct > 999) pct = 0;
  const std::string digits = std::to_string(pct);
  return " ." + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace pylonix
