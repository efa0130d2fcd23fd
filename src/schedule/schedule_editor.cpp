// MODIFY SCHEDULE MENU and the end of a season's set-up: one team's schedule at a time in the
// right half, five fields per week (weekday, month, day, "at", opponent) and a row that names
// the team to edit next; the team list, a month box and a weekday box stay in the left half.
// The editor writes only the edited team's entries.
#include <array>
#include <cstdint>
#include <optional>

#include "app/save_on_leaving.h"
#include "schedule/season_dates.h"
#include "schedule/team_schedule.h"
#include "schedule/week_row.h"
#include "season/divisions.h"
#include "season/tables.h"
#include "widgets/calendar.h"
#include "widgets/key_table.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

constexpr int kBoxRow = 2;
constexpr int kBoxColumn = 74;
constexpr int kNameColumn = 61;
constexpr int kAwayColumn = 57;
constexpr int kWeekdayField = 1;
constexpr int kMonthField = 2;
constexpr int kDayField = 3;
constexpr int kAwayField = 4;
constexpr int kOpponentField = 5;

// The editor's keys: F1, F5 and F9 on the key line; F6 marks a week without opponent as a bye,
// or takes the mark off again, and its name stands on the team's division row, between the
// division's name and the number box.
enum class EditorAction { kSave, kDivision, kBye, kExit };
constexpr KeyTable<EditorAction, 4> kEditorKeys{
    .keys = {{
        {1, EditorAction::kSave, 0, "SAVE"},
        {5, EditorAction::kDivision, 2, "DIVISION"},
        {9, EditorAction::kExit, 2, "EXIT"},
        {6, EditorAction::kBye, kOffKeyLine, "BYE"},
    }},
    .separator = " ",
};
constexpr int kByeKeyRow = 2;
constexpr int kByeKeyColumn = 63;

class TeamEditor {
 public:
  TeamEditor(Context& ctx, int season, int team)
      : ctx_(ctx),
        con_(ctx.con),
        db_(ctx.db),
        season_(season),
        team_(team),
        weeks_(ctx.db.WeekCount(season)),
        next_team_(ProposedNextTeam()),
        line_(weeks_ >= 1 ? 1 : NextRow()) {}

  // The team to edit next, or nothing once the editor ends (F9).
  std::optional<int> Run();

 private:
  int NextRow() const { return weeks_ + 2; }
  bool OnNextRow() const { return line_ == NextRow(); }
  bool Playing(int slot) const { return !db_.Team(season_, slot).Reserved(); }
  WeekEntry& Entry() { return db_.Entry(season_, team_, line_); }
  const GameLineLayout& Layout() const { return ctx_.tables.layout; }

  int ProposedNextTeam() const;
  void Draw();
  void DrawDivision();
  void DrawAway(int week);
  void DrawOpponent(int week);
  void DrawNextTeam();

  // Stores a typed value on a week row; false when the value is ignored.
  bool Store(int value);
  bool StoreWeekday(int weekday);
  void MoveUp();
  void ToggleBye();
  void CycleDivision();
  // F9: true when the editor ends; a failed save keeps the edits and the editor open.
  bool Leave();

  Context& ctx_;
  Console& con_;
  SeasonDatabase& db_;
  int season_;
  int team_;
  int weeks_;
  int next_team_;
  int line_;
  int field_ = kOpponentField;
  std::array<int, 31> weekdays_{};
};

// After the edited team, wrapping to 1, skipping clubs that do not play this season.
int TeamEditor::ProposedNextTeam() const {
  const int count = db_.TeamCount(season_);
  int candidate = team_;
  for (int step = 0; step < count; ++step) {
    candidate = candidate + 1 > count ? 1 : candidate + 1;
    if (Playing(candidate)) return candidate;
  }
  return team_;
}

