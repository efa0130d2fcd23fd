/*
 * Converts between GameDate and day counts, so that football weeks can be worked out across month
 * and year ends, and maps dates to season months.
 */
#include "league/football_week.h"

#include "season/game_date.h"

namespace pylonix::league {

using std::chrono::sys_days;

sys_days DaysOf(const GameDate& date) {
  return sys_days{std::chrono::year(date.year) / static_cast<int>(date.month) /
                  static_cast<int>(date.day)};
}

GameDate DateOf(sys_days day) {
  const std::chrono::year_month_day ymd{day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

GameDate SundayOfFootballWeek(const GameDate& date) {
  // Stepping back a day first keeps Monday with the Sunday before it. Monday 9/8/1986 steps to
  // Sunday 9/7 and adds 0; Tuesday 9/9 steps to Monday and adds 6, giving 9/14.
  const sys_days before = DaysOf(date) - std::chrono::days{1};
  return DateOf(before + (std::chrono::Sunday - std::chrono::weekday{before}));
}

int MonthCode(int season_year, const GameDate& date) {
  if (date.year == season_year) return date.month;
  // January 1987 in season 1986 is 13; April 1987 gives 0.
  if (date.year == season_year + 1 && date.month <= 3) return date.month + 12;
  return 0;
}

GameDate EntryDate(int season_year, const WeekEntry& entry) {
  const CalendarMonth month = CalendarMonthOf(entry.Month(), season_year);
  return {month.year, month.month, entry.Day()};
}

std::string FormatDate(const GameDate& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
         std::to_string(date.year);
}

}  // namespace pylonix::league
