#include "grid/grid_session.h"

namespace pylonix {

WeekGridSession::WeekGridSession(Context& ctx, GridMode mode, SeasonWeek first_open, bool& changed,
                                 SaveOnLeaving question)
    : ctx_(ctx),
      mode_(mode),
      changed_(changed),
      question_(question),
      at_(StartingWeek(ctx.db, first_open)) {
  changed_ = false;
}

WeekEntry& WeekGridSession::VisitorEntry() {
  return ctx_.db.Entry(at_.season, games_.Visitor(row_), at_.week);
}

WeekEntry* WeekGridSession::HomeEntry() {
  const int home = VisitorEntry().Opponent();
  if (home < 1) return nullptr;
  WeekEntry& entry = ctx_.db.Entry(at_.season, home, at_.week);
  return entry.IsBye() ? nullptr : &entry;
}

void WeekGridSession::Rebuild() {
  games_ = BuildWeekGrid(ctx_.con, ctx_.db, at_.season, at_.week, mode_);
  if (row_ > games_.count) row_ = games_.count;
  Mark(true);
}

void WeekGridSession::Mark(bool highlighted) {
  MarkGridCell(ctx_.con, mode_, row_, side_, highlighted);
}

FieldCode WeekGridSession::ReadField(int game_column, int game_initial, int game_maximum) {
  if (row_ != 0)
    return ctx_.con.ReadNumber(week_grid::GameRow(row_), game_column, game_initial, 0,
                               game_maximum);
  const FieldCode key = ctx_.con.ReadNumber(week_grid::kWeekRow, week_grid::kWeekColumn, at_.week,
                                            1, ctx_.db.WeekCount(at_.season));
  if (key.kind != FieldCode::kValue) {
    // Digits typed without Enter are not the week shown.
    ctx_.con.MoveTo(week_grid::kWeekRow, week_grid::kWeekColumn);
    ctx_.con.WriteNum2(at_.week);
  }
  return key;
}

bool WeekGridSession::TakeSharedKey(const FieldCode& key) {
  if (const std::optional<GridAction> action = GridKeyAction(mode_, key)) {
    switch (*action) {
      case GridAction::kSave:
        Save();
        break;
      case GridAction::kExit:
        leaving_ = Finish();
        break;
    }
    return true;
  }
  switch (key.kind) {
    case FieldCode::kValue:
      if (row_ != 0) return false;
      at_.week = key.value;
      Rebuild();
      return true;
    case FieldCode::kUp:
    case FieldCode::kDown:
      MoveVertically(key.kind == FieldCode::kUp);
      return true;
    case FieldCode::kFunction:
      if (key.function <= 4) {
        if (ctx_.db.Year(key.function) != 0) {
          at_.season = key.function;
          Rebuild();
        }
        return true;
      }
      return false;
    case FieldCode::kExit:  // in every mode's key table
    case FieldCode::kLeft:
    case FieldCode::kRight:
      return false;
  }
  return false;
}

void WeekGridSession::MoveVertically(bool up) {
  Mark(false);
  if (up)
    row_ = row_ == 0 ? games_.count : row_ - 1;
  else
    row_ = row_ >= games_.count ? 0 : row_ + 1;
  Mark(true);
}

void WeekGridSession::SwitchSide() {
  Mark(false);
  side_ = side_ == GridSide::kVisitor ? GridSide::kHome : GridSide::kVisitor;
  Mark(true);
}

void WeekGridSession::AdvanceAfterStore() {
  changed_ = true;
  Mark(false);
  if (mode_ == GridMode::kResults && side_ == GridSide::kVisitor) {
    side_ = GridSide::kHome;
  } else {
    side_ = GridSide::kVisitor;
    row_ = row_ >= games_.count ? 0 : row_ + 1;
  }
  Mark(true);
}

void WeekGridSession::Save() {
  if (ctx_.SaveDatabase()) changed_ = false;
}

bool WeekGridSession::Finish() {
  if (!changed_) return true;
  if (!AskSaveOnLeaving(ctx_, question_)) return false;
  changed_ = false;
  return true;
}

}  // namespace pylonix
