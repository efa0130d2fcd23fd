/*
 * Puts schedule dates on the screen and drives the cells of the schedule grid. ShowGameDate
 * derives the weekday from an entry's date, hands it back through the weekdays array and writes
 * weekday, month and day at the layout's columns. Highlighting and its removal share
 * PaintGridCell, so both cover the same cells, and AdvanceGridCursor clears the cell it leaves
 * before it works out the next line. The pickers write their numbered lists first and their frames
 * last.
 */
#include "widgets/calendar.h"

#include <algorithm>
#include <string_view>

namespace pylonix {

namespace {

void WriteAbbreviation(Console& con, std::string_view name) {
  con.WriteName(Abbreviation(name));
}

void PaintGridCell(Console& con, const GameLineLayout& layout, int line, int field,
                   std::int16_t attribute) {
  // A field of width 0 has no cells; without this return the range would end one column before it
  // starts.
  if (layout.Width(field) == 0) return;
  const int first = layout.Column(field) + 1;
  con.PaintCells(GameLineLayout::kBaseRow + line, first, first + layout.Width(field) - 1,
                 static_cast<std::uint8_t>(attribute));
}

}  // namespace

void ShowGameDate(Console& con, const SeasonDatabase& db, const GameLineLayout& layout, int season,
                  int slot, int week, int line, int panel, std::array<int, 31>& weekdays) {
  const WeekEntry& entry = db.Entry(season, slot, week);
  const int day = entry.Day();
  const CalendarMonth month = CalendarMonthOf(entry.Month(), db.Year(season));
  const int weekday = DayOfWeek(month.month, day, month.year);
  const std::string_view month_name = MonthName(month.month);
  // Slot 0 stays unused and weeks above 30 are not stored, though their date is still written.
  if (week >= 1 && week < static_cast<int>(weekdays.size())) weekdays[week] = weekday;

  const int shift = panel == 1 ? 0 : 40;
  const int row = GameLineLayout::kBaseRow + line;
  con.MoveTo(row, layout.Column(1) + 2 - shift);
  WriteAbbreviation(con, DayName(weekday));
  con.MoveTo(row, layout.Column(2) + 2 - shift);
  WriteAbbreviation(con, month_name);
  con.MoveTo(row, layout.Column(3) + 2 - shift);
  con.WriteNum2(day);
}

void HighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field) {
  PaintGridCell(con, layout, line, field, con.colours.Highlight);
}

void UnhighlightGridCell(Console& con, const GameLineLayout& layout, int line, int field) {
  PaintGridCell(con, layout, line, field, con.colours.Normal);
}

FieldRange FieldBounds(const SeasonDatabase& db, int week, int field, int season, int slot) {
  switch (field) {
    case 1:
      return {1, 7};
    case 2:
      return {1, 12};
    case 3:
      // The limit comes from the month the entry holds now, so the same day may be accepted or
      // refused after the month changes.
      return {1, DaysInMonth(db.Entry(season, slot, week).Month(), db.Year(season))};
    case 4:
      return {0, 99};
    case 5:
      return {1, db.TeamCount(season)};
    default:  // no such field: nothing is accepted
      return {1, 0};
  }
}

int AdvanceGridCursor(Console& con, const SeasonDatabase& db, const GameLineLayout& layout,
                      int line, int field, int season) {
  UnhighlightGridCell(con, layout, line, field);
  const int weeks = db.WeekCount(season);
  // Field 5 has one more stop two lines below the last week: with 17 weeks the cursor goes 17, 19,
  // 1, while the other fields go from 17 straight to 1.
  if (field == 5) {
    if (line == weeks + 2) return 1;
    return line + 1 > weeks ? weeks + 2 : line + 1;
  }
  return line + 1 > weeks ? 1 : line + 1;
}

void MonthPicker(Console& con, int top, int left) {
  for (int i = 1; i <= 12; ++i) {
    const bool first_half = i <= 6;
    con.MoveTo(top + (first_half ? i : i - 6), left + (first_half ? 1 : 14));
    con.WriteNum2(i);
    con.WriteChar(')');
    con.WriteChar(' ');
    con.WriteName(kMonthNames[i]);
  }
  con.DrawFrame(top, left, top + 7, left + 28);
}

void WeekdayPicker(Console& con, int top, int left) {
  for (int i = 1; i <= 7; ++i) {
    con.MoveTo(top + i, left);
    con.WriteBlanks(10);
    con.MoveTo(top + i, left + 1);
    con.WriteNum2(i);
    con.WriteChar(')');
    con.MoveTo(top + i, left + 5);
    WriteAbbreviation(con, kDayNames[i]);
    con.WriteChar('.');
  }
  // The blanks above start in the frame's left column, so the frame has to come after them.
  con.DrawFrame(top, left, top + 8, left + 10);
}

}  // namespace pylonix
