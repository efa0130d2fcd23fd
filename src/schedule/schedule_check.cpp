/*
 * Tests a season's entries against each other, collects the weeks that fail and turns them into a
 * text that is written to disk. CheckSeasonSchedule puts each week of a playing team to WeekAgrees
 * and keeps just team and week of a failure. ScheduleReport looks the entries up again from those
 * pairs, so the season must not be changed between the check and the report. The database is only
 * read, and the writing step handles nothing but the finished string.
 */
#include "schedule/schedule_check.h"

#include <cstdio>
#include <span>
#include <string_view>

#include "season/display_name.h"
#include "season/game_date.h"

namespace pylonix {

namespace {

constexpr std::size_t kErrorNameWidth = 16;

// The width is a minimum: 5 in width 2 gives " 5", while a longer number is not cut to the width.
std::string RightAligned(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// Weekday, month and day of an entry's date in a season of `year`.
std::string DateText(const WeekEntry& entry, int year) {
  // The stored month can be a code past December, so it is turned into a calendar month before its
  // name is looked up.
  const CalendarMonth month = CalendarMonthOf(entry.Month(), year);
  return Abbreviation(DayName(GameWeekday(entry, year))) + " " +
         Abbreviation(MonthName(month.month)) + " " + RightAligned(entry.Day(), 2);
}

}  // namespace

// The bye test comes first because a bye has no opponent either and would otherwise fail. A clash
// may count once or twice: if 3 names 7 and 7 has a bye, only 3 fails; if both name each other on
// different days, both fail.
bool WeekAgrees(const SeasonDatabase& db, int season, int team, int week) {
  const WeekEntry& mine = db.Entry(season, team, week);
  if (mine.IsBye()) return true;
  const int opponent = mine.Opponent();
  if (opponent == 0) return false;
  const WeekEntry& theirs = db.Entry(season, opponent, week);
  return theirs.Opponent() == team && theirs.Day() == mine.Day() &&
         theirs.Month() == mine.Month() && theirs.Away() != mine.Away();
}

ScheduleCheck CheckSeasonSchedule(const SeasonDatabase& db, int season) {
  ScheduleCheck check;
  for (int t = 1; t <= db.TeamCount(season); ++t) {
    // Teams not reached are absent from the result, not listed with zero failures.
    if (check.Errors() > kScheduleErrorLimit) break;
    TeamCheck team;
    team.team = t;
    team.reserved = db.Team(season, t).Reserved();
    if (!team.reserved)
      for (int w = 1; w <= db.WeekCount(season); ++w) {
        team.agrees[w] = WeekAgrees(db, season, t, w);
        if (team.agrees[w]) continue;
        ++team.failures;
        check.failures.push_back({t, w});
      }
    // Reserved teams are added too, with agrees all false and no failures, so a reader has to look
    // at reserved before the weeks.
    check.teams.push_back(team);
  }
  return check;
}

std::string ErrorName(const SeasonDatabase& db, int season, int team) {
  std::string name = TeamDisplayName(db, season, team);
  if (team >= 1 && name.size() < kErrorNameWidth) name.resize(kErrorNameWidth, ' ');
  return name;
}

std::string ErrorLine(const SeasonDatabase& db, int season, int team, int week) {
  // Team 0 stands for no opponent and is turned away before its entry is looked up.
  if (team < 1) return {};
  const WeekEntry& entry = db.Entry(season, team, week);
  return ErrorName(db, season, team) + ": " + DateText(entry, db.Year(season)) + " " +
         (entry.Away() ? "at " : "   ") + ErrorName(db, season, entry.Opponent());
}

std::string ScheduleReport(const SeasonDatabase& db, int season,
                           const std::vector<ScheduleFailure>& failures) {
  std::string report =
      "\n\n" + std::string(12, ' ') + RightAligned(db.Year(season), 14) + " Schedule Errors\n\n";
  for (const ScheduleFailure& failure : failures) {
    // The opponent is the one the tested team names. With none, the second line is empty, so a
    // failure still takes three lines.
    const int opponent = db.Entry(season, failure.team, failure.week).Opponent();
    report += ErrorLine(db, season, failure.team, failure.week) + "\n";
    report += ErrorLine(db, season, opponent, failure.week) + "\n\n";
  }
  return report;
}

WriteOutcome WriteScheduleReport(const std::filesystem::path& directory, const std::string& report,
                                 const WriteCall& write_call) {
  // A view of the report's own characters, not a copy; the string must live until the write
  // returns.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(report.data());
  return WriteFileWhole(directory / kScheduleReportName, std::span(bytes, report.size()),
                        ExistingFile::kReplaceName, write_call);
}

}  // namespace pylonix
