// CHECK SCHEDULE MENU F1..F4 "Run schedule checker": the check of one season shown team by team,
// OK or OOPS, with the weeks ticking by, and the failures written to SCHEDULE.ERR beside the
// statistics file. A season without failures leaves an existing report as it was.
#include <string>
#include <string_view>
#include <system_error>

#include "schedule/schedule_check.h"
#include "schedule/schedule_screens.h"
#include "widgets/key_table.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

// Each week shown, and each failure, holds the screen a moment; the first failures longer, so
// they can be seen going by.
constexpr int kWeekDelay = 100;
constexpr int kEarlyFailureDelay = 800;
constexpr int kLateFailureDelay = 100;
constexpr int kEarlyFailures = 15;
constexpr int kMessageColumn = 14;

// Only F9 leaves, "Press F9 to EXIT" at the foot of the screen.
enum class CheckerAction { kExit };
constexpr KeyTable<CheckerAction, 1> kCheckerKeys{
    .keys = {{{9, CheckerAction::kExit, 0, "to EXIT"}}},
    .separator = " ",
};

// Teams up to half of the count on the left, the others on the right; the left column holds one
// team more for an odd count.
void TeamPosition(int team, int team_count, int& row, int& column) {
  const int half = (team_count + 1) / 2;
  row = team <= half ? team + 2 : team - half + 2;
  column = team <= half ? 5 : 45;
}

void ShowStatus(Console& con, int row, int status_column, std::string_view text) {
  con.MoveTo(row, status_column);
  con.WriteText(text);
}

// Runs the team's weeks by on the screen, pausing as each is tested.
void ShowTeam(Context& ctx, int season, const TeamCheck& team, int& errors_shown) {
  Console& con = ctx.con;
  int row = 0;
  int column = 0;
  TeamPosition(team.team, ctx.db.TeamCount(season), row, column);
  con.MoveTo(row, column);
  WriteTeamName(con, ctx.db, season, team.team);
  const int status_column = column + 18;
  if (team.reserved) {
    ShowStatus(con, row, status_column, "reserved            ");
    return;
  }
  for (int w = 1; w <= ctx.db.WeekCount(season); ++w) {
    con.MoveTo(row, status_column);
    con.WriteBlanks(21);
    con.MoveTo(row, status_column);
    WriteTeamName(con, ctx.db, season, ctx.db.Entry(season, team.team, w).Opponent());
    con.Delay(kWeekDelay);
    if (team.agrees[w]) continue;
    ++errors_shown;
    con.Delay(errors_shown < kEarlyFailures ? kEarlyFailureDelay : kLateFailureDelay);
  }
  ShowStatus(con, row, status_column,
             team.failures == 0 ? "OK                  " : "OOPS                ");
}

// Where the report went: the usual line, or why it could not be written.
void ShowReportOutcome(Console& con, const WriteOutcome& outcome) {
  con.MoveTo(23, kMessageColumn);
  if (outcome.status == WriteOutcome::kWritten) {
    con.WriteText("Schedule errors are stored in file SCHEDULE.ERR");
    return;
  }
  con.WriteText("Schedule errors could not be stored in SCHEDULE.ERR");
  // The reason in brackets, cut to fit the row.
  constexpr std::size_t kReasonRoom = kScreenColumns - kMessageColumn - 1;
  const std::string reason = std::generic_category().message(outcome.error);
  con.MoveTo(24, kMessageColumn);
  con.WriteChar('(');
  con.WriteName(std::string_view(reason).substr(0, kReasonRoom));
  con.WriteChar(')');
}

}  // namespace

void CheckSchedule(Context& ctx, int season) {
  Console& con = ctx.con;
  con.MoveTo(1, 26);
  con.WriteNum4(ctx.db.Year(season));
  con.WriteText(" Schedule Check");

  const ScheduleCheck check = CheckSeasonSchedule(ctx.db, season);
  int errors_shown = 0;
  for (const TeamCheck& team : check.teams) ShowTeam(ctx, season, team, errors_shown);

  if (check.Errors() > 0) {
    const WriteOutcome outcome = WriteScheduleReport(
        ctx.file.Path().parent_path(), ScheduleReport(ctx.db, season, check.failures));
    if (check.TooManyErrors()) {
      con.MoveTo(22, kMessageColumn);
      con.WriteText("Too many errors - schedule checker abort");
    }
    ShowReportOutcome(con, outcome);
  }

  con.MoveTo(25, 26);
  con.WriteText("Press ");
  con.WriteText(kCheckerKeys.KeyLine());
  con.WriteChar(' ');
  // A field that accepts no number: only F9 leaves.
  const int field_column = con.CursorColumn();
  while (kCheckerKeys.ActionFor(con.ReadNumber(25, field_column, field::kBlank, 1, 0)) !=
         CheckerAction::kExit) {
  }
}

}  // namespace pylonix
