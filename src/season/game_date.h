// Game dates without the screen: weekdays, month lengths, and the month codes above 12 that a
// season uses for the games played after New Year.
#pragma once

#include <string>
#include <string_view>

#include "season/season_database.h"

namespace pylonix {

// Weekday 1 (Sunday) .. 7 (Saturday) of month 1..12, day, year.
int DayOfWeek(int month, int day, int year);

// The days of a month code in a season of `year`: February has 29 in a year whose number modulo
// 100 is divisible by 4 (right for 1980..2099); codes 13..15 are January..March of the year
// after, so February after New Year (code 14) has 29 when that year is a leap year; a code that
// names no month allows 31.
int DaysInMonth(int month_code, int year);

// A month code read on the calendar: codes 1..12 are the months of the season's Year, the codes
// above 12 the months of the year after (13 January, 14 February, 15 March).
struct CalendarMonth {
  int month = 0;
  int year = 0;
};
constexpr CalendarMonth CalendarMonthOf(int month_code, int season_year) {
  if (month_code > 12) return {month_code - 12, season_year + 1};
  return {month_code, season_year};
}

// The weekday 1..7 of the entry's game in a season of `season_year`.
int GameWeekday(const WeekEntry& entry, int season_year);

// The full names of month 1..12 and of weekday 1..7; empty for a number that names none.
std::string_view MonthName(int month);
std::string_view DayName(int weekday);

// The three cells a date shows of a month or day name: its first three letters, padded with
// blanks when the name is shorter (no name at all for a month code that names no month), so a
// line never keeps stale characters.
std::string Abbreviation(std::string_view name);

}  // namespace pylonix
