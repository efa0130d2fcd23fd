/*
 * Calculates the dates of a season and writes its blank or erased schedule. A date is a day with a
 * month code, which runs on past 12 into the next year, so later games still sort after earlier
 * ones. Week dates and weekday moves both rest on MovedByDays and come back empty when the codes
 * run out. For a new season above slot 1, ShiftSeasons has to run before ApplySeasonSetUp, since
 * it copies the old content of that slot down before it is overwritten.
 */
#include "schedule/season_dates.h"

#include "season/game_date.h"
#include "season/tables.h"

namespace pylonix {

namespace {

// `date` of the season that begins in `year`, moved by at most a month's days either way;
// nothing when that leaves what a month code can hold.
std::optional<GameDate> MovedByDays(GameDate date, int days, int year) {
  // Only one month border is crossed, hence the limit on the days: 28 September plus 7 is day 35,
  // less 30 gives 5 October.
  date.day += days;
  if (date.day > DaysInMonth(date.month, year)) {
    date.day -= DaysInMonth(date.month, year);
    date.month += 1;
  } else if (date.day < 1) {
    date.month -= 1;
    if (date.month < 1) return std::nullopt;
    date.day += DaysInMonth(date.month, year);
  }
  if (date.month > kLastMonthCode) return std::nullopt;
  return date;
}

}  // namespace

std::optional<GameDate> WeekSunday(GameDate opening, int year, int week) {
  std::optional<GameDate> date = opening;
  // Week 1 is the opening date itself. The steps are single weeks because MovedByDays cannot cross
  // several months at once, and the loop ends as soon as a date is lost.
  for (int w = 2; w <= week && date; ++w) date = MovedByDays(*date, 7, year);
  return date;
}

// Runs upward so that each season is copied before it is overwritten: for slot 3, season 2 goes to
// 1, then 3 to 2. Slot 3 keeps its old content, teams included, until it is set up.
void ShiftSeasons(SeasonDatabase& db, int slot) {
  for (int i = 1; i <= slot - 1 && i < kSeasons; ++i) {
    db.Season(i) = db.Season(i + 1);
    db.SetTeamCount(i, db.TeamCount(i + 1));
  }
}

bool OffersAlignment(const SeasonDatabase& db, int slot, int year) {
  return year >= kFirstEightDivisionYear && db.TeamCount(slot) > 0 && !db.EightDivisions(slot);
}

void AlignEightDivisions(SeasonDatabase& db, int slot) {
  for (int t = 1; t <= db.TeamCount(slot); ++t)
    db.SetDivision(slot, t, AlignedDivision(db.Team(slot, t).Division()));
}

// Resets the games of the weeks asked for but leaves the teams in the slot alone; their count
// decides how many entries are written.
void ApplySeasonSetUp(SeasonDatabase& db, int slot, int year, const SeasonSetUp& setup) {
  SeasonBlock& block = db.Season(slot);
  block.Year = static_cast<std::int16_t>(year);
  block.SetWeekCount(setup.weeks);
  for (int w = 1; w <= setup.weeks && w <= kMaxGameWeeks; ++w) {
    // A week beyond the last month code gets that code with day 0 in place of a real date.
    const GameDate sunday = WeekSunday({setup.start_month, setup.opening_day}, year, w)
                                .value_or(GameDate{kLastMonthCode, 0});
    for (int t = 1; t <= db.TeamCount(slot); ++t) {
      WeekEntry& entry = db.Entry(slot, t, w);
      entry.SetGameWord(0);  // no opponent, home
      entry.SetMonth(sunday.month);
      entry.SetDay(sunday.day);
      entry.Spread = kSpreadUnset;
      entry.PointsFor = kScoreUnset;
      entry.PointsAgainst = kScoreUnset;
      entry.SetBye(false);
      entry.SetTotalCode(kTotalNone);
    }
  }
}

// Goes over all team and week slots, not just those in use. Only the game word and the bye mark
// are set here; scores stay until the season is set up again.
void EraseSchedule(SeasonDatabase& db, int season) {
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int w = 1; w <= kWeekSlots; ++w) {
      WeekEntry& entry = db.Entry(season, t, w);
      entry.SetGameWord(kGameWordErased);
      entry.SetBye(false);
    }
}

std::optional<GameDate> MoveToWeekday(GameDate sunday, int weekday, int year) {
  // Keeps the index into the shift table within 1 to 7.
  if (weekday < 1 || weekday > 7) return std::nullopt;
  return MovedByDays(sunday, kWeekdayShift[weekday], year);
}

// The first playing team's opening week decides for the whole season; without a playing team the
// answer is no.
bool SeasonBeganInAutumn(const SeasonDatabase& db, int season) {
  for (int t = 1; t <= db.TeamCount(season); ++t) {
    if (db.Team(season, t).Reserved()) continue;
    const int month = db.Entry(season, t, 1).Month();
    return month >= 7 && month <= 12;
  }
  return false;
}

int TypedMonthCode(int typed, bool autumn_season) {
  // In an autumn season a typed 1 becomes 13, January of the next year, while 9 would give 21,
  // past the last code, and stays September.
  if (autumn_season && typed >= 1 && typed + 12 <= kLastMonthCode) return typed + 12;
  return typed;
}

// Shortens a day the new month lacks: 31 moved to September becomes 30. A code outside the range
// tested here counts as 31 days.
int DayInNewMonth(int day, int month_code) {
  const int length = month_code >= 1 && month_code <= 14 ? kMonthLengths[month_code] : 31;
  return day > length ? length : day;
}

}  // namespace pylonix
