// REVIEW SCHEDULE MENU F2 "Review by WEEK": the week grid in its review mode, each game with its
// teams' records up to the week shown and the week's scores. Week numbers and the season keys
// F1..F4 choose what is shown; nothing is changed.
#include "grid/grid_session.h"
#include "schedule/schedule_screens.h"
#include "season/week_queries.h"

namespace pylonix {

void ReviewByWeek(Context& ctx) {
  bool nothing_changes = false;
  WeekGridSession grid(ctx, GridMode::kReview, FirstWeekWithoutResult(ctx.db), nothing_changes,
                       {24, kGridQuestionColumn, ""});
  grid.Rebuild();
  while (!grid.Leaving()) {
    // The cursor never leaves the week number: arrows, F5 and F6..F8 do nothing here.
    const FieldCode key = grid.ReadField(0, field::kBlank, 0);
    const bool season_key = key.kind == FieldCode::kFunction && key.function <= kSeasons;
    if (key.kind == FieldCode::kValue || key.kind == FieldCode::kExit || season_key)
      grid.TakeSharedKey(key);
  }
}

}  // namespace pylonix
