// The cells of a spread-coded value (a Spread byte or a spread bound) that several screens write.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace pylonix {

// Three cells for a spread-coded value: the whole points as two digits (two blanks when they
// are 0 and a half point is set), then the half sign or a blank.
void WriteHalfPoints(Console& con, int value);

// The 11-column spread cell of a visitor's Spread byte at the cursor, as the spreads grid
// shows it: the arrow points at the favourite, "<=" the visitor and "=>" the home team.
void DrawSpreadCell(Console& con, std::uint8_t spread);

}  // namespace pylonix
