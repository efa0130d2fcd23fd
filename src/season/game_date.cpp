#include "season/game_date.h"

#include <algorithm>
#include <array>

#include "season/tables.h"

namespace pylonix {

// Days counted from the start of 1980 with the leap rule of years whose number modulo 100 is
// divisible by 4, which is the Gregorian calendar for 1980..2099.
int DayOfWeek(int month, int day, int year) {
  const int y = year - 1980;
  int n = 365 * y + (y - 1) / 4;
  if ((year % 100) % 4 == 0 && month > 2) n += 1;
  // The days of months 1 .. month - 1 (at most 14), summed once.
  static constexpr std::array<int, 16> kDaysBefore = [] {
    std::array<int, 16> days{};
    for (int m = 2; m <= 15; ++m) days[m] = days[m - 1] + kMonthLengths[m - 1];
    return days;
  }();
  n += kDaysBefore[std::clamp(month, 1, 15)];
  n += day + 2;
  if (year == 1980) n -= 1;
  // A year before 1980 (an empty season slot has Year 0) makes n negative; the weekday still
  // lands in 1..7 so that no caller indexes outside the day names.
  return (n % 7 + 7) % 7 + 1;
}

int DaysInMonth(int month_code, int year) {
  if (month_code > 12 && month_code <= 15) {
    const CalendarMonth month = CalendarMonthOf(month_code, year);
    return DaysInMonth(month.month, month.year);
  }
  if (month_code == 2 && (year % 100) % 4 == 0) return 29;
  // A code outside 1..15 names no month and allows any day.
  if (month_code < 1 || month_code > 12) return 31;
  return kMonthLengths[month_code];
}

int GameWeekday(const WeekEntry& entry, int season_year) {
  const CalendarMonth month = CalendarMonthOf(entry.Month(), season_year);
  return DayOfWeek(month.month, entry.Day(), month.year);
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[month] : std::string_view{};
}

std::string_view DayName(int weekday) {
  return weekday >= 1 && weekday <= 7 ? kDayNames[weekday] : std::string_view{};
}

std::string Abbreviation(std::string_view name) {
  std::string shown(name.substr(0, 3));
  shown.resize(3, ' ');
  return shown;
}

}  // namespace pylonix
