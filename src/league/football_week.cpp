#include "league/football_week.h"

#include <map>

#include "season/game_date.h"

namespace pylonix::league {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

sys_days Days(const GameDate& date) {
  return sys_days{std::chrono::year(date.year) / static_cast<int>(date.month) /
                  static_cast<int>(date.day)};
}

GameDate DateOf(sys_days days_since) {
  const std::chrono::year_month_day ymd{days_since};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// The Sunday of the football week a date falls in: the first Sunday after the day before.
sys_days SundayOfWeek(sys_days date) {
  const sys_days before = date - days{1};
  return before + (std::chrono::Sunday - std::chrono::weekday{before});
}

}  // namespace

FootballCalendar FootballCalendar::Of(const std::vector<const ScoreRow*>& games) {
  FootballCalendar calendar;
  std::map<sys_days, int> votes;
  for (const ScoreRow* game : games)
    if (game->week == 1) ++votes[SundayOfWeek(Days(game->date))];
  if (!votes.empty()) {
    auto best = votes.begin();
    for (auto it = votes.begin(); it != votes.end(); ++it)
      if (it->second > best->second) best = it;
    calendar.opening_ = best->first;
  } else if (!games.empty()) {
    const ScoreRow* earliest = games.front();
    for (const ScoreRow* game : games)
      if (Days(game->date) < Days(earliest->date)) earliest = game;
    calendar.opening_ = SundayOfWeek(Days(earliest->date)) - days{7 * (earliest->week - 1)};
  }
  return calendar;
}

int FootballCalendar::WeekOf(const GameDate& date) const {
  const auto gap = (SundayOfWeek(Days(date)) - opening_).count();
  return static_cast<int>(gap >= 0 ? gap / 7 + 1 : -((-gap) / 7) + 1);
}

GameDate FootballCalendar::SundayOf(int week) const {
  return DateOf(opening_ + days{7 * (week - 1)});
}

int MonthCode(int season_year, const GameDate& date) {
  if (date.year == season_year) return date.month;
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
