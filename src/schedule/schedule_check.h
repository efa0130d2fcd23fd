// The schedule check without the screen: every game is held twice, once by each of its teams, and
// the schedule editor writes only the typed team's entry; the check finds the weeks in which the
// two entries of a game do not agree, and the text of the report SCHEDULE.ERR that lists them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/atomic_file.h"
#include "season/season_database.h"

namespace pylonix {

// Once this many failures are counted the check starts no further team.
inline constexpr int kScheduleErrorLimit = 100;

// Team `team`'s entry of `week` is matched by its opponent's: the opponent names the team on the
// same day of the same month, and exactly one of the two is away. A week without an opponent does
// not agree, unless it is a bye.
bool WeekAgrees(const SeasonDatabase& db, int season, int team, int week);

struct TeamCheck {
  int team = 0;
  // Reserved slots (Division 99) have no games in the season and are not tested.
  bool reserved = false;
  std::array<bool, kWeekSlots + 1> agrees{};  // weeks 1..WeekCount
  int failures = 0;
};

struct ScheduleFailure {
  int team = 0;
  int week = 0;
};

struct ScheduleCheck {
  std::vector<TeamCheck> teams;           // the teams started, in slot order
  std::vector<ScheduleFailure> failures;  // team by team, week by week
  int Errors() const { return static_cast<int>(failures.size()); }
  bool TooManyErrors() const { return Errors() >= kScheduleErrorLimit; }
};

// Tests teams 1..TeamCount week by week; a team is started only while at most 100 failures are
// counted, and then all its weeks are tested.
ScheduleCheck CheckSeasonSchedule(const SeasonDatabase& db, int season);

// A team's name in the report: its display name, padded with blanks to 16 characters (a longer
// one is kept whole); nothing for team 0.
std::string ErrorName(const SeasonDatabase& db, int season, int team);

// One team's game line of a week in the report, without the line end: name, ": ", weekday,
// month, day, "at " or three blanks, and the opponent's name (nothing for no opponent). Nothing
// for team 0.
std::string ErrorLine(const SeasonDatabase& db, int season, int team, int week);

// The whole report: two empty lines, the header, an empty line, then per failure the tested
// team's game line, its opponent's game line of that week and an empty line.
std::string ScheduleReport(const SeasonDatabase& db, int season,
                           const std::vector<ScheduleFailure>& failures);

inline constexpr const char* kScheduleReportName = "SCHEDULE.ERR";

// Writes the report into `directory` whole or not at all: a report that cannot be written leaves
// an existing one as it was.
WriteOutcome WriteScheduleReport(const std::filesystem::path& directory, const std::string& report,
                                 const WriteCall& write_call = {});

}  // namespace pylonix