void TeamEditor::Draw() {
  con_.ClearRightHalf();
  const TeamRecord& team = db_.Team(season_, team_);
  con_.MoveTo(1, 45);
  con_.WriteNum4(db_.Year(season_));
  con_.WriteChar(' ');
  con_.WriteName(team.Location.View());
  con_.WriteChar(' ');
  con_.WriteName(team.Nickname.View());
  DrawDivision();
  con_.MoveTo(kByeKeyRow, kByeKeyColumn);
  con_.WriteText(kEditorKeys.LabelOf(EditorAction::kBye));
  con_.DrawFrame(1, 72, 3, 77);
  con_.MoveTo(NextRow() + GameLineLayout::kBaseRow, kDialogueColumn);
  con_.WriteText("Next schedule : ");
  DrawNextTeam();
  for (int w = 1; w <= weeks_; ++w) {
    ShowGameDate(con_, db_, Layout(), season_, team_, w, w, 1, weekdays_);
    DrawAway(w);
    DrawOpponent(w);
  }
}

// The division of the team's season's era; a code of the other era shows as none.
void TeamEditor::DrawDivision() {
  const int division = db_.EffectiveDivision(season_, team_);
  con_.MoveTo(2, 50);
  if (division != 0)
    con_.WriteText(kDivisionNames[division]);
  else if (db_.Team(season_, team_).Division() == kDivisionReserved)
    con_.WriteText("reserved   ");
  else
    con_.WriteBlanks(11);
}

void TeamEditor::DrawAway(int week) {
  con_.MoveTo(GameLineLayout::kBaseRow + week, kAwayColumn);
  WriteAwayCell(con_, db_.Entry(season_, team_, week));
}

void TeamEditor::DrawOpponent(int week) {
  WriteOpponentCell(con_, db_, season_, db_.Entry(season_, team_, week),
                    GameLineLayout::kBaseRow + week, kNameColumn);
}

void TeamEditor::DrawNextTeam() {
  con_.MoveTo(GameLineLayout::kBaseRow + NextRow(), kNameColumn);
  con_.WriteName(kBlankName);
  con_.MoveTo(GameLineLayout::kBaseRow + NextRow(), kNameColumn);
  WriteTeamName(con_, db_, season_, next_team_);
}

bool TeamEditor::StoreWeekday(int weekday) {
  // Only a game still on its week's Sunday moves; one already moved keeps its date.
  if (weekdays_[line_] != 1) return false;
  WeekEntry& entry = Entry();
  const auto moved = MoveToWeekday({entry.Month(), entry.Day()}, weekday, db_.Year(season_));
  if (!moved) return false;
  entry.SetMonth(moved->month);
  entry.SetDay(moved->day);
  return true;
}

bool TeamEditor::Store(int value) {
  WeekEntry& entry = Entry();
  switch (field_) {
    case kWeekdayField:
      if (!StoreWeekday(value)) return false;
      break;
    case kMonthField: {
      // A season that began in the autumn reaches January to March of the next year, and a game
      // then keeps its real date, weekday and order with the month codes after December.
      const int month = TypedMonthCode(value, SeasonBeganInAutumn(db_, season_));
      entry.SetMonth(month);
      entry.SetDay(DayInNewMonth(entry.Day(), month));
      break;
    }
    case kDayField:
      entry.SetDay(value);
      break;
    case kAwayField:
      // A bye has no venue: its "at" field keeps 0.
      if (value != 0 && entry.IsBye()) return false;
      entry.SetAway(value != 0);
      DrawAway(line_);
      break;
    case kOpponentField:
      if (!Playing(value)) return false;
      entry.SetOpponent(value);
      entry.SetBye(false);
      DrawAway(line_);
      DrawOpponent(line_);
      break;
  }
  if (field_ <= kDayField)
    ShowGameDate(con_, db_, Layout(), season_, team_, line_, line_, 1, weekdays_);
  return true;
}

void TeamEditor::MoveUp() {
  UnhighlightGridCell(con_, Layout(), line_, field_);
  if (field_ == kOpponentField) {
    if (OnNextRow())
      line_ = weeks_ >= 1 ? weeks_ : NextRow();
    else if (line_ == 1)
      line_ = NextRow();
    else
      line_ -= 1;
  } else {
    line_ = line_ == 1 ? weeks_ : line_ - 1;
  }
}

