/*
 * Compares DayOfWeek, called with month, day and year, with the standard chrono calendar for each
 * day from 1980 to 2099, then with fixed dates that include day 0. For some earlier years only the
 * range of the result is checked, 1 for Sunday to 7 for Saturday.
 */
#include "season/game_date.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pylonix {
namespace {

TEST(CalendarDayOfWeek, MatchesTheGregorianCalendarOnEveryDayOf1980To2099) {
  using namespace std::chrono;
  const sys_days first = year{1980} / January / 1;
  const sys_days last = year{2099} / December / 31;
  int checked = 0;
  for (sys_days d = first; d <= last; d += days{1}) {
    const year_month_day ymd{d};
    // c_encoding gives Sunday as 0, so Saturday's 6 becomes 7.
    const int expected = static_cast<int>(weekday{d}.c_encoding()) + 1;  // 1 = Sunday
    const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const int y = static_cast<int>(ymd.year());
    ASSERT_EQ(DayOfWeek(month, day, y), expected) << y << "-" << month << "-" << day;
    ++checked;
  }
  // Of the 120 years, 30 are leap years, 1980 to 2096 in steps of four; 2000 is one because it
  // divides by 400.
  EXPECT_EQ(checked, 120 * 365 + 30);
}

TEST(CalendarDayOfWeek, KnownDatesAndDayZero) {
  struct Case {
    int month, day, year, weekday;
  };
  const Case cases[] = {
      {9, 7, 1986, 1},    // a Sunday
      {2, 29, 1984, 4},   // Wednesday
      {3, 1, 2000, 4},    // Wednesday
      {12, 31, 2099, 5},  // Thursday
      {1, 1, 1986, 4},    // Wednesday
      {1, 1, 1980, 3},    // Tuesday
      {3, 0, 1987, 7},    // day 0 of March 1987: 28 February 1987, a Saturday
      {3, 0, 1988, 2},    // day 0 of March 1988: 29 February 1988, a Monday
      {1, 0, 1987, 4},    // day 0 of January 1987: 31 December 1986, a Wednesday
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayOfWeek(c.month, c.day, c.year), c.weekday)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(CalendarDayOfWeek, StaysInsideTheWeekForYearsBefore1980) {
  // Months 0 and 13 to 15 and dates such as 31 February name no real day, so just the bounds are
  // checked.
  for (int year : {0, 1, 1900, 1979})
    for (int month = 0; month <= 15; ++month)
      for (int day = 0; day <= 31; ++day) {
        const int weekday = DayOfWeek(month, day, year);
        ASSERT_GE(weekday, 1);
        ASSERT_LE(weekday, 7);
      }
}

}  // namespace
}  // namespace pylonix
