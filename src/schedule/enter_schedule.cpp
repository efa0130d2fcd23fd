// ENTER NEW SCHEDULE MENU F1 "Enter schedule": asks for a year, then sets up a new season in
// year order (dropping the oldest), or resumes, modifies or re-enters the schedule of a season
// already held.
#include <string>

#include "console/bottom_row.h"
#include "schedule/season_dates.h"
#include "schedule/team_schedule.h"
#include "season/week_queries.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

constexpr int kColumn = kDialogueColumn;

void WriteAt(Console& con, int row, std::string_view text) {
  con.MoveTo(row, kColumn);
  con.WriteText(text);
}

// A year 1980..2099, or 0 after F9; Left and Right are not answers.
int AskYear(Context& ctx) {
  WriteAt(ctx.con, 3, "Schedule for what year ?");
  for (;;) {
    const FieldCode key = ctx.con.ReadYear(3, 70, ctx.tables.TodayYear);
    if (key.kind == FieldCode::kExit) return 0;
    if (key.kind == FieldCode::kValue) return key.value;
  }
}

int HeldSlot(const SeasonDatabase& db, int year) {
  for (int s = 1; s <= kSeasons; ++s)
    if (db.Year(s) == year) return s;
  return 0;
}

// The slot a new season of `year` takes, keeping the seasons in year order; 0 when it is older
// than every season held.
int SlotForNewSeason(const SeasonDatabase& db, int year) {
  for (int s = kSeasons; s >= 1; --s)
    if (year > db.Year(s)) return s;
  return 0;
}

// The first playing team with a week that has neither an opponent nor a bye mark; 0 when the
// schedule is complete.
int FirstIncompleteTeam(const SeasonDatabase& db, int season) {
  for (int t = 1; t <= db.TeamCount(season); ++t) {
    if (db.Team(season, t).Reserved()) continue;
    for (int w = 1; w <= db.WeekCount(season); ++w) {
      const WeekEntry& entry = db.Entry(season, t, w);
      if (entry.Opponent() == 0 && !entry.IsBye()) return t;
    }
  }
  return 0;
}

void ExistingSchedule(Context& ctx, int season, int year) {
  Console& con = ctx.con;
  WriteAt(con, 5, "That schedule already exists.");
  WriteAt(con, 7, "You can :");
  WriteAt(con, 8, "  1) Modify it");
  WriteAt(con, 9, "  2) Erase it & re-enter");
  WriteAt(con, 11, "What is your choice ? ");
  FieldCode choice{FieldCode::kExit};
  while (choice.kind != FieldCode::kValue) choice = con.ReadNumber(11, 65, field::kBlank, 1, 2);
  if (choice.value == 1) {
    ModifySchedule(ctx, season, 1);
    return;
  }
  // Its results would go with the schedule: asked first, and N leaves the season as it is.
  if (HoldsResults(ctx.db, season) &&
      !AskOnBottomRow(
          con, " Erase " + std::to_string(year) + " with its results and enter it again (Y/N) ? "))
    return;
  EraseSchedule(ctx.db, season);
  con.ClearRightHalf();
  con.MoveTo(3, kColumn);
  con.WriteText("New schedule : ");
  con.WriteNum4(year);
  while (SetUpSeason(ctx, season, year, false) == SetUpOutcome::kAbandoned) {
  }
}

}  // namespace

void EnterSchedule(Context& ctx) {
  Console& con = ctx.con;
  SeasonDatabase& db = ctx.db;
  con.ClearScreen();
  ShowTeamList(con, db, kSeasons, 1, 1);
  for (;;) {
    const int year = AskYear(ctx);
    if (year == 0) return;
    if (const int held = HeldSlot(db, year); held != 0) {
      if (const int team = FirstIncompleteTeam(db, held); team != 0)
        ModifySchedule(ctx, held, team);
      else
        ExistingSchedule(ctx, held, year);
      return;
    }
    const int slot = SlotForNewSeason(db, year);
    if (slot == 0) {
      WriteAt(con, 5, "That year is too long ago.");
      WriteAt(con, 7, "Please enter recent schedules.");
      con.Delay(10000);
      con.ClearRightHalf();
      continue;
    }
    // Slot 1 is overwritten in place; a newer slot first moves the seasons below it down.
    // Left with Up, the year is asked again over the questions as they stand.
    if (SetUpSeason(ctx, slot, year, slot > 1) == SetUpOutcome::kAbandoned) continue;
    ModifySchedule(ctx, slot, 1);
    return;
  }
}

}  // namespace pylonix
