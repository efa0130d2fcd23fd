// The set-up of a new season: the number of weeks, the month it starts in and its opening
// Sunday, asked in the right half of the screen; then every week's Sunday is written for every
// team.
#include <string_view>

#include "schedule/season_dates.h"
#include "schedule/team_schedule.h"
#include "season/calendar.h"
#include "season/tables.h"

namespace pylonix {

namespace {

constexpr int kColumn = kDialogueColumn;
constexpr int kMessageWidth = 31;

enum class Step { kWeeks, kMonth, kDay, kDone, kAbandoned };

void WriteAt(Console& con, int row, std::string_view text) {
  con.MoveTo(row, kColumn);
  con.WriteText(text);
}

// Rows 23 and 24 of the dialogue, each blanked over the message's width first.
void ShowMessageRows(Console& con) {
  for (const int row : {23, 24}) {
    con.MoveTo(row, kColumn);
    con.WriteBlanks(kMessageWidth);
  }
}

// A value, or the step the key leads to: Up goes back one question, every other key asks again.
struct Answer {
  bool answered = false;
  bool back = false;
  int value = 0;
};

Answer Ask(Console& con, int row, int column, int initial, int maximum) {
  for (;;) {
    const FieldCode key = con.ReadNumberField(row, column, initial, 1, maximum);
    if (key.kind == FieldCode::kValue) return {true, false, key.value};
    if (key.kind == FieldCode::kUp) return {false, true, 0};
  }
}

bool IsSunday(const SeasonSetUp& setup, int year) {
  return DayOfWeek(setup.start_month, setup.opening_day, year) == 1;
}

void RefuseWeekday(Console& con, const SeasonSetUp& setup, int year) {
  ShowMessageRows(con);
  con.MoveTo(23, kColumn);
  con.WriteText("Sorry, but ");
  con.WriteName(kMonthNames[setup.start_month]);
  con.WriteChar(' ');
  con.WriteNum2(setup.opening_day);
  con.WriteChar(' ');
  con.WriteNum4(year);
  con.MoveTo(24, kColumn);
  con.WriteText("is a ");
  con.WriteName(kDayNames[DayOfWeek(setup.start_month, setup.opening_day, year)]);
  con.WriteText(".            ");
}

// A month code holds no date after March of the following year, so a season that would run on
// beyond it is refused rather than stored with dates that are not its own.
void RefuseLength(Console& con, const SeasonSetUp& setup, int year) {
  ShowMessageRows(con);
  con.MoveTo(23, kColumn);
  con.WriteText("Sorry, but ");
  con.WriteNum2(setup.weeks);
  con.WriteText(" weeks would end");
  con.MoveTo(24, kColumn);
  con.WriteText("after March ");
  con.WriteNum4(year + 1);
  con.WriteChar('.');
}

// The questions, each Up going back to the one before; the store is not touched here.
Step AskSetUp(Console& con, int year, SeasonSetUp& setup) {
  Step step = Step::kWeeks;
  while (step != Step::kDone && step != Step::kAbandoned) {
    switch (step) {
      case Step::kWeeks: {
        WriteAt(con, 5, "How many weeks are there in");
        WriteAt(con, 6, "the regular season ? ");
        const Answer a = Ask(con, 6, 67, 16, 20);
        if (a.back) {
          step = Step::kAbandoned;
        } else {
          setup.weeks = a.value;
          step = Step::kMonth;
        }
        break;
      }
      case Step::kMonth: {
        MonthPicker(con, 8, 44);
        constexpr std::string_view kSecondLine = "season start ?  ";
        WriteAt(con, 17, "In what month does the regular");
        WriteAt(con, 18, kSecondLine);
        const Answer a = Ask(con, 18, kColumn + static_cast<int>(kSecondLine.size()), 9, 12);
        if (a.back) {
          step = Step::kWeeks;
        } else {
          setup.start_month = a.value;
          step = Step::kDay;
        }
        break;
      }
      case Step::kDay: {
        constexpr std::string_view kSecondLine = "opening Sunday fall on ?  ";
        WriteAt(con, 20, "What day of the month does the");
        WriteAt(con, 21, kSecondLine);
        const Answer a = Ask(con, 21, kColumn + static_cast<int>(kSecondLine.size()), field::kBlank,
                             DaysInMonth(setup.start_month, year));
        if (a.back) {
          step = Step::kMonth;
          break;
        }
        setup.opening_day = a.value;
        if (!IsSunday(setup, year)) {
          RefuseWeekday(con, setup, year);
        } else if (!WeekSunday({setup.start_month, setup.opening_day}, year, setup.weeks)) {
          RefuseLength(con, setup, year);
        } else {
          step = Step::kDone;
        }
        break;
      }
      case Step::kDone:
      case Step::kAbandoned:
        break;
    }
  }
  return step;
}

}  // namespace

bool SetUpSeason(Context& ctx, int slot, int year, bool shift) {
  Console& con = ctx.con;
  SeasonSetUp setup;
  if (AskSetUp(con, year, setup) == Step::kAbandoned) return true;
  con.MoveTo(23, kColumn);
  con.WriteBlanks(kMessageWidth);
  WriteAt(con, 24, "Thank You.                     ");
  con.SetHardwareCursor(1, 24);
  con.Delay(2000);
  // The seasons move only now that every answer is in: leaving the questions loses nothing.
  if (shift) ShiftSeasons(ctx.db, slot);
  ApplySeasonSetUp(ctx.db, slot, year, setup);
  // The new season is in memory only: leaving the editor asks whether to save it.
  ctx.flags.ScheduleChanged = true;
  return false;
}

}  // namespace pylonix
