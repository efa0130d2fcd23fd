// Numbers as the screens and reports write them into their fixed cells, as text: two-digit and
// four-digit numbers with blanks for leading zeros, a spread's whole points with its half sign,
// and a winning percentage. Code page 437, as the cells hold it.
#pragma once

#include <string>

namespace pylonix {

// Two cells: the tens blank below 10; a value outside 0..99 as 0.
std::string Num2Cells(int value);

// Four cells: leading zeros blank (the last digit always shown); a value outside 0..9999 as 0.
std::string Num4Cells(int value);

// Three cells: the whole points as two digits (two blanks when they are 0 and a half point
// follows), then the half sign (code 171) or a blank.
std::string HalfPointsCells(int whole, bool half);

// Five cells: "1.000" for 1000, otherwise a blank, a point and three digits with leading zeros
// (a value outside 0..999 as 0).
std::string PctCells(int pct);

}  // namespace pylonix
