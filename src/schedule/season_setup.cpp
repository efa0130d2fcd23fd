// The set-up of a new season: the number of weeks, the month it starts in and its opening
// Sunday, asked in the right half of the screen; then every week's Sunday is written for every
// team.
#include <array>
#include <string>
#include <string_view>

#include "console/bottom_row.h"
#include "schedule/season_dates.h"
#include "schedule/team_schedule.h"
#include "season/game_date.h"
#include "season/tables.h"
#include "season/week_queries.h"
#include "widgets/calendar.h"

namespace pylonix {

namespace {

constexpr int kColumn = kDialogueColumn;
constexpr int kMessageWidth = 31;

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

// A value, or Up (back one question); every other key asks again.
struct Answer {
  bool back = false;
  int value = 0;
};

Answer Ask(Console& con, int row, int column, int initial, int maximum) {
  for (;;) {
    const FieldCode key = con.ReadNumber(row, column, initial, 1, maximum);
    if (key.kind == FieldCode::kValue) return {false, key.value};
    if (key.kind == FieldCode::kUp) return {true, 0};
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

// The three questions, each on two lines with its field behind them: the number of weeks, the
// starting month (over the month box) and the day of the opening Sunday.
struct Question {
  int row;  // of the second line, which holds the field
  std::string_view first, second;
  int column;  // the field's column; 0 puts it right behind the second line
  int initial;
};
constexpr std::array<Question, 3> kQuestions = {{
    {6, "How many weeks are there in", "the regular season ? ", 67, 16},
    {18, "In what month does the regular", "season start ?  ", 0, 9},
    {21, "What day of the month does the", "opening Sunday fall on ?  ", 0, field::kBlank},
}};
constexpr int kWeeksQuestion = 0;
constexpr int kMonthQuestion = 1;
constexpr int kDayQuestion = 2;

// The questions in turn, Up going back to the one before; the store is not touched here. False
// when Up leaves the first question.
bool AskSetUp(Console& con, int year, SeasonSetUp& setup) {
  int step = kWeeksQuestion;
  while (step <= kDayQuestion) {
    const Question& q = kQuestions[step];
    if (step == kMonthQuestion) MonthPicker(con, 8, 44);
    WriteAt(con, q.row - 1, q.first);
    WriteAt(con, q.row, q.second);
    const int column = q.column != 0 ? q.column : kColumn + static_cast<int>(q.second.size());
    const int maximum = step == kWeeksQuestion   ? 20
                        : step == kMonthQuestion ? 12
                                                 : DaysInMonth(setup.start_month, year);
    const Answer a = Ask(con, q.row, column, q.initial, maximum);
    if (a.back) {
      if (step == kWeeksQuestion) return false;
      --step;
      continue;
    }
    int* const answers[] = {&setup.weeks, &setup.start_month, &setup.opening_day};
    *answers[step] = a.value;
    if (step == kDayQuestion && !IsSunday(setup, year)) {
      RefuseWeekday(con, setup, year);
    } else if (step == kDayQuestion &&
               !WeekSunday({setup.start_month, setup.opening_day}, year, setup.weeks)) {
      RefuseLength(con, setup, year);
    } else {
      ++step;
    }
  }
  return true;
}

// A new season takes the place of the oldest one (its slot, or the one that moves out to make
// room): when that holds results, the bottom row names it and asks first. False for N.
bool ConfirmDroppedSeason(Context& ctx, int slot, int year) {
  const SeasonDatabase& db = ctx.db;
  constexpr int kDropped = 1;
  if (db.Year(slot) == year || db.Year(kDropped) == 0 || !HoldsResults(db, kDropped)) return true;
  const std::string dropped = std::to_string(db.Year(kDropped));
  return AskOnBottomRow(ctx.con, " Setting up " + std::to_string(year) + " drops " + dropped +
                                     " and its results. Drop " + dropped + " (Y/N) ? ");
}

// From 2002 the set-up of a season that carries over six divisions asks whether to align its
// teams in the eight; true for Y.
bool AskAlignment(Console& con) {
  constexpr std::string_view kQuestion = "divisions of 2002 (Y/N) ? ";
  con.ClearRightHalf();
  WriteAt(con, 5, "Align the teams in the eight");
  WriteAt(con, 6, kQuestion);
  return con.AskYesNo(6, kColumn + static_cast<int>(kQuestion.size()) - 1);
}

}  // namespace

SetUpOutcome SetUpSeason(Context& ctx, int slot, int year, bool shift) {
  Console& con = ctx.con;
  SeasonSetUp setup;
  if (!AskSetUp(con, year, setup)) return SetUpOutcome::kAbandoned;
  con.MoveTo(23, kColumn);
  con.WriteBlanks(kMessageWidth);
  WriteAt(con, 24, "Thank You.                     ");
  con.SetHardwareCursor(1, 24);
  con.Delay(2000);
  // N: nothing has changed, and the year is asked again.
  if (!ConfirmDroppedSeason(ctx, slot, year)) {
    con.ClearRightHalf();
    return SetUpOutcome::kAbandoned;
  }
  const bool align = OffersAlignment(ctx.db, slot, year) && AskAlignment(con);
  // The seasons move only now that every answer is in: leaving the questions loses nothing.
  if (shift) ShiftSeasons(ctx.db, slot);
  ApplySeasonSetUp(ctx.db, slot, year, setup);
  if (align) AlignEightDivisions(ctx.db, slot);
  // The new season is in memory only: leaving the editor asks whether to save it.
  ctx.flags.ScheduleChanged = true;
  return SetUpOutcome::kSetUp;
}

}  // namespace pylonix
