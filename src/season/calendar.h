// Game dates and the calendar: weekdays, the date on a schedule line, the month and weekday
// pickers, and the schedule grid's fields, bounds and cursor steps.
#pragma once

#include <array>

#include "console/console.h"
#include "season/season_database.h"
#include "season/tables.h"

namespace pylonix {

// Weekday 1 (Sunday) .. 7 (Saturday) of month 1..12, day, year.
int DayOfWeek(int month, int day, int year);

// Writes the date of the week's game on grid line `line` (panel 1: right half at the layout's
// columns; any other panel: 40 columns further left) and stores its weekday in weekdays[week].
void ShowGameDate(Console& con, const SeasonDatabase& db, const GameLineLayout& layout, int season,
                  int slot, int week, int line, int panel, std::array<int, 31>& weekdays);

void HighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field);
void UnhighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field);

// The days of a month code in a season of `year`: February has 29 in a year whose number modulo
// 100 is divisible by 4 (right for 1980..2099), code 14 (February after New Year) always 28,
// code 15 (March after New Year) 31, and a code that names no month allows 31.
int DaysInMonth(int month_code, int year);

// The range ReadNumber is to accept for a field of a week's schedule line.
void FieldBounds(const SeasonDatabase& db, int week, int field, int season, int slot, int& minimum,
                 int& maximum);

// Moves the schedule editor's cursor to the next line after an entry.
void AdvanceGridCursor(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                       int& line, int field, int season);

void MonthPicker(Console& con, int top, int left);
void WeekdayPicker(Console& con, int top, int left);

}  // namespace pylonix
