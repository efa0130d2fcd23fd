/*
 * Keeps the state behind a key loop on the week grid: season and week shown, game list, and the
 * cursor as a row and a side. A new week or season goes through Rebuild, which collects the games
 * again, while cursor moves repaint just the cells left and entered. The constructor draws
 * nothing, so Rebuild must run before VisitorEntry or HomeEntry is used. Finish settles unsaved
 * changes with the database on leaving.
 */
#include "results/grid_session.h"

#include <cstdint>

namespace pylonix {

namespace {

bool HasWeeks(const SeasonDatabase& db, int season) {
  return db.Year(season) != 0 && db.WeekCount(season) >= 1;
}

}  // namespace

// The upward search starts at the season itself: 2 x 256 + 0 = 512 is season 2, week 0, and opens
// on {2, 1} if season 2 has weeks. A week past WeekCount is treated the same way.
SeasonWeek StartingWeek(const SeasonDatabase& db, int first_open) {
  const int season = first_open / 256;
  const int week = first_open % 256;
  if (season >= 1 && season <= kSeasons && HasWeeks(db, season) && week >= 1 &&
      week <= db.WeekCount(season))
    return {season, week};
  for (int s = std::max(season, 1); s <= kSeasons; ++s)
    if (HasWeeks(db, s)) return {s, 1};
  for (int s = kSeasons; s >= 1; --s)
    if (HasWeeks(db, s)) return {s, db.WeekCount(s)};
  // No season holds a week: the current season's slot, on an empty grid.
  return {kSeasons, 1};
}

FieldCode DecodeField(int code) {
  if (code >= 0 && code < field::kUp) return {FieldCode::kValue, code};
  if (code == field::kUp) return {FieldCode::kUp};
  if (code == field::kDown) return {FieldCode::kDown};
  if (code == field::kLeft) return {FieldCode::kLeft};
  if (code == field::kRight) return {FieldCode::kRight};
  // Key and field share one code: kFunctionBase + 523 is F5 with 23 in the field. Taking the
  // number as code % 100 relies on kFunctionBase being a multiple of 100.
  if (code >= field::kFunctionBase + 100 && code < field::kF9)
    return {FieldCode::kFunction, code % 100, (code - field::kFunctionBase) / 100};
  return {FieldCode::kExit};
}

WeekGridSession::WeekGridSession(Context& ctx, GridMode mode, int first_open)
    : ctx_(ctx), mode_(mode), at_(StartingWeek(ctx.db, first_open)) {}

WeekEntry& WeekGridSession::VisitorEntry() {
  return ctx_.db.Entry(at_.season, games_.Visitor(row_), at_.week);
}

WeekEntry* WeekGridSession::HomeEntry() {
  const int home = VisitorEntry().Opponent();
  if (home < 1) return nullptr;
  return &ctx_.db.Entry(at_.season, home, at_.week);
}

void WeekGridSession::Rebuild() {
  games_ = BuildWeekGrid(ctx_.con, ctx_.db, at_.season, at_.week, mode_);
  if (row_ > games_.count) row_ = games_.count;
  Mark(true);
}

void WeekGridSession::Mark(bool highlighted) {
  MarkGridCell(ctx_.con, mode_, row_, side_, highlighted);
}

void WeekGridSession::ShowWeek(int week) {
  at_.week = week;
  Rebuild();
}

bool WeekGridSession::SwitchSeason(int season) {
  if (season < 1 || season > kSeasons || ctx_.db.Year(season) == 0) return false;
  at_.season = season;
  Rebuild();
  return true;
}

void WeekGridSession::MoveVertically(int code) {
  // Unmarked before row_ changes, since Mark paints wherever the cursor now stands; done later,
  // the old cell would stay highlighted.
  Mark(false);
  if (code == field::kUp)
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
  Mark(false);
  if (mode_ == GridMode::kResults && side_ == GridSide::kVisitor) {
    side_ = GridSide::kHome;
  } else {
    side_ = GridSide::kVisitor;
    row_ = row_ >= games_.count ? 0 : row_ + 1;
  }
  Mark(true);
}

void WeekGridSession::Save(bool& changed) {
  if (ctx_.SaveDatabase()) changed = false;
}

bool WeekGridSession::Finish(bool& changed, int prompt_row, std::string_view reload_message) {
  if (!changed) return true;
  constexpr std::string_view kQuestion = "Do you want to SAVE (Y/N) ? ";
  constexpr int kQuestionColumn = 19;
  // The question has 28 characters, so the answer is read at 19 + 28 - 1 = 46, its trailing blank,
  // and the reload message starts at 49.
  const int last_column = kQuestionColumn + static_cast<int>(kQuestion.size()) - 1;
  Console& con = ctx_.con;
  con.MoveTo(prompt_row, kQuestionColumn);
  con.WriteText(kQuestion);
  std::uint8_t answer = 1;
  con.AskYesNo(prompt_row, last_column, answer);
  if (answer == 0) {
    // changed stays set here, so the next F9 asks again.
    if (!ctx_.SaveDatabase()) return false;
  } else {
    con.MoveTo(prompt_row, last_column + 3);
    con.WriteText(reload_message);
    ctx_.LoadDatabase();
  }
  changed = false;
  return true;
}

}  // namespace pylonix
