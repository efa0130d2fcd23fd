/*
 * Keeps the week, row and side of the grid's cursor and turns keys into changes of them. A new
 * week or season goes through Rebuild, which lists the games again and marks the cursor. A cursor
 * move takes the old mark off first, changes the row or side, then marks the new cell. Row 0 is
 * the week number and the games start at row 1.
 */
#include "grid/grid_session.h"

#include "widgets/season_frame.h"

namespace pylonix {

WeekGridSession::WeekGridSession(Context& ctx, GridMode mode, SeasonWeek first_open,
                                 GridSaving saving)
    : ctx_(ctx), mode_(mode), saving_(saving), at_(StartingWeek(ctx.db, first_open)) {
  SetChanged(false);
}

void WeekGridSession::SetChanged(bool changed) {
  // The flag is reached through a member pointer, so one session class serves modes with different
  // flags and modes with none.
  if (saving_.changed != nullptr) ctx_.flags.*saving_.changed = changed;
}

void WeekGridSession::MarkChanged() {
  SetChanged(true);
}

WeekEntry& WeekGridSession::VisitorEntry() {
  return ctx_.db.Entry(at_.season, games_.Visitor(row_), at_.week);
}

WeekEntry* WeekGridSession::HomeEntry() {
  const int home = VisitorEntry().Opponent();
  // Without an opponent there is no team to look up, so Entry is not called.
  if (home < 1) return nullptr;
  WeekEntry& entry = ctx_.db.Entry(at_.season, home, at_.week);
  return entry.IsBye() ? nullptr : &entry;
}

void WeekGridSession::Rebuild() {
  games_ = BuildWeekGrid(ctx_.con, ctx_.db, at_.season, at_.week, mode_);
  // Done before Mark, so the highlight lands on a listed row: from row 16, a week of 14 games puts
  // the cursor on row 14.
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

bool WeekGridSession::TakeSharedKey(const FieldCode& key, std::optional<GridAction> action,
                                    bool rows) {
  if (action == GridAction::kSave) {
    Save();
    return true;
  }
  if (action == GridAction::kExit) {
    leaving_ = Finish();
    return true;
  }
  if (const std::optional<int> season = SeasonKey(key)) {
    // A slot with year 0 holds no season: the key counts as taken, but nothing changes.
    if (ctx_.db.Year(*season) != 0) {
      at_.season = *season;
      Rebuild();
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
      if (rows) MoveVertically(key.kind == FieldCode::kUp);
      return true;
    case FieldCode::kFunction:  // the mode's key table and the season keys
    case FieldCode::kExit:
    case FieldCode::kLeft:
    case FieldCode::kRight:
      return false;
  }
  return false;
}

// With 14 games, Up from row 0 goes to 14 and Down from 14 goes to 0; with no games both stay on
// 0.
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
  MarkChanged();
  Mark(false);
  if (mode_ == GridMode::kResults && side_ == GridSide::kVisitor) {
    side_ = GridSide::kHome;
  } else {
    // Outside the results grid a side chosen with SwitchSide therefore lasts only until the next
    // stored value.
    side_ = GridSide::kVisitor;
    row_ = row_ >= games_.count ? 0 : row_ + 1;
  }
  Mark(true);
}

void WeekGridSession::Save() {
  if (ctx_.SaveDatabase()) SetChanged(false);
}

bool WeekGridSession::Finish() {
  // A mode without a flag ends here too, and is never asked to save.
  if (!Changed()) return true;
  if (!AskSaveOnLeaving(ctx_, saving_.question)) return false;
  SetChanged(false);
  return true;
}

}  // namespace pylonix
