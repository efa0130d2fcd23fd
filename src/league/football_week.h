// Football weeks: a week runs from Tuesday to Monday around its Sunday, so Thursday, Saturday
// and Monday games belong to the week of that Sunday.
#pragma once

#include <chrono>
#include <string>

#include "league/scores_file.h"
#include "season/season_database.h"

namespace pylonix::league {

// The Sunday of the football week a date falls in: the first Sunday after the day before.
GameDate SundayOfFootballWeek(const GameDate& date);

// Days since the epoch of a date, and back.
std::chrono::sys_days DaysOf(const GameDate& date);
GameDate DateOf(std::chrono::sys_days day);

// The month code a date has in a season that begins in `season_year`: its month in that year,
// 13..15 for January to March of the next year; 0 for any other date.
int MonthCode(int season_year, const GameDate& date);

// The date a week entry's month code and day name in a season of `season_year`.
GameDate EntryDate(int season_year, const WeekEntry& entry);

// "9/7/1986", the way the scores file writes dates.
std::string FormatDate(const GameDate& date);

}  // namespace pylonix::league
