// Game dates and the calendar: weekdays, the date on a schedule line, the month and weekday
// pickers, and the schedule grid's fields, bounds and cursor steps.
#pragma once

#include <array>

#include "console/console.h"
#include "season/game_date.h"
#include "season/season_database.h"
#include "season/tables.h"

namespace pylonix {

// Writes the date of the week's game on grid line `line` (panel 1: right half at the layout's
// columns; any other panel: 40 columns further left) and stores its weekday in weekdays[week].
void ShowGameDate(Console& con, const SeasonDatabase& db, const GameLineLayout& layout, int season,
                  int slot, int week, int line, int panel, std::array<int, 31>& weekdays);

void HighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field);
void UnhighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field);

// The range ReadNumber is to accept for a field of a week's schedule line.
struct FieldRange {
  int minimum = 1;
  int maximum = 0;
};
FieldRange FieldBounds(const SeasonDatabase& db, int week, int field, int season, int slot);

// The schedule editor's cursor line after an entry on `line`, whose cell loses its highlight.
int AdvanceGridCursor(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                      int line, int field, int season);

void MonthPicker(Console& con, int top, int left);
void WeekdayPicker(Console& con, int top, int left);

}  // namespace pylonix
