// The dates of a season's football weeks: the Sundays a new season is set up with, and the date
// changes of the schedule editor. Month codes 13..15 are January..March after New Year, and a
// season never runs past March of the year after it began, the last month a code can name.
#pragma once

#include <optional>

#include "season/season_database.h"

namespace pylonix {

inline constexpr int kLastMonthCode = 15;

struct GameDate {
  int month = 0;  // month code 1..15
  int day = 0;

  friend bool operator==(const GameDate&, const GameDate&) = default;
};

// The Sunday of week `week` (1..) of a season of `year` opening on Sunday `opening`; nothing when
// that Sunday falls after March of the following year.
std::optional<GameDate> WeekSunday(GameDate opening, int year, int week);

// The answers of the season set-up.
struct SeasonSetUp {
  int weeks = 16;
  int start_month = 9;
  int opening_day = 1;
};

// Moves seasons 2..slot down one place (season i := season i + 1, with its TeamCount), dropping
// season 1; slot `slot` keeps what it held, ready to be set up.
void ShiftSeasons(SeasonDatabase& db, int slot);

// Gives the slot its Year and WeekCount and writes, in weeks 1..weeks of every team of the slot,
// that week's Sunday with no opponent, home, no spread, no result and no bye. Names, divisions
// and the weeks behind `weeks` stay. The caller has checked that every week fits (WeekSunday).
void ApplySeasonSetUp(SeasonDatabase& db, int slot, int year, const SeasonSetUp& setup);

// The first season of eight divisions: whether a season set up for `year` from what the slot
// carries over asks to align its teams (from 2002, when the slot holds teams of six divisions).
inline constexpr int kFirstEightDivisionYear = 2002;
bool OffersAlignment(const SeasonDatabase& db, int slot, int year);

// Gives every team of the slot the eight-division code of its six-division one (AlignedDivision):
// afterwards only the clubs that changed division need moving with F5. Reserved and other codes
// stay.
void AlignEightDivisions(SeasonDatabase& db, int slot);

// Empties weeks 1..30 of every slot of the season (no date, no opponent, home, no bye) before its
// schedule is set up again; spreads and scores are left to the set-up.
void EraseSchedule(SeasonDatabase& db, int season);

// The date of a game moved from `sunday` to weekday 1..7 of the same football week (Monday is
// the day after, Tuesday to Saturday the days before); nothing when that date has no month code.
std::optional<GameDate> MoveToWeekday(GameDate sunday, int weekday, int year);

// Whether the season began in the autumn: week 1 of its first slot that is not reserved lies in
// July to December.
bool SeasonBeganInAutumn(const SeasonDatabase& db, int season);

// The month code the editor stores for a typed month 1..12: in a season that began in the autumn
// January to March are the months after New Year (13..15); every other month is stored as typed.
int TypedMonthCode(int typed, bool autumn_season);

// The day a game keeps when its month changes to `month_code`: cut to the month's length, with
// February (code 2 or 14) counted as 28 days.
int DayInNewMonth(int day, int month_code);

}  // namespace pylonix
