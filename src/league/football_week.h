// Football weeks: a week runs from Tuesday to Monday around its Sunday, so Thursday, Saturday
// and Monday games belong to the week of that Sunday. A season's week 1 is the week of its
// opening Sunday.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

class FootballCalendar {
 public:
  // The season's calendar from its games: the opening Sunday is the Sunday most of the games
  // labelled week 1 are played around (the earliest of equals), or without such games the
  // Sunday of the earliest game counted back by its label.
  static FootballCalendar Of(const std::vector<const ScoreRow*>& games);

  // The week number of a date (below 1 before the opening week).
  int WeekOf(const GameDate& date) const;
  GameDate SundayOf(int week) const;

 private:
  std::chrono::sys_days opening_{};
};

// The month code a date has in a season that begins in `season_year`: its month in that year,
// 13..15 for January to March of the next year; 0 for any other date.
int MonthCode(int season_year, const GameDate& date);

// The date a week entry's month code and day name in a season of `season_year`.
GameDate EntryDate(int season_year, const WeekEntry& entry);

// "9/7/1986", the way the scores file writes dates.
std::string FormatDate(const GameDate& date);

}  // namespace pylonix::league