void TeamEditor::ToggleBye() {
  WeekEntry& entry = Entry();
  if (OnNextRow() || entry.Opponent() != 0) return;
  const bool bye = !entry.IsBye();
  entry.SetBye(bye);
  if (bye) entry.SetAway(false);  // a bye is never "at"
  DrawAway(line_);
  DrawOpponent(line_);
  ctx_.flags.ScheduleChanged = true;
  line_ = AdvanceGridCursor(con_, db_, Layout(), line_, field_, season_);
}

// Within the season's era: its cycle never leads out of it, so the era stays as it is.
void TeamEditor::CycleDivision() {
  const int division = db_.Team(season_, team_).Division();
  db_.SetDivision(season_, team_, NextDivision(division, db_.Era(season_)));
  DrawDivision();
  ctx_.flags.ScheduleChanged = true;
}

bool TeamEditor::Leave() {
  bool& changed = ctx_.flags.ScheduleChanged;
  if (!changed) return true;
  con_.ClearRightHalf();
  // After a failed save the edits stay in memory, still to be saved.
  if (!AskSaveOnLeaving(
          ctx_, {5, kDialogueColumn, "Reloading previous schedule . . .", 7, kDialogueColumn}))
    return false;
  changed = false;
  return true;
}

std::optional<int> TeamEditor::Run() {
  Draw();
  for (;;) {
    HighlightGridCell(con_, Layout(), line_, field_);
    const FieldRange bounds = FieldBounds(db_, line_, field_, season_, team_);
    const FieldCode key =
        con_.ReadNumber(kBoxRow, kBoxColumn, OnNextRow() ? next_team_ : field::kBlank,
                        bounds.minimum, bounds.maximum);
    if (const std::optional<EditorAction> action = kEditorKeys.ActionFor(key)) {
      switch (*action) {
        case EditorAction::kSave:
          if (ctx_.SaveDatabase()) ctx_.flags.ScheduleChanged = false;
          break;
        case EditorAction::kDivision:
          CycleDivision();
          break;
        case EditorAction::kBye:
          ToggleBye();
          break;
        case EditorAction::kExit:
          // After a failed save the same team is edited again.
          if (Leave()) return std::nullopt;
          return team_;
      }
      continue;
    }
    switch (key.kind) {
      case FieldCode::kValue:
        if (OnNextRow()) {
          if (!Playing(key.value)) break;
          next_team_ = key.value;
          DrawNextTeam();
          return next_team_;
        }
        if (Store(key.value)) {
          ctx_.flags.ScheduleChanged = true;
          line_ = AdvanceGridCursor(con_, db_, Layout(), line_, field_, season_);
        }
        break;
      case FieldCode::kUp:
        MoveUp();
        break;
      case FieldCode::kDown:
        line_ = AdvanceGridCursor(con_, db_, Layout(), line_, field_, season_);
        break;
      case FieldCode::kLeft:
      case FieldCode::kRight:
        if (OnNextRow()) break;
        UnhighlightGridCell(con_, Layout(), line_, field_);
        if (key.kind == FieldCode::kLeft)
          field_ = field_ == 1 ? 5 : field_ - 1;
        else
          field_ = field_ == 5 ? 1 : field_ + 1;
        break;
      case FieldCode::kFunction:  // F1 .. F8 and F9 as the key table says
      case FieldCode::kExit:
        break;
    }
  }
}

}  // namespace

std::optional<int> EditTeamSchedule(Context& ctx, int season, int team) {
  return TeamEditor(ctx, season, team).Run();
}

void ModifySchedule(Context& ctx, int season, int team) {
  Console& con = ctx.con;
  MonthPicker(con, 17, 1);
  WeekdayPicker(con, 17, 30);
  con.MoveTo(25, 1);
  con.WriteText(kEditorKeys.KeyLine());
  ShowTeamList(con, ctx.db, season, 1, 1);
  std::optional<int> next = team;
  while (next) next = EditTeamSchedule(ctx, season, *next);
}

}  // namespace pylonix
